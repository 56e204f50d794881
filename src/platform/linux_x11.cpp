#include "platform/linux_x11.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QWindow>

namespace platform::x11 {

xcb_connection_t* connection() {
    // The offscreen platform answers as X11 too, without a display behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

bool frameOnScreen(QWindow* window) {
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle()) return false;
    const xcb_window_t root = rootWindow(c);
    // Up to the child of the root: the frame, or the window itself where none was put around it.
    auto top = xcb_window_t(window->winId());
    for (;;) {
        auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree) return false;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) break;
        top = tree->parent;
    }
    auto attributes =
        reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr));
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

}  // namespace platform::x11
