/*
 * Checks that widgets::fillMenuBar builds a bar from nested rows: each top-level entry becomes a
 * menu, a row captioned "-" becomes a separator, and a row holding a vector of rows becomes a
 * submenu. Items are returned in a hash keyed by caption. The Window fixture records which handler
 * ran, so triggering items out of order shows that each action is wired to its own member function
 * or lambda.
 */
#include "widgets/menu_rows.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include "support/qstring_printer.h"

namespace {

// Test window whose handlers append a tag to calls, so the order of triggers can be compared
// afterwards.
struct Window : QWidget {
    QStringList calls;
    void onOpen() { calls << QStringLiteral("open"); }
    void onPane(int n) { calls << QStringLiteral("pane%1").arg(n); }
};

// Lists a menu's entries as their text, with "-" standing for a separator, so structure and
// captions compare as one list.
QStringList captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* action : menu->actions())
        out << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return out;
}

// A bar of two menus: rows in order, a separator, a submenu built in a loop,
// a shortcut; each item reaches its own handler.
TEST(MenuRows, FillsTheBarInOrderAndWiresEachItem) {
    Window window;
    QMenuBar bar(&window);
    std::vector<widgets::MenuRow<Window>> panes;
    for (int n = 1; n <= 2; ++n)
        panes.push_back({QStringLiteral("pane %1").arg(n), [n](Window& w) { w.onPane(n); }});
    const QHash<QString, QAction*> items = widgets::fillMenuBar<Window>(
        &bar, &window,
        {{QStringLiteral("File"),
          {{QStringLiteral("Open"), &Window::onOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
           {QStringLiteral("-")},
           {QStringLiteral("Panes"), panes}}},
         {QStringLiteral("Site"), {{QStringLiteral("Visit"), &Window::onOpen}}}});

    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.actions()[0]->text(), QStringLiteral("File"));
    EXPECT_EQ(bar.actions()[1]->text(), QStringLiteral("Site"));
    const QMenu* file = bar.actions()[0]->menu();
    EXPECT_EQ(captions(file), (QStringList{"Open", "-", "Panes"}));
    EXPECT_EQ(captions(file->actions()[2]->menu()), (QStringList{"pane 1", "pane 2"}));

    // The hash holds four actions keyed by caption; Open, pane 1 and pane 2 must be among them,
    // since they are triggered below.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.value("Open")->objectName(), QStringLiteral("Open"));
    EXPECT_EQ(items.value("Open")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(window.actions().contains(items.value("Open")));  // works with the menus closed
    // Visit has no shortcut and is expected not to be added to the window's own actions.
    EXPECT_FALSE(window.actions().contains(items.value("Visit")));

    // Triggers in an order unlike the menu order, so the recorded calls prove each action reached
    // its own handler.
    for (const char* caption : {"pane 2", "Open", "pane 1"}) items.value(caption)->trigger();
    EXPECT_EQ(window.calls, (QStringList{"pane2", "open", "pane1"}));
}

}  // namespace
