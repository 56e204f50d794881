/*
 * A plain-text label that lets its parent show through and reports left and right button presses
 * and releases as signals carrying the point within the label.
 */
#include "platform/units/transparent_label.h"

#include <QMouseEvent>

namespace platform {

TransparentLabel::TransparentLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Going through setCaption keeps the accessible name equal to the shown text from the start.
    setCaption(caption);
}

void TransparentLabel::setCaption(const QString& caption) {
    setText(caption);
    setAccessibleName(caption);
}

void TransparentLabel::setTextColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor TransparentLabel::textColour() const {
    return palette().color(QPalette::WindowText);
}

void TransparentLabel::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) emit leftButtonDown(p.x(), p.y());
    if (event->button() == Qt::RightButton) emit rightButtonDown(p.x(), p.y());
    // Accepted for every button, so a press never reaches the parent, even a middle-button press,
    // which emits nothing.
    event->accept();
}

void TransparentLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) emit leftButtonUp(p.x(), p.y());
    if (event->button() == Qt::RightButton) emit rightButtonUp(p.x(), p.y());
    event->accept();
}

}  // namespace platform
