// The menu items of this folder's windows.
#include "app/main_window.h"

// Pairs each caption with the MainWindow handler it runs, twenty in all, each handler once. The
// first fifteen handlers are defined in system_commands.cpp and the last five in web_commands.cpp.
QList<MenuBinding> MainWindow::toolsMenuTable() {
    return {
        {"关机", &MainWindow::onShutdownMenuItem},
        {"重启", &MainWindow::onRestartMenuItem},
        {"运行", &MainWindow::onRunMenuItem},
        {"计算器", &MainWindow::onCalculatorMenuItem},
        {"放大镜", &MainWindow::onMagnifierMenuItem},
        {"打开CMD", &MainWindow::onOpenCmdMenuItem},
        {"磁盘清理", &MainWindow::onDiskCleanupMenuItem},
        {"碎片整理", &MainWindow::onDefragmenterMenuItem},
        {"系统记事本", &MainWindow::onSystemNotepadMenuItem},
        {"打开注册表", &MainWindow::onRegistryEditorMenuItem},
        {"打开组策略", &MainWindow::onGroupPolicyMenuItem},
        {"打开任务管理器", &MainWindow::onTaskManagerMenuItem},
        {"打开浏览器", &MainWindow::onOpenBrowserMenuItem},
        {"QQ聊天", &MainWindow::onQqChatMenuItem},
        {"清空回收站", &MainWindow::onEmptyRecycleBinMenuItem},
        {"打开网址", &MainWindow::onOpenUrlMenuItem},
        {"搜索相关信息", &MainWindow::onSearchRelatedInfoMenuItem},
        {"搜索该字(词)意思", &MainWindow::onSearchWordMeaningMenuItem},
        {"在线导航", &MainWindow::onOnlineNavigationMenuItem},
        {"在线搜索", &MainWindow::onOnlineSearchMenuItem},
    };
}
