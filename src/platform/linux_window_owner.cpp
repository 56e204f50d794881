// The owner of a window, as X window managers read it: WM_TRANSIENT_FOR.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

#include "platform/window_owner.h"

namespace platform {

void nameOwner(QWindow* window, QWindow* owner) {
    // The offscreen platform answers as X11 too, without a display behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window || !owner || !window->handle() || !owner->handle()) return;
    const xcb_window_t ownerId = xcb_window_t(owner->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(x11->connection());
}

}  // namespace platform
