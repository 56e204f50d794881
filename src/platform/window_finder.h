#pragma once
// The window or control under a point of the screen, and its place: the
// program's own windows and controls, and other programs' top-level windows.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/service_slot.h"

namespace platform {

struct WindowHandle {
    QPointer<QWidget> widget;  // one of the program's own windows or controls
    quint32 nativeWindow = 0;  // another program's window

    bool isNull() const { return !widget && !nativeWindow; }
};

inline WindowHandle handleOf(QWidget* widget) {
    return {widget, 0};
}

class WindowFinder {
public:
    virtual ~WindowFinder() = default;
    virtual WindowHandle windowAt(QPoint screenPoint) = 0;
    // On the screen, without the window manager's frame; empty for a null handle.
    virtual QRect windowRect(const WindowHandle& window) = 0;
};

inline WindowFinder& windowFinder() {
    return service<WindowFinder>();
}
WindowFinder& linuxWindowFinder();

}  // namespace platform
