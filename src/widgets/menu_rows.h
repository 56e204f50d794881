#pragma once
// Menus and menu bars of side windows, filled from tables of rows.
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace widgets {

// One menu item of window W: {caption, &W::handler}, optionally a shortcut
// (which also works while the menus are closed). A caption "-" is a separator;
// rows under children make the row a submenu.
template <class W>
struct MenuRow {
    MenuRow(QString caption, std::function<void(W&)> handler = {}, QKeySequence shortcut = {})
        : caption(std::move(caption)), handler(std::move(handler)), shortcut(shortcut) {}
    MenuRow(QString caption, std::vector<MenuRow> children)
        : caption(std::move(caption)), children(std::move(children)) {}

    QString caption;
    std::function<void(W&)> handler;
    QKeySequence shortcut;
    std::vector<MenuRow> children;
};

// One menu of the bar: its caption and its rows.
template <class W>
struct MenuOfRows {
    QString caption;
    std::vector<MenuRow<W>> rows;
};

// Adds the rows to the menu, each item named by its caption and wired to the
// window's handler; answers the items by caption.
template <class W>
QHash<QString, QAction*> fillMenu(QMenu* menu, W* window, const std::vector<MenuRow<W>>& rows) {
    QHash<QString, QAction*> items;
    for (const MenuRow<W>& row : rows) {
        if (row.caption == QLatin1String("-")) {
            menu->addSeparator();
        } else if (!row.children.empty()) {
            items.insert(fillMenu(menu->addMenu(row.caption), window, row.children));
        } else {
            QAction* action = menu->addAction(row.caption);
            action->setObjectName(row.caption);
            QObject::connect(action, &QAction::triggered, window,
                             [window, handler = row.handler] { handler(*window); });
            if (!row.shortcut.isEmpty()) {
                action->setShortcut(row.shortcut);
                window->addAction(action);
            }
            items.insert(row.caption, action);
        }
    }
    return items;
}

// Adds the menus to the bar in order; answers their items by caption.
template <class W>
QHash<QString, QAction*> fillMenuBar(QMenuBar* bar, W* window,
                                     const std::vector<MenuOfRows<W>>& menus) {
    QHash<QString, QAction*> items;
    for (const MenuOfRows<W>& menu : menus)
        items.insert(fillMenu(bar->addMenu(menu.caption), window, menu.rows));
    return items;
}

}  // namespace widgets
