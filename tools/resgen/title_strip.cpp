// The main window's title strip and the small buttons drawn on it.
#include <QPainterPath>

#include "art.h"
#include "kit.h"

namespace art {

QImage titleStrip() {
    // The opaque kSky base is covered completely by the gradient fill below.
    QImage img = kit::opaque(780, 24, kit::kSky);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, QColor(0x74, 0xCE, 0xF8));
    // Stops at 0.48 and 0.52 sit close together, giving a sharp step that splits the strip into a
    // lighter upper half and a darker lower half.
    g.setColorAt(0.48, QColor(0x3A, 0xBA, 0xF4));
    g.setColorAt(0.52, kit::kSky);
    g.setColorAt(1, QColor(0x1C, 0x9F, 0xE0));
    p.fillRect(img.rect(), g);
    // A faint sheen across the middle keeps the long strip from looking flat.
    QLinearGradient sheen(0, 0, 780, 0);
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 28));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), sheen);
    // A one-pixel highlight along row 0 and a shadow along row 23 edge the strip.
    p.fillRect(QRect(0, 0, 780, 1), QColor(0xB4, 0xE6, 0xFC));
    p.fillRect(QRect(0, 23, 780, 1), QColor(0x14, 0x86, 0xC2));
    return img;
}

QImage menuButtonGlyph(int button, int state) {
    // State 0 gives an 8x10 image, and any other state gives 11x12 with the hover look.
    const QSize size = state == 0 ? QSize(8, 10) : QSize(11, 12);
    // These colours are indexed by button, so button must be 0 to 4.
    static const QColor colours[] = {kit::kSun, kit::kLeaf, kit::kPlum, QColor(0xFF, 0xDD, 0x33),
                                     Qt::white};
    QImage img = kit::transparent(size.width(), size.height());
    QPainter p(&img);
    kit::prepare(p);
    // Centred square box for the glyph; the hover state adds a dark rim so it stands out.
    const qreal side = state == 0 ? 7 : 9;
    // The box is centred: state 0 puts a side of 7 at (0.5, 1.5) in 8x10, and state 1 puts a side
    // of 9 at (1, 1.5) in 11x12.
    const QRectF box((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    const QColor fill = colours[button];
    p.setPen(QPen(state == 0 ? fill.darker(140) : kit::kSkyDeep, state == 0 ? 0.8 : 1.2));
    p.setBrush(state == 0 ? fill : fill.lighter(112));
    QPainterPath path;
    const QPointF c = box.center();
    switch (button) {
        case 0:  // file: downward triangle
            path.moveTo(box.left(), box.top() + side * 0.2);
            path.lineTo(box.right(), box.top() + side * 0.2);
            path.lineTo(c.x(), box.bottom() - side * 0.05);
            path.closeSubpath();
            break;
        case 1:  // edit: diamond
            path.moveTo(c.x(), box.top());
            path.lineTo(box.right(), c.y());
            path.lineTo(c.x(), box.bottom());
            path.lineTo(box.left(), c.y());
            path.closeSubpath();
            break;
        case 2:  // functions: dot
            // The small insets keep the stroke inside the box for the round and square shapes.
            path.addEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case 3:  // tools: rounded square
            path.addRoundedRect(box.adjusted(0.6, 0.6, -0.6, -0.6), 1.5, 1.5);
            break;
        default:  // settings: ring
            path.addEllipse(box.adjusted(0.3, 0.3, -0.3, -0.3));
            // QPainterPath defaults to odd-even fill, so the inner ellipse punches a hole in the
            // outer one and leaves a ring.
            path.addEllipse(box.adjusted(side * 0.32, side * 0.32, -side * 0.32, -side * 0.32));
            break;
    }
    p.drawPath(path);
    return img;
}

namespace {

// The rounded 19x19 frame of the window buttons.
QImage windowButtonFrame(const QColor& fill, const QColor& border) {
    QImage img = kit::transparent(19, 19);
    QPainter p(&img);
    kit::prepare(p);
    // The 0.5 inset places an 18-unit panel inside the 19-pixel image.
    kit::roundedPanel(p, QRectF(0.5, 0.5, 18, 18), 4, fill, fill, border);
    return img;
}

}  // namespace

QImage minimiseButton(int state) {
    // State indexes these fills, so it must be 0 to 2; the border alpha is 120 for state 0 and 220
    // for the other states.
    static const QColor fills[] = {QColor(255, 255, 255, 45), QColor(255, 255, 255, 105),
                                   QColor(0x0B, 0x5A, 0x8E, 170)};
    QImage img = windowButtonFrame(fills[state], QColor(255, 255, 255, state == 0 ? 120 : 220));
    QPainter p(&img);
    const int shift = state == 2 ? 1 : 0;
    // The 9x2 bar at x 5 is centred in the 19-pixel width; state 2 moves it one pixel right and
    // down, and state 1 draws it dark against the lighter fill.
    p.fillRect(QRect(5 + shift, 12 + shift, 9, 2), state == 1 ? kit::kSkyDeep : Qt::white);
    return img;
}

QImage closeButton(int state) {
    // Any state other than 0 uses the rose frame.
    QImage img = state == 0
                     ? windowButtonFrame(QColor(255, 255, 255, 45), QColor(255, 255, 255, 120))
                     : windowButtonFrame(kit::kRose, kit::kRose.darker(130));
    QPainter p(&img);
    kit::prepare(p);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // The cross runs from 6 to 13 on each axis, so it is centred on 9.5 in the 19x19 frame.
    p.drawLine(QPointF(6, 6), QPointF(13, 13));
    p.drawLine(QPointF(13, 6), QPointF(6, 13));
    return img;
}

}  // namespace art
