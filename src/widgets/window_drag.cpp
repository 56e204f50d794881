/*
 * Moves a frameless window by left-dragging: a filter on the window tries the platform's system
 * move first, and otherwise keeps the pointer's offset from the frame and moves the window on each
 * mouse move until release.
 */
#include "widgets/window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace widgets {

WindowDrag::WindowDrag(QWidget* window, int bandHeight)
    : QObject(window), window_(window), bandHeight_(bandHeight) {
    window->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            // Positions are in window coordinates, so with a band of 30 a press at y 30 or lower
            // passes through.
            if (bandHeight_ > 0 && mouse->position().y() >= bandHeight_) return false;
            // The window manager moves it where it can; otherwise follow the mouse.
            if (window_->windowHandle() && window_->windowHandle()->startSystemMove()) return true;
            dragging_ = true;
            // A press at global (500, 300) on a frame at (400, 250) keeps the offset (100, 50).
            offset_ = mouse->globalPosition().toPoint() - window_->frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove:
            if (!dragging_) return false;
            window_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
            return true;
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            // Not consumed, so the window still sees the release.
            return false;
        default:
            return false;
    }
}

}  // namespace widgets
