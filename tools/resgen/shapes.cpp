/*
 * Paints shared shapes onto a painter supplied by the caller: a pen drawn in its own rotated
 * frame, a note page with a folded corner and text lines, and a floppy disk laid out on a 16x16
 * grid that is scaled onto the target rectangle. Each function wraps its drawing in save and
 * restore, so the caller's transform, pen and brush come back unchanged afterwards. None of them
 * turns on antialiasing, so callers do that before calling.
 */
#include "shapes.h"

#include <QPainterPath>

#include "kit.h"

namespace shapes {

void pen(QPainter& p, QPointF tip, qreal angleDeg, qreal length, qreal width, qreal outline) {
    const qreal h = width / 2;
    // The nib, band and cap take 26%, 7% and 11% of the length, and the body fills the rest; with
    // length 34 the nib is 8.84, the band 2.38, the cap 3.74, and the body runs from 11.22 to
    // 30.26.
    const qreal nib = length * 0.26, band = length * 0.07, cap = length * 0.11;
    const qreal bodyEnd = length - cap;
    p.save();
    // After the translate and rotate, x runs along the pen from the tip at the origin and y runs
    // across it, so every shape below is centred on y=0.
    p.translate(tip);
    p.rotate(angleDeg);
    const QPen edge(kit::kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Wooden nib with a dark point.
    QPainterPath nibPath;
    nibPath.moveTo(0, 0);
    nibPath.lineTo(nib, -h);
    nibPath.lineTo(nib, h);
    nibPath.closeSubpath();
    p.setPen(edge);
    p.setBrush(QColor(0xF6, 0xDB, 0xAE));
    p.drawPath(nibPath);
    QPainterPath point;
    point.moveTo(0, 0);
    // The dark point is the nib triangle scaled to 38% about the tip, so it stays a similar
    // triangle inside the nib.
    point.lineTo(nib * 0.38, -h * 0.38);
    point.lineTo(nib * 0.38, h * 0.38);
    point.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kit::kInk);
    p.drawPath(point);

    // Body: orange with a light stripe along the top.
    QLinearGradient g(0, -h, 0, h);
    g.setColorAt(0, QColor(0xFF, 0xD5, 0x80));
    g.setColorAt(0.45, kit::kSun);
    g.setColorAt(1, kit::kSunDark);
    p.setPen(edge);
    p.setBrush(g);
    // The body starts where the band ends; the band and the cap are painted afterwards, and their
    // outlines share its edges.
    p.drawRect(QRectF(nib + band, -h, bodyEnd - nib - band, width));

    // Metal band and eraser cap.
    p.setBrush(QColor(0xB8, 0xC4, 0xCE));
    p.drawRect(QRectF(nib, -h, band, width));
    p.setBrush(kit::kRose);
    p.drawRoundedRect(QRectF(bodyEnd, -h, cap, width), h * 0.4, h * 0.4);
    p.restore();
}

void notePage(QPainter& p, const QRectF& r, qreal outline, qreal lineWidth, int lines) {
    // The fold and the corner radius scale with the width, so a width of 100 gives a 28-unit fold
    // and 12-unit corners. Three corners are rounded with quadTo, using the corner point as
    // control, and the top-right corner is cut diagonally instead.
    const qreal fold = r.width() * 0.28;
    const qreal radius = r.width() * 0.12;
    QPainterPath page;
    page.moveTo(r.left() + radius, r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom() - radius);
    page.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    page.lineTo(r.left() + radius, r.bottom());
    page.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - radius));
    page.lineTo(r.left(), r.top() + radius);
    page.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    page.closeSubpath();

    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kit::kSkyLight);
    g.setColorAt(0.5, kit::kSky);
    g.setColorAt(1, kit::kSkyDark);
    p.save();
    p.setPen(QPen(kit::kSkyDeep, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(page);

    // The triangle covers the cut corner using the page's outline pen and a paler fill, which
    // makes it read as a folded flap.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(kit::kSkyPale);
    p.drawPath(corner);

    p.setPen(QPen(QColor(255, 255, 255, 235), lineWidth, Qt::SolidLine, Qt::RoundCap));
    const qreal left = r.left() + r.width() * 0.18;
    const qreal step = r.height() * 0.62 / lines;
    static const qreal lengths[] = {0.50, 0.66, 0.58, 0.40, 0.52};
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + r.height() * 0.30 + step * i;
        // The lengths cycle every five lines, so more than five lines repeat the same pattern.
        p.drawLine(QPointF(left, y), QPointF(left + r.width() * lengths[i % 5], y));
    }
    p.restore();
}

void floppy(QPainter& p, const QRectF& r, const QColor& body) {
    const qreal u = r.width() / 16;
    p.save();
    p.translate(r.topLeft());
    // Width and height scale independently, so all coordinates below are in grid units from 0 to
    // 16.
    p.scale(u, r.height() / 16);
    QPainterPath disk;
    // The outline runs clockwise, and the diagonal from (12.5,1) to (15,3.5) clips the top-right
    // corner.
    disk.moveTo(1, 1);
    disk.lineTo(12.5, 1);
    disk.lineTo(15, 3.5);
    disk.lineTo(15, 15);
    disk.lineTo(1, 15);
    disk.closeSubpath();
    // Dividing by u makes the outline about one target pixel wide after scaling; this is exact
    // only when r is square.
    p.setPen(QPen(body.darker(170), 1.0 / u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(body);
    p.drawPath(disk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEE, 0xF3, 0xF7));
    p.drawRect(QRectF(4, 1.5, 7.5, 4.5));  // shutter
    p.setBrush(body.darker(150));
    p.drawRect(QRectF(9, 2.3, 1.6, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.2, 8.5, 9.6, 6));  // label
    p.setBrush(QColor(0x9A, 0xAE, 0xBF));
    p.drawRect(QRectF(4.5, 10.2, 7, 0.9));
    p.drawRect(QRectF(4.5, 12.2, 5, 0.9));
    p.restore();
}

}  // namespace shapes
