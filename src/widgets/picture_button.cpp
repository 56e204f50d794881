/*
 * Paints a button from up to three pictures picked by pressed, hovered or normal state; the enter
 * and leave handlers keep the hover flag and ask for repaints, and sizeHint follows the first
 * picture.
 */
#include "widgets/picture_button.h"

#include <QPainter>

namespace widgets {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setPictures(const QVector<QPixmap>& pictures) {
    pictures_ = pictures;
    update();
}

void PictureButton::setToolTipText(const QString& tip) {
    setToolTip(tip);
    setAccessibleName(tip);
}

QSize PictureButton::sizeHint() const {
    return pictures_.isEmpty() ? QSize(16, 16) : pictures_.first().size();
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (pictures_.isEmpty()) return;
    // Pressed wins over hovered, and the index is clamped to the last picture, so with two
    // pictures a pressed button shows the hover one (index 1).
    int state = isDown() ? 2 : hovered_ ? 1 : 0;
    state = qMin(state, int(pictures_.size()) - 1);
    const QPixmap& picture = pictures_[state];
    QPainter painter(this);
    // Small pictures are centred; larger ones fill the button.
    if (picture.width() <= width() && picture.height() <= height()) {
        // A 16x16 picture in a 65x27 button lands at (24, 5).
        painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2,
                           picture);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture);
    }
}

void PictureButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace widgets
