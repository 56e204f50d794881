// The menu items of this folder's windows.
#include "app/main_window.h"

QList<MenuBinding> MainWindow::screenshotMenuTable() {
    return {
        {"截图工具", &MainWindow::onScreenshotToolMenuItem},
    };
}
