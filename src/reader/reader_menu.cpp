// The menu items of this folder's windows.
#include "app/main_window.h"

QList<MenuBinding> MainWindow::readerMenuTable() {
    return {
        {"多面阅读", &MainWindow::onMultiReaderMenuItem},
    };
}
