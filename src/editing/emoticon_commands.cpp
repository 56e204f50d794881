// 编辑 > 字符表情.
#include "app/main_window.h"
#include "editing/emoticon_window.h"

void MainWindow::onEmoticonsMenuItem() {
    // Modeless, so the editor stays usable while the palette is open.
    widgets::openWindow<EmoticonWindow>(this, widgets::Modality::Modeless);
}
