// 工具 > 截图工具.
#include "app/main_window.h"
#include "screenshot/screenshot_window.h"

// Modeless with the main window as owner.
void MainWindow::onScreenshotToolMenuItem() {
    widgets::openWindow<ScreenshotWindow>(this, widgets::Modality::Modeless);
}
