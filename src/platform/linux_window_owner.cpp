// The owner of a window, as X window managers read it: WM_TRANSIENT_FOR.
#include <QWindow>

#include "platform/linux_x11.h"
#include "platform/window_owner.h"

namespace platform {
namespace {
// Null for a missing window, one without a native handle yet, or a program not on an X display;
// the callers then do nothing.
xcb_connection_t* x11Connection(const QWindow* window) {
    return window && window->handle() ? x11::connection() : nullptr;
}
}  // namespace

void nameOwner(QWindow* window, QWindow* owner) {
    xcb_connection_t* connection = x11Connection(window);
    if (!connection || !owner || !owner->handle()) return;
    // Checking owner->handle() first matters, because winId() would otherwise create a native
    // window for the owner.
    const xcb_window_t ownerId = xcb_window_t(owner->winId());
    // Replace mode overwrites any earlier owner with one 32-bit window id.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    // The flush sends the request now instead of leaving it in the buffer.
    xcb_flush(connection);
}

void forgetOwner(QWindow* window) {
    xcb_connection_t* connection = x11Connection(window);
    if (!connection) return;
    xcb_delete_property(connection, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(connection);
}

}  // namespace platform
