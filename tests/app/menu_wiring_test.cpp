// Every menu item has a handler, but for those whose windows are not built yet.
#include <QAction>
#include <QMenu>

#include "support/app_fixture.h"

namespace {

using MenuWiringTest = testing_support::AppTest;

// Items that do nothing yet; each comes off this list as its handler lands.
const char* const kNotBuiltYet[] = {
    // 工具
    "mp3播放", "影音播放", "截图工具", "软件关于",
    // 设置
    "记事选项...",
    // 菜单
    "软件帮助", "关闭记录", "更新记录", "软件更新", "退出更新", "关于"};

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
