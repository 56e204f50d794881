// The menu items of this folder's windows.
#include "app/main_window.h"

QList<MenuBinding> MainWindow::mediaMenuTable() {
    return {
        {"mp3播放", &MainWindow::onMp3PlayerMenuItem},
        {"影音播放", &MainWindow::onVideoPlayerMenuItem},
    };
}
