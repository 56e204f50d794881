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

// The program's own control under a screen point as the user sees it; null where
// none of its windows is. The parts a control is built from (a scroll area's
// viewport and scroll bars, a line edit's buttons, a spin box's edit line, a tab
// container's tab bar and pages) give the control itself.
QWidget* ownControlAt(QPoint screenPoint);

// Marks a widget that one of the program's controls is built from (a tab page's
// canvas): ownControlAt gives the control that holds it in its place.
void markInnerPart(QWidget* part);

inline WindowFinder& windowFinder() {
    return service<WindowFinder>();
}
WindowFinder& linuxWindowFinder();

}  // namespace platform
