// The menu items of this folder's windows.
#include "app/main_window.h"

QList<MenuBinding> MainWindow::optionsMenuTable() {
    return {
        {"记事选项...", &MainWindow::onOptionsMenuItem},
        {"软件帮助", &MainWindow::onHelpMenuItem},
        {"更新记录", &MainWindow::onUpdateLogMenuItem},
        {"关闭记录", &MainWindow::onCloseLogMenuItem},
        {"软件更新", &MainWindow::onUpdateNoticeMenuItem},
        {"退出更新", &MainWindow::onCloseUpdateNoticeMenuItem},
        {"关于", &MainWindow::onTrayAboutMenuItem},
        {"软件关于", &MainWindow::onAboutMenuItem},
    };
}
