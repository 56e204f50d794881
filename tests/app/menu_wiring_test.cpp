// Every menu item has a handler, but for those whose windows are not built yet.
#include <QAction>
#include <QMenu>

#include "support/app_fixture.h"

namespace {

using MenuWiringTest = testing_support::AppTest;

// Items that do nothing yet; each comes off this list as its handler lands.
const char* const kNotBuiltYet[] = {
    // 编辑
    "默认", "蓝色", "灰色", "雅绿", "粉红", "青春", "古朴", "自定义", "界面颜色", "背景颜色",
    "无滚动条", "横向", "纵向", "横向及纵向", "无边框", "凹入式", "凸出式", "浅凹入式", "单框式",
    "单线边框式"};

void collectItems(const QMenu* menu, QStringList& out) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu())
            collectItems(action->menu(), out);
        else
            out << action->objectName();
    }
}

TEST_F(MenuWiringTest, ItemsWithoutHandlerAreExactlyThoseNotBuiltYet) {
    start();
    QStringList items;
    for (const QMenu* menu : {window->fileMenu, window->editMenu, window->functionsMenu,
                              window->toolsMenu, window->settingsMenu, window->trayMenu})
        collectItems(menu, items);
    QStringList unbound;
    for (const QString& caption : items)
        if (!window->isMenuItemBound(caption)) unbound << caption;
    QStringList expected;
    for (const char* caption : kNotBuiltYet) expected << QString::fromUtf8(caption);
    unbound.sort();
    expected.sort();
    EXPECT_EQ(unbound, expected);
}

}  // namespace
