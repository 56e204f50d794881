#pragma once
// What the Linux services ask the X server themselves, on Qt's own connection.

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

class QWindow;

namespace platform::x11 {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

// Null where the program does not run on an X display.
xcb_connection_t* connection();
xcb_window_t rootWindow(xcb_connection_t* c);

// True while the window, or the frame the window manager put around it, is
// mapped: some window managers take the window away first and animate the
// frame away after it.
bool frameOnScreen(QWindow* window);

}  // namespace platform::x11
