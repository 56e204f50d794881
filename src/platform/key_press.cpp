/*
 * Turns a virtual-key code into a Qt key and delivers a synthesized press and release to the focus
 * widget. Only Delete is mapped.
 */
#include "platform/key_press.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

Qt::Key qtKeyOf(int virtualKey) {
    switch (virtualKey) {
        case kVirtualKeyDelete:
            return Qt::Key_Delete;
        default:
            return Qt::Key_unknown;
    }
}

}  // namespace

void sendKeyToFocusWidget(int virtualKey) {
    const Qt::Key key = qtKeyOf(virtualKey);
    QWidget* focus = QApplication::focusWidget();
    if (key == Qt::Key_unknown || !focus) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent is synchronous, so the widget has handled the press before the release is built.
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &release);
}

}  // namespace platform
