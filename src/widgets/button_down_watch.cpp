/*
 * Filters a widget's events and emits the position of each right-button press, in the widget's
 * coordinates, without consuming the event.
 */
#include "widgets/button_down_watch.h"

#include <QMouseEvent>
#include <QWidget>

namespace widgets {

// Parented to the watched widget, the watch is deleted along with it.
ButtonDownWatch::ButtonDownWatch(QWidget* watched) : QObject(watched) {
    watched->installEventFilter(this);
}

bool ButtonDownWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const QPoint at = mouse->position().toPoint();
            emit rightButtonDown(at.x(), at.y());
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace widgets
