#include "support/menu_handlers.h"

#include <QAction>
#include <QMenu>

namespace testing_support {
namespace {

// QObject::receivers is for an object's own use; a member pointer taken through
// a subclass reads it for any object.
struct Receivers : QObject {
    static int of(const QObject* object, const char* signal) {
        return (object->*&Receivers::receivers)(signal);
    }
};

int triggeredReceivers(const QAction* item) {
    return Receivers::of(item, SIGNAL(triggered(bool)));
}

}  // namespace

bool hasHandler(const QAction* item) {
    // A menu connects to its own items; only connections beyond those count.
    static const int menuOwn = [] {
        QMenu menu;
        return triggeredReceivers(menu.addAction(QStringLiteral("x")));
    }();
    return item && triggeredReceivers(item) > menuOwn;
}

}  // namespace testing_support
