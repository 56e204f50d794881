#pragma once
// Checks of what a canvas or a screenshot shows: pixels of a colour, and
// characters a font cannot draw.

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>

namespace testing_support {

// Characters of text the font has no glyph for (blanks need none).
inline QString missingGlyphs(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QString missing;
    for (char32_t c : text.toUcs4())
        if (!QChar::isSpace(c) && !metrics.inFontUcs4(c)) missing += QString::fromUcs4(&c, 1);
    return missing;
}

// Pixels of the area within `tolerance` of `colour` on each channel.
inline int pixelsNear(const QImage& image, const QRect& area, const QColor& colour,
                      int tolerance = 0) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (qAbs(p.red() - colour.red()) <= tolerance &&
                qAbs(p.green() - colour.green()) <= tolerance &&
                qAbs(p.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

// Pixels of the area drawn in `colour` over a white page: anti-aliased glyph
// pixels mix the two, so a pixel counts when it lies at least twice as near
// the colour as the page.
inline int inkPixels(const QImage& image, const QRect& area, const QColor& colour) {
    const auto distance = [](const QColor& a, const QColor& b) {
        const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
        return r * r + g * g + bl * bl;
    };
    const QColor page(Qt::white);
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (4 * distance(p, colour) < distance(p, page)) ++count;
        }
    return count;
}

}  // namespace testing_support
