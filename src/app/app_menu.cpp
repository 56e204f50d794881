// The menu items of the document commands, closing and the window's frame.
#include "app/main_window.h"

QList<MenuBinding> MainWindow::appMenuTable() {
    return {
        // In the editor Ctrl+X stays Cut: the editor claims its own keys before
        // window shortcuts.
        {"新建&X", &MainWindow::onNewMenuItem, "Ctrl+X"},
        {"打开&D", &MainWindow::onOpenMenuItem, "Ctrl+D"},
        {"保存&B", &MainWindow::onSaveMenuItem, "Ctrl+B"},
        {"另存为&L", &MainWindow::onSaveAsMenuItem, "Ctrl+L"},
        {"历史1", &MainWindow::onHistoryMenuItem},
        {"清除记录", &MainWindow::onClearHistoryMenuItem},
        {"打印", &MainWindow::onPrintMenuItem},
        {"退出&T", &MainWindow::onExitMenuItem},
        {"退出记事", &MainWindow::onTrayExitMenuItem},
        {"显示窗口", &MainWindow::onShowWindowMenuItem},
        {"显示", &MainWindow::onShowFloatingWindowMenuItem},
        {"隐藏", &MainWindow::onHideFloatingWindowMenuItem},
    };
}
