/*
 * Shows a decoded picture on an opaque white background and turns left-button presses into
 * coordinate signals. setPicture keeps the raw bytes for reading back and a decoded image for
 * painting, and paintEvent repaints only the dirty rectangle from that image.
 */
#include "widgets/picture_board.h"

#include <QMouseEvent>
#include <QPainter>

#include "formats/picture.h"

namespace widgets {

PictureBoard::PictureBoard(QWidget* parent) : QWidget(parent) {
    // Opaque painting lets Qt skip clearing the background, since paintEvent fills every dirty
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void PictureBoard::setPicture(const QByteArray& bytes) {
    picture_ = bytes;
    shown_ = formats::decodePicture(bytes);
    update();
}

void PictureBoard::clear() {
    update();
}

void PictureBoard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, palette().color(QPalette::Window));
    // A null image, such as from bytes that did not decode, leaves just the background.
    if (!shown_.isNull()) painter.drawImage(area.topLeft(), shown_, area);
}

void PictureBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        emit leftButtonDown(p.x(), p.y());
    }
    QWidget::mousePressEvent(event);
}

}  // namespace widgets
