#include "platform/window_state.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/linux_x11.h"

namespace platform {
namespace {
constexpr int kMinimiseWaitMs = 1000;
constexpr int kPollMs = 5;

// Handles the program's events (not the user's) for a moment.
void handleEventsBriefly() {
    QEventLoop loop;
    QTimer::singleShot(kPollMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
}  // namespace

void setDisplayState(QWidget* window, int state) {
    if (!window) return;
    if (state != 2) {
        window->setWindowState(window->windowState() &
                               ~(Qt::WindowMinimized | Qt::WindowMaximized));
        return;
    }
    window->setWindowState((window->windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    QWindow* handle = window->windowHandle();
    if (!handle || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // Gone from the screen once the window manager's frame has gone too.
    const QDeadlineTimer deadline(kMinimiseWaitMs);
    while ((handle->isExposed() || x11::frameOnScreen(handle)) && !deadline.hasExpired())
        handleEventsBriefly();
    // The program's own windows that it uncovered paint themselves again.
    handleEventsBriefly();
}

}  // namespace platform
