#pragma once
// Whether choosing a menu item runs anything, seen from the item's connections.

class QAction;

namespace testing_support {

// True when something besides the menu that holds the item is connected to its
// being chosen.
bool hasHandler(const QAction* item);

}  // namespace testing_support
