// The menu items of this folder's windows.
#include "app/main_window.h"
#include "options/menu_colour_presets.h"

// Pairs each menu item's caption with the MainWindow slot it runs. The six preset items take their
// captions from kMenuColourPresets[0] to [5], so that table must hold at least six entries.
QList<MenuBinding> MainWindow::optionsMenuTable() {
    // The show/close pairs are separate items: 更新记录 with 关闭记录, and 软件更新 with 退出更新. Their handlers
    // swap them through menuItem using these same strings, so a caption changed here must change
    // there too. 关于 opens a modal, ownerless about window; 软件关于 opens a modeless one owned by the
    // main window.
    return {
        // appearance
        {"默认", &MainWindow::onDefaultMenuColourMenuItem},
        {options::kMenuColourPresets[0].name, &MainWindow::onMenuColourPresetMenuItem1},
        {options::kMenuColourPresets[1].name, &MainWindow::onMenuColourPresetMenuItem2},
        {options::kMenuColourPresets[2].name, &MainWindow::onMenuColourPresetMenuItem3},
        {options::kMenuColourPresets[3].name, &MainWindow::onMenuColourPresetMenuItem4},
        {options::kMenuColourPresets[4].name, &MainWindow::onMenuColourPresetMenuItem5},
        {options::kMenuColourPresets[5].name, &MainWindow::onMenuColourPresetMenuItem6},
        {"自定义", &MainWindow::onCustomMenuColourMenuItem},
        {"界面颜色", &MainWindow::onInterfaceColourMenuItem},
        {"背景颜色", &MainWindow::onBackgroundColourMenuItem},
        {"无滚动条", &MainWindow::onScrollBarsMenuItem0},
        {"横向", &MainWindow::onScrollBarsMenuItem1},
        {"纵向", &MainWindow::onScrollBarsMenuItem2},
        {"横向及纵向", &MainWindow::onScrollBarsMenuItem3},
        {"无边框", &MainWindow::onBorderMenuItem0},
        {"凹入式", &MainWindow::onBorderMenuItem1},
        {"凸出式", &MainWindow::onBorderMenuItem2},
        {"浅凹入式", &MainWindow::onBorderMenuItem3},
        {"单框式", &MainWindow::onBorderMenuItem4},
        {"单线边框式", &MainWindow::onBorderMenuItem5},
        // options and program information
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
