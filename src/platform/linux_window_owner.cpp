// The owner of a window, as X window managers read it: WM_TRANSIENT_FOR.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

#include "platform/window_owner.h"

namespace platform {
namespace {
xcb_connection_t* x11Connection(const QWindow* window) {
    // The offscreen platform answers as X11 too, without a display behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && window && window->handle() ? x11->connection() : nullptr;
}
}  // namespace

void nameOwner(QWindow* window, QWindow* owner) {
    xcb_connection_t* connection = x11Connection(window);
    if (!connection || !owner || !owner->handle()) return;
    const xcb_window_t ownerId = xcb_window_t(owner->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

void forgetOwner(QWindow* window) {
    xcb_connection_t* connection = x11Connection(window);
    if (!connection) return;
    xcb_delete_property(connection, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(connection);
}

}  // namespace platform
