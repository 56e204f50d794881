// The menu items of the edit commands and conversions.
#include "app/main_window.h"

QList<MenuBinding> MainWindow::editingMenuTable() {
    // Each entry pairs a menu caption with the MainWindow slot it runs. The 14 entries cover the
    // basic edit commands, letter case, Simplified and Traditional conversion, Martian conversion
    // and the emoticon palette.
    return {
        {"全选", &MainWindow::onSelectAllMenuItem},
        {"剪切", &MainWindow::onCutMenuItem},
        {"复制", &MainWindow::onCopyMenuItem},
        {"粘贴", &MainWindow::onPasteMenuItem},
        {"字体", &MainWindow::onFontMenuItem},
        {"清空", &MainWindow::onClearMenuItem},
        {"查找", &MainWindow::onFindMenuItem},
        {"小写转大写", &MainWindow::onLowerToUpperMenuItem},
        {"大写转小写", &MainWindow::onUpperToLowerMenuItem},
        {"简体转繁体", &MainWindow::onSimplifiedToTraditionalMenuItem},
        {"繁体转简体", &MainWindow::onTraditionalToSimplifiedMenuItem},
        {"简体转火星", &MainWindow::onSimplifiedToMartianMenuItem},
        {"火星转简体", &MainWindow::onMartianToSimplifiedMenuItem},
        {"字符表情", &MainWindow::onEmoticonsMenuItem},
    };
}
