// Pictures of the welcome, feedback, save-changes and about windows.
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art.h"
#include "kit.h"
#include "shapes.h"

namespace art {

namespace {

// Used for all Latin-only text here; text that contains Chinese uses kit::heiFamily() instead.
const QString kLatin = QStringLiteral("Liberation Sans");

void cloud(QPainter& p, QPointF at, qreal scale, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    QPainterPath c;
    // The four ellipse offsets and radii scale about at, so scale 1.5 gives a cloud half again as
    // large around the same point.
    c.addEllipse(at + QPointF(0, 8) * scale, 28 * scale, 14 * scale);
    c.addEllipse(at + QPointF(-18, 6) * scale, 16 * scale, 11 * scale);
    c.addEllipse(at + QPointF(-2, -4) * scale, 17 * scale, 15 * scale);
    c.addEllipse(at + QPointF(16, 2) * scale, 14 * scale, 12 * scale);
    // WindingFill followed by simplified() merges the overlapping ellipses into one outline, so
    // the translucent fill is not painted twice where they overlap.
    c.setFillRule(Qt::WindingFill);
    p.drawPath(c.simplified());
    p.restore();
}

// A four-pointed twinkle.
void sparkle(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    // Each quadTo uses the centre as its control point, which pulls the edges inward between the
    // four tips at distance r and gives the star shape.
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c, QPointF(c.x() + r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + r));
    s.quadTo(c, QPointF(c.x() - r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - r));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
    p.setBrush(QColor(255, 255, 255, colour.alpha()));
    p.drawEllipse(c, r * 0.18, r * 0.18);
    p.restore();
}

QImage skyPanel(int w, int h, const QColor& top, const QColor& bottom) {
    // The base is filled with the bottom colour before the gradient is painted over it.
    QImage img = kit::opaque(w, h, bottom);
    QPainter p(&img);
    kit::verticalGradient(p, img.rect(), top, bottom);
    return img;
}

}  // namespace

QImage welcomePicture() {
    QImage img = skyPanel(515, 388, QColor(0x86, 0xD5, 0xF9), kit::kSky);
    QPainter p(&img);
    kit::prepare(p);

    // The glow sits near the top-right corner and fades to fully transparent at radius 170.
    QRadialGradient glow(QPointF(450, 40), 170);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);
    // The clouds are drawn before the wave, so the lower band covers the parts of the two lower
    // clouds that reach into it.
    cloud(p, {80, 40}, 1.3, 120);
    cloud(p, {300, 62}, 0.8, 90);
    cloud(p, {440, 250}, 1.5, 80);
    cloud(p, {60, 250}, 0.9, 60);

    // A gentle wave marks off the plain lower band where the program writes its label.
    QPainterPath wave;
    wave.moveTo(0, 300);
    // The wave spans the full 515 width, and the path closes along the bottom edge at 388.
    wave.cubicTo(130, 280, 330, 320, 515, 292);
    wave.lineTo(515, 388);
    wave.lineTo(0, 388);
    wave.closeSubpath();
    QLinearGradient band(0, 290, 0, 388);
    band.setColorAt(0, QColor(0x1E, 0xA4, 0xE6));
    band.setColorAt(1, QColor(0x16, 0x92, 0xD2));
    p.setPen(QPen(QColor(255, 255, 255, 170), 2));
    p.setBrush(band);
    p.drawPath(wave);

    // The 128-pixel icon ends at x 162, just left of the title box that starts at 170.
    p.drawImage(QPointF(34, 78), art::appIcon(128));
    kit::outlinedText(p, QRectF(170, 80, 330, 90), QStringLiteral("Tavelun"),
                      kit::font(kLatin, 74, true), Qt::white, kit::kSkyDeep, 5);

    const QRectF badge(330, 178, 118, 50);
    p.setPen(QPen(kit::kSunDark, 2));
    QLinearGradient sun(badge.topLeft(), badge.bottomLeft());
    sun.setColorAt(0, QColor(0xFF, 0xD0, 0x70));
    sun.setColorAt(1, kit::kSun);
    p.setBrush(sun);
    // A radius of 25, half the badge height, makes both ends fully round.
    p.drawRoundedRect(badge, 25, 25);
    kit::outlinedText(p, badge, QStringLiteral("V2.4"), kit::font(kLatin, 38, true), Qt::white,
                      kit::kSunDark, 3);

    sparkle(p, {180, 190}, 12, QColor(255, 255, 255, 220));
    sparkle(p, {486, 62}, 9, QColor(255, 255, 255, 200));
    sparkle(p, {290, 230}, 7, QColor(255, 255, 255, 180));

    p.setFont(kit::font(kit::heiFamily(), 14));
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QRectF(300, 352, 200, 24), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("Pellora技术社区"));
    return img;
}

QList<QImage> feedbackBannerFrames() {
    QList<QImage> frames;
    const int count = 9;
    for (int f = 0; f < count; ++f) {
        QImage img = skyPanel(328, 80, QColor(0xDC, 0xF3, 0xFE), QColor(0x9A, 0xDB, 0xF9));
        QPainter p(&img);
        kit::prepare(p);
        // The highlight sweeps from left to right across the nine frames.
        const qreal x = -80 + f * (328 + 160) / (count - 1.0);
        QLinearGradient sweep(x - 40, 0, x + 40, 0);
        sweep.setColorAt(0, QColor(255, 255, 255, 0));
        sweep.setColorAt(0.5, QColor(255, 255, 255, 220));
        sweep.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(img.rect(), sweep);

        // Speech bubble.
        p.setPen(QPen(kit::kSkyDark, 2));
        p.setBrush(kit::kSky);
        p.drawRoundedRect(QRectF(12, 16, 50, 36), 12, 12);
        p.drawPolygon(QPolygonF({{24, 50}, {20, 64}, {36, 51}}));
        p.setPen(Qt::NoPen);
        p.setBrush(kit::kSky);
        // Drawn without a pen, this rect paints over the bubble's outline where the tail joins it,
        // so the two read as one shape.
        p.drawRect(QRectF(22, 46, 14, 5));
        p.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i) {
            // f % 3 picks the raised dot, so across nine frames each dot hops three times.
            const qreal lift = (f % 3 == i) ? 3 : 0;  // the dots take turns hopping
            p.drawEllipse(QPointF(26 + i * 11, 34 - lift), 3.5, 3.5);
        }

        kit::outlinedText(p, QRectF(70, 8, 252, 64), QString::fromUtf8("提意见，共享欢乐"),
                          kit::font(kit::heiFamily(), 27, true), kit::kSkyDeep, Qt::white, 4);
        // The sine covers one full period over the nine frames, so twinkle ranges from 0.1 to 1.0
        // and starts at 0.55. The second sparkle uses 1.1 - twinkle and is large when the first is
        // small; at f=2, for example, the radii come to about 9.9 and 0.9.
        const qreal twinkle = 0.55 + 0.45 * std::sin(f * 2 * M_PI / count);
        // The top sparkle drifts left 6 pixels per frame and the bottom one drifts right 8 pixels
        // per frame.
        sparkle(p, {300 - f * 6.0, 16}, 10 * twinkle, kit::kSun);
        sparkle(p, {90 + f * 8.0, 68}, 8 * (1.1 - twinkle), kit::kSun);
        p.setPen(QPen(kit::kSky, 2));
        p.setBrush(Qt::NoBrush);
        // The border is drawn last, so it sits above the sweep and the sparkles.
        p.drawRect(QRectF(1, 1, 326, 78));
        frames << img;
    }
    return frames;
}

QImage saveChangesBackground() {
    QImage img = skyPanel(424, 326, Qt::white, QColor(0xE9, 0xF6, 0xFE));
    QPainter p(&img);
    p.setPen(QColor(0x8E, 0xD6, 0xF8));
    // With the default non-antialiased one-pixel pen, a 423x325 rect outlines the outermost pixels
    // of the 424x326 image.
    p.drawRect(0, 0, 423, 325);
    return img;
}

QImage saveChangesIcon() {
    QImage img = kit::transparent(16, 16);
    QPainter p(&img);
    kit::prepare(p);
    shapes::floppy(p, QRectF(0, 0, 16, 16), kit::kSky);
    return img;
}

QImage saveChangesBanner() {
    QImage img = kit::transparent(394, 70);
    QPainter p(&img);
    kit::prepare(p);
    kit::roundedPanel(p, QRectF(0.5, 0.5, 393, 69), 10, QColor(0x5E, 0xC6, 0xF6), kit::kSkyDark,
                      kit::kSkyDeep);
    shapes::floppy(p, QRectF(16, 13, 44, 44), QColor(0x1B, 0x6F, 0xB8));
    // An angle of -50 runs the pen body up and to the right from its tip at (44,60), across the
    // floppy's lower right.
    shapes::pen(p, QPointF(44, 60), -50, 34, 8, 1.2);
    kit::outlinedText(p, QRectF(76, 0, 310, 70), QString::fromUtf8("是否保存正在编辑的文档？"),
                      kit::font(kit::heiFamily(), 21, true), Qt::white, kit::kSkyDeep, 3);
    return img;
}

QImage captionButton(const QString& caption, int state) {
    struct Look {
        QColor top, bottom, border, text;
    };
    // The looks are indexed by state, so state must be 0 to 2.
    static const Look looks[] = {
        {Qt::white, QColor(0xD3, 0xEE, 0xFC), kit::kSky, kit::kSkyDeep},
        {QColor(0xEC, 0xF9, 0xFF), QColor(0x9C, 0xDA, 0xF9), kit::kSkyDark, kit::kSkyDeep},
        {kit::kSkyDark, kit::kSky, kit::kSkyDeep, Qt::white},
    };
    const Look& look = looks[state];
    QImage img = kit::transparent(65, 27);
    QPainter p(&img);
    kit::prepare(p);
    kit::roundedPanel(p, QRectF(0.5, 0.5, 64, 26), 5, look.top, look.bottom, look.border);
    // State 2 moves the caption one pixel right and down, and states 1 and 2 draw it in bold.
    const qreal shift = state == 2 ? 1 : 0;
    p.setPen(look.text);
    p.setFont(kit::font(kit::heiFamily(), 13, state != 0));
    p.drawText(QRectF(shift, shift, 65, 27), Qt::AlignCenter, caption);
    return img;
}

QImage aboutBanner() {
    QImage img = kit::opaque(388, 82, kit::kSky);
    QPainter p(&img);
    kit::prepare(p);
    // The gradient runs diagonally from the top-left to the bottom-right corner.
    QLinearGradient g(0, 0, 388, 82);
    g.setColorAt(0, kit::kSkyDark);
    g.setColorAt(0.55, kit::kSky);
    g.setColorAt(1, QColor(0x9C, 0xDC, 0xFA));
    p.fillRect(img.rect(), g);
    cloud(p, {330, 30}, 0.9, 110);
    sparkle(p, {372, 62}, 8, QColor(255, 255, 255, 220));
    // The 64-pixel icon at y 9 leaves 9 pixels above and below it in the 82-pixel height.
    p.drawImage(QPointF(14, 9), art::appIcon(64));
    // Passes left alignment explicitly so the title starts right beside the icon.
    kit::outlinedText(p, QRectF(88, 4, 180, 48), QStringLiteral("Tavelun"),
                      kit::font(kLatin, 36, true), Qt::white, kit::kSkyDeep, 3,
                      Qt::AlignLeft | Qt::AlignVCenter);
    p.setFont(kit::font(kLatin, 15, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(92, 50, 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("TavelunV2.4"));
    return img;
}

}  // namespace art
