/*
 * Finds windows on an X11 display: which window lies under a screen point, and where a window lies
 * on the screen. The program's own widgets are answered through Qt. Other windows are answered by
 * XCB queries against the root window. A top-level frame is traced down to the client window that
 * the window manager marked with WM_STATE.
 */
#include <QList>

#include "formats/picture.h"
#include "platform/linux_x11.h"
#include "platform/widget_picture.h"
#include "platform/window_finder.h"

namespace platform {
namespace {

using x11::connection;
using x11::reply;
using x11::rootWindow;

xcb_atom_t wmStateAtom(xcb_connection_t* c) {
    static const char kName[] = "WM_STATE";
    // only_if_exists is 1, so the atom is never created; if it does not exist yet, the answer is
    // none.
    auto r =
        reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool hasWmState(xcb_connection_t* c, xcb_window_t w, xcb_atom_t wmState) {
    auto r = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    return r && r->type != XCB_ATOM_NONE;
}

// The program's own window inside the window manager's frame: the first window
// down the tree that the window manager marked as managed.
xcb_window_t clientWindow(xcb_connection_t* c, xcb_window_t topLevel) {
    const xcb_atom_t wmState = wmStateAtom(c);
    if (wmState == XCB_ATOM_NONE) return topLevel;
    QList<xcb_window_t> level{topLevel};
    // The search goes breadth-first and at most four levels deep. With no marked window found
    // there, the top-level window itself is the answer.
    for (int depth = 0; depth < 4 && !level.isEmpty(); ++depth) {
        QList<xcb_window_t> next;
        for (xcb_window_t w : level) {
            if (hasWmState(c, w, wmState)) return w;
            auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
            if (!tree) continue;
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                next << children[i];
        }
        level = next;
    }
    return topLevel;
}

class LinuxWindowFinder : public WindowFinder {
public:
    WindowHandle windowAt(QPoint p) override {
        if (QWidget* own = ownControlAt(p)) return handleOf(own);
        xcb_connection_t* c = connection();
        if (!c) return {};
        const xcb_window_t root = rootWindow(c);
        auto r = reply(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, root, root, qint16(p.x()), qint16(p.y())), nullptr));
        if (!r) return {};
        // Over the bare desktop no child is hit, and the root window itself is returned.
        if (r->child == XCB_WINDOW_NONE) return {nullptr, root};
        return {nullptr, clientWindow(c, r->child)};
    }

    QRect windowRect(const WindowHandle& window) override {
        if (window.widget) return widgetScreenRect(window.widget);
        xcb_connection_t* c = connection();
        if (!c || !window.nativeWindow) return {};
        auto geometry =
            reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window.nativeWindow), nullptr));
        auto place = reply(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, window.nativeWindow, rootWindow(c), 0, 0), nullptr));
        if (!geometry || !place) return {};
        // The size comes from the window's geometry, while its origin is translated into root
        // coordinates, so a reparented window still gets a screen position.
        return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    }
};

}  // namespace

WindowFinder& linuxWindowFinder() {
    static LinuxWindowFinder finder;
    return finder;
}

}  // namespace platform
