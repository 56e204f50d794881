// 工具 > 多面阅读.
#include "app/main_window.h"
#include "reader/multi_reader_window.h"

// Modeless with the main window as owner, so both stay usable.
void MainWindow::onMultiReaderMenuItem() {
    widgets::openWindow<MultiReaderWindow>(this, widgets::Modality::Modeless);
}
