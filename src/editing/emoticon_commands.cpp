// 编辑 > 字符表情.
#include "app/main_window.h"
#include "editing/emoticon_window.h"

void MainWindow::onEmoticonsMenuItem() {
    platform::openWindow<EmoticonWindow>(this, platform::Modality::Modeless);
}
