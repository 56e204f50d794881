#include "widgets/window_state.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/linux_x11.h"
#include "platform/window_owner.h"

namespace widgets {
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

void setDisplayState(QWidget* window, WindowState state) {
    if (!window) return;
    // Window managers minimise an owned window together with its owner (and the
    // owner with it); the program minimises only the window it names, so that
    // window names no owner until it is back.
    QWidget* owner = window->isWindow() ? window->parentWidget() : nullptr;
    if (state == WindowState::Minimised) {
        if (owner) platform::forgetOwner(window->windowHandle());
        window->setWindowState((window->windowState() & ~Qt::WindowMaximized) |
                               Qt::WindowMinimized);
        QWindow* handle = window->windowHandle();
        if (!handle || QGuiApplication::platformName() != QLatin1String("xcb")) return;
        // Gone from the screen once the window manager's frame has gone too.
        const QDeadlineTimer deadline(kMinimiseWaitMs);
        while ((handle->isExposed() || platform::x11::frameOnScreen(handle)) &&
               !deadline.hasExpired())
            handleEventsBriefly();
        // The program's own windows that it uncovered paint themselves again.
        handleEventsBriefly();
        return;
    }
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    if (owner) platform::nameOwner(window->windowHandle(), owner->window()->windowHandle());
    if (state == WindowState::Centred) {
        if (const QScreen* s = window->screen())
            window->move(s->availableGeometry().center() - window->rect().center());
    }
    if (window->isVisible()) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

WindowState displayState(const QWidget* window) {
    return window && window->isMinimized() ? WindowState::Minimised : WindowState::Normal;
}

}  // namespace widgets
