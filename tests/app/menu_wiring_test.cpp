// Every menu item of the main window has a handler.
#include <QAction>
#include <QMenu>

#include "support/app_fixture.h"

namespace {

using MenuWiringTest = testing_support::AppTest;

void collectItems(const QMenu* menu, QStringList& out) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu())
            collectItems(action->menu(), out);
        else
            out << action->objectName();
    }
}

TEST_F(MenuWiringTest, EveryItemHasAHandler) {
    start();
    QStringList items;
    for (const QMenu* menu : {window->fileMenu, window->editMenu, window->functionsMenu,
                              window->toolsMenu, window->settingsMenu, window->trayMenu})
        collectItems(menu, items);
    QStringList unbound;
    for (const QString& caption : items)
        if (!window->isMenuItemBound(caption)) unbound << caption;
    EXPECT_EQ(items.size(), 79);  // every leaf of the six menus
    EXPECT_EQ(unbound, QStringList());
}

}  // namespace
