/*
 * Paints an etched line across its own rectangle, dark first and then light, taking its direction
 * from its shape; it takes no mouse input or focus.
 */
#include "widgets/separator_bar.h"

#include <QPainter>

namespace widgets {

SeparatorBar::SeparatorBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

Qt::Orientation SeparatorBar::orientation() const {
    // A square bar counts as horizontal.
    return width() >= height() ? Qt::Horizontal : Qt::Vertical;
}

void SeparatorBar::paintEvent(QPaintEvent*) {
    // A dark line with a light one beside it, as an etched edge looks.
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    if (orientation() == Qt::Horizontal) {
        painter.fillRect(0, 0, width(), 1, dark);
        // A two-pixel-high bar is one dark row over one light row; at one pixel only the dark row
        // shows.
        if (height() > 1) painter.fillRect(0, 1, width(), height() - 1, light);
    } else {
        painter.fillRect(0, 0, 1, height(), dark);
        if (width() > 1) painter.fillRect(1, 0, width() - 1, height(), light);
    }
}

}  // namespace widgets
