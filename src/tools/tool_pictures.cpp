/*
 * Draws the tool windows' pictures in code with QPainter. The search window's background is built
 * once, on the first call, and kept in a function-local static. The close-button pictures and the
 * navigator icon are drawn afresh on every call.
 */
#include "tools/tool_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace tools {
namespace {

// Draws one leaf at the point, turned by angle degrees: two quadratic curves from the origin to
// (length, 0), with control points 0.35 length above and below, plus a darker vein to 0.9 length.
// save and restore keep the transform off the caller's painter.
void drawLeaf(QPainter& p, QPointF at, qreal length, qreal angle, const QColor& colour) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(length * 0.5, -length * 0.35, length, 0);
    leaf.quadTo(length * 0.5, length * 0.35, 0, 0);
    p.fillPath(leaf, colour);
    p.setPen(QPen(colour.darker(115), 0.6));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.9, 0));
    p.restore();
}

}  // namespace

QPixmap webSearchBackground() {
    // The lambda runs only on first use; later calls return the stored pixmap.
    static const QPixmap picture = [] {
        QImage image(328, 168, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sand(0, 0, 0, 168);
        sand.setColorAt(0, QColor(0xFB, 0xF6, 0xE8));
        sand.setColorAt(1, QColor(0xF1, 0xE6, 0xC8));
        p.fillRect(image.rect(), sand);
        // A fixed seed: the same picture every time.
        QRandomGenerator random(20090913);
        // Each blade rises from the bottom edge and is 3 pixels wide at its base. x lies in [0,
        // 328), the height is 10 to 36 and the lean is -6 to 6. With x = 100, h = 20 and lean = 4
        // the tip lands at (104, 148).
        for (int i = 0; i < 90; ++i) {
            const qreal x = random.bounded(328.0);
            const qreal h = 10 + random.bounded(26.0);
            const qreal lean = random.bounded(12.0) - 6;
            QPainterPath blade;
            blade.moveTo(x - 1.5, 168);
            blade.quadTo(x + lean * 0.3, 168 - h * 0.6, x + lean, 168 - h);
            blade.quadTo(x + lean * 0.3 + 1, 168 - h * 0.5, x + 1.5, 168);
            p.fillPath(blade, QColor(0xB8, 0xC9, 0x8A, 70 + random.bounded(50)));
        }
        const QColor leaves[] = {QColor(0xC6, 0xD3, 0x9A, 120), QColor(0xD9, 0xC2, 0x8C, 110)};
        // The leaves draw from the same generator after the blades, so changing the blade count
        // moves every leaf too.
        for (int i = 0; i < 9; ++i)
            drawLeaf(p, QPointF(random.bounded(328.0), random.bounded(150.0)),
                     10 + random.bounded(10.0), random.bounded(360.0), leaves[i % 2]);
        p.end();
        return QPixmap::fromImage(image);
    }();
    return picture;
}

QVector<QPixmap> closeButtonPictures() {
    QVector<QPixmap> pictures;
    // The header orders them normal, hover, pressed; each is the same rounded box and white cross
    // in its own red.
    const QColor fills[] = {QColor(0xD8, 0x3A, 0x2E), QColor(0xF0, 0x55, 0x45),
                            QColor(0xA8, 0x22, 0x18)};
    for (const QColor& fill : fills) {
        QImage image(18, 15, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(fill.darker(140), 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, 17, 14), 3, 3);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 4.5), QPointF(12, 10.5));
        p.drawLine(QPointF(12, 4.5), QPointF(6, 10.5));
        p.end();
        pictures << QPixmap::fromImage(image);
    }
    return pictures;
}

// A roof over a body with a white door, on a transparent 16 x 16 image.
QIcon navigatorIcon() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x1E, 0x6F, 0xD9);
    QPainterPath roof;
    roof.moveTo(1, 8);
    roof.lineTo(8, 1.5);
    roof.lineTo(15, 8);
    roof.closeSubpath();
    p.fillPath(roof, blue.darker(120));
    p.fillRect(QRectF(3, 8, 10, 7), blue);
    p.fillRect(QRectF(6.5, 10, 3, 5), Qt::white);
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace tools
