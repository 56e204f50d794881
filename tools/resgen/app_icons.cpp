// The program icon, the floating window picture and the two mouse pointers.
#include <QPainterPath>
#include <iterator>

#include "art.h"
#include "kit.h"
#include "shapes.h"

namespace art {

QImage appIcon(int size) {
    QImage img = kit::transparent(size, size);
    QPainter p(&img);
    kit::prepare(p);
    // Drawn on a 48-unit grid; strokes never thinner than one pixel.
    const qreal unit = size / 48.0;
    p.scale(unit, unit);
    const qreal onePixel = 1.0 / unit;
    const int lines = size < 32 ? 3 : 4;
    shapes::notePage(p, QRectF(5, 3, 32, 41), qMax(1.5, onePixel), qMax(2.6, 1.3 * onePixel),
                     lines);
    shapes::pen(p, QPointF(19, 40), -45, 36, qMax(8.0, 3 * onePixel), qMax(1.3, onePixel));
    return img;
}

QImage floatingPicture() {
    QImage img = kit::transparent(48, 48);
    QPainter p(&img);
    kit::prepare(p);
    kit::roundedPanel(p, QRectF(1, 1, 46, 46), 9, Qt::white, kit::kSkyPale, kit::kSky, 2);
    p.drawImage(QPointF(5, 4), appIcon(40));
    return img;
}

QImage penPointer() {
    QImage img = kit::transparent(32, 32);
    {
        QPainter p(&img);
        kit::prepare(p);
        // Tip on the centre of pixel (5, 4): that pixel is the hot spot.
        shapes::pen(p, QPointF(5.5, 4.5), 45, 34, 8, 1);
    }
    img.setPixelColor(5, 4, kit::kInk);
    return img;
}

QImage arrowPointer() {
    // Classic arrow as pixel art: crisp at pointer size. X = outline, . = fill.
    static const char* const rows[] = {
        "X",           "XX",           "X.X",          "X..X",       "X...X",
        "X....X",      "X.....X",      "X......X",     "X.......X",  "X........X",
        "X.........X", "X..........X", "X......XXXXX", "X...X..X",   "X..XX..X",
        "X.X  X..X",   "XX   X..X",    "X     X..X",   "      X..X", "       XX",
    };
    const int left = 8, top = 6;
    QImage img = kit::transparent(32, 32);
    auto plot = [&](int dx, int dy, const QColor& outline, const QColor& fill) {
        for (int y = 0; y < int(std::size(rows)); ++y)
            for (int x = 0; rows[y][x] != '\0'; ++x) {
                const char c = rows[y][x];
                if (c == 'X') img.setPixelColor(left + x + dx, top + y + dy, outline);
                if (c == '.') img.setPixelColor(left + x + dx, top + y + dy, fill);
            }
    };
    const QColor shadow(0, 0, 0, 60);
    plot(1, 1, shadow, shadow);
    plot(0, 0, kit::kInk, Qt::white);
    return img;
}

}  // namespace art
