#include "platform/window_state.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {
constexpr int kMinimiseWaitMs = 500;
}

void setDisplayState(QWidget* window, WindowState state) {
    if (!window) return;
    if (state == WindowState::Minimised) {
        window->setWindowState((window->windowState() & ~Qt::WindowMaximized) |
                               Qt::WindowMinimized);
        QWindow* handle = window->windowHandle();
        if (!handle || QGuiApplication::platformName() != QLatin1String("xcb")) return;
        const QDeadlineTimer deadline(kMinimiseWaitMs);
        while (handle->isExposed() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        return;
    }
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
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

}  // namespace platform
