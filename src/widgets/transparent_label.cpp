/*
 * A plain-text label with a see-through background that turns presses and releases of each button
 * into signals, and whose paintEvent squeezes a too-wide single line horizontally instead of
 * clipping it. setCaption keeps the text and accessible name together, and the text colour lives
 * in the palette's WindowText role.
 */
#include "widgets/transparent_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace widgets {

TransparentLabel::TransparentLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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

void TransparentLabel::paintEvent(QPaintEvent* event) {
    // The windows were laid out for a narrower face than the one that shows them
    // here: a caption that no longer fits is condensed rather than cut.
    const QString shown = text();
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int needed = fontMetrics().horizontalAdvance(shown);
    // Wrapped or multi-line text, text that fits and an empty box take the normal path; the last
    // keeps the scale below positive.
    if (wordWrap() || shown.contains(u'\n') || needed <= box.width() || box.width() <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // With a 200-pixel box and a 250-pixel caption the scale is 0.8; the rectangle is 250 wide in
    // scaled units and its left edge is divided by the scale, so it lands back on the box's left
    // and spans 200 device pixels.
    const qreal scale = qreal(box.width()) / needed;
    painter.scale(scale, 1);
    const QRect condensed(qRound(box.left() / scale), box.top(), needed, box.height());
    style()->drawItemText(&painter, condensed,
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

void TransparentLabel::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) emit leftButtonDown(p.x(), p.y());
    if (event->button() == Qt::RightButton) emit rightButtonDown(p.x(), p.y());
    // Accepted so the press does not go on to the parent widget.
    event->accept();
}

void TransparentLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) emit leftButtonUp(p.x(), p.y());
    if (event->button() == Qt::RightButton) emit rightButtonUp(p.x(), p.y());
    event->accept();
}

}  // namespace widgets
