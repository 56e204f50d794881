#include "platform/window_state.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {
constexpr int kMinimiseWaitMs = 500;
}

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
    const QDeadlineTimer deadline(kMinimiseWaitMs);
    while (handle->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

}  // namespace platform
