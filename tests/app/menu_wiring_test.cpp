// Every menu item of the main window has a handler, and every handler an item.
#include <sys/resource.h>

#include <QAction>
#include <QMenu>

#include "support/app_fixture.h"
#include "support/menu_handlers.h"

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
        if (!testing_support::hasHandler(window->menuItem(caption))) unbound << caption;
    EXPECT_EQ(items.size(), 79);  // every leaf of the six menus
    EXPECT_EQ(unbound, QStringList());
}

using MenuWiringDeathTest = testing_support::AppTest;

// Starting the window binds every menu table; a row whose caption the menus lack
// stops the program there, in every build, naming the caption. So every start
// above shows that each table names only items the menus hold.
TEST_F(MenuWiringDeathTest, ARowForAnItemTheMenusLackStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            // The abort is meant: its core would take the place of a real crash's.
            const rlimit noCore{};  // no core, soft or hard
            setrlimit(RLIMIT_CORE, &noCore);
            start();
            window->bind({"No such item", &MainWindow::onCutMenuItem});
        },
        "no item \"No such item\"");
}

}  // namespace
