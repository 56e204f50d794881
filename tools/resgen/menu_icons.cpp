// The strip of 41 menu pictograms, 16x15 each.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>

#include "art.h"
#include "kit.h"
#include "shapes.h"

namespace art {

namespace {

// Colours local to the strip; kOutline is the default edge colour of every Cell shape helper.
const QColor kOutline(0x3A, 0x4A, 0x5A);
const QColor kPaper(0xFD, 0xFE, 0xFF);
const QColor kSteel(0x9A, 0xA8, 0xB4);
const QColor kFolder(0xF7, 0xC8, 0x4A);

// Small drawing vocabulary for one 16x15 cell.
struct Cell {
    // menuIcons has already clipped and translated this painter to the cell, so every helper draws
    // in cell coordinates from 0 to 16 across and 0 to 15 down.
    QPainter& p;

    // A default-constructed, invalid QColor as edge or fill means no pen or no brush. Edges at .5
    // coordinates put a 1-pixel pen on pixel centres, so {1.5, 3.5, 13, 9} strokes exactly pixel
    // row 3 and column 1.
    void box(QRectF r, const QColor& fill, const QColor& edge = kOutline, qreal radius = 0) {
        p.setPen(edge.isValid() ? QPen(edge, 1) : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        if (radius > 0)
            p.drawRoundedRect(r, radius, radius);
        else
            p.drawRect(r);
    }
    // Same invalid-colour rule as box: QColor() as the edge draws a disc with no outline.
    void disc(QRectF r, const QColor& fill, const QColor& edge = kOutline) {
        p.setPen(edge.isValid() ? QPen(edge, 1) : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(r);
    }
    // Round caps make the ends of short thick strokes, such as handles and arrow shafts, look
    // soft.
    void line(QPointF a, QPointF b, const QColor& c, qreal w = 1) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
    }
    // The brush stays set after the call, and every helper sets its own pen and brush, so no
    // helper relies on state left by another.
    void poly(const QPolygonF& pts, const QColor& fill, const QColor& edge = kOutline) {
        p.setPen(edge.isValid() ? QPen(edge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawPolygon(pts);
    }
    // Degrees are multiplied by 16 into Qt's units, with 0° at three o'clock; a positive span
    // turns counter-clockwise and a negative one clockwise. Flat caps make the arc stop exactly at
    // its end angle.
    void arc(QRectF r, int startDeg, int spanDeg, const QColor& c, qreal w = 1.5) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(r, startDeg * 16, spanDeg * 16);
    }
    // Sets the font on every call, in the given pixel size, and centres the string in r.
    void text(QRectF r, const QString& s, const QColor& c, int px, bool bold = true) {
        p.setPen(c);
        p.setFont(kit::font(QStringLiteral("Liberation Sans"), px, bold));
        p.drawText(r, Qt::AlignCenter, s);
    }
    // A page with a folded corner.
    void page(QRectF r, const QColor& fill = kPaper) {
        // The fold is 3 units. The outline skips the top-right corner diagonally, and a small
        // triangle is then painted into the cut: for r = {2.5, 1.5, 10, 13}, the cut runs from
        // (9.5, 1.5) to (12.5, 4.5).
        const qreal f = 3;
        poly({r.topLeft(),
              {r.right() - f, r.top()},
              {r.right(), r.top() + f},
              r.bottomRight(),
              r.bottomLeft()},
             fill);
        poly({{r.right() - f, r.top()}, {r.right() - f, r.top() + f}, {r.right(), r.top() + f}},
             QColor(0xD8, 0xE2, 0xEA));
    }
    void textLines(qreal x, qreal y, qreal w, int n, const QColor& c = kSteel) {
        // Lines are 2 units apart, and each odd-numbered line is 2 units shorter, so w = 4 and n =
        // 3 give lengths 4, 2 and 4.
        for (int i = 0; i < n; ++i) line({x, y + 2 * i}, {x + w - (i % 2) * 2, y + 2 * i}, c);
    }
    void star(QPointF c, qreal outer, qreal inner, const QColor& fill) {
        QPolygonF pts;
        // Ten points 36° apart alternate between the outer and inner radius. The first is at -90°,
        // straight up because y grows downward, so the star stands on two points.
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal r = i % 2 ? inner : outer;
            pts << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
        poly(pts, fill, fill.darker(150));
    }
    void arrowHead(QPointF tip, qreal angleDeg, qreal size, const QColor& c) {
        const qreal a = qDegreesToRadians(angleDeg);
        // The base centre lies size units behind the tip, against the pointing direction, and the
        // base half-width is 0.6 × size. For a tip of (15.5, 7.5) at 0° and size 4, the corners
        // are (11.5, 9.9) and (11.5, 5.1). Because y grows downward, 90° points down.
        const QPointF back(tip.x() - size * std::cos(a), tip.y() - size * std::sin(a));
        const QPointF side(-size * 0.6 * std::sin(a), size * 0.6 * std::cos(a));
        poly({tip, back + side, back - side}, c, QColor());
    }
    void magnifier(QPointF centre, qreal r, const QColor& rim) {
        // The handle is drawn first so the lens disc covers its inner end. It runs from 0.7 r to
        // 1.9 r along the down-right diagonal.
        line(centre + QPointF(r * 0.7, r * 0.7), centre + QPointF(r * 1.9, r * 1.9),
             QColor(0x6B, 0x4A, 0x2B), 2.2);
        // The lens fill has alpha 220, so the handle's inner end shows faintly through it.
        disc({centre.x() - r, centre.y() - r, 2 * r, 2 * r}, QColor(0xDF, 0xF3, 0xFF, 220), rim);
        line(centre + QPointF(-r * 0.45, -r * 0.1), centre + QPointF(-r * 0.1, -r * 0.45),
             Qt::white, 1);
    }
    void window(QRectF r, const QColor& bar, const QColor& body = kPaper) {
        box(r, body);
        // A title bar 3 units tall, painted over the top of the frame just drawn.
        p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width(), 3), bar);
    }
};

using Draw = std::function<void(Cell&)>;

const QColor kRed(0xE0, 0x3A, 0x3A), kGreen(0x2E, 0xA8, 0x4F), kBlue(0x1E, 0x88, 0xD8);

// Each icon's position in the array is its place in the strip, and menuIcons draws it at x = index
// × 16. Reordering or inserting entries moves every later icon, and the count must stay 41 to
// match the loop in menuIcons.
const Draw kIcons[41] = {
    [](Cell& c) {
        c.star({8, 7.8}, 7, 3, kit::kSun);
    },             // 0 favourite
    [](Cell& c) {  // 1 open folder
        c.box({1.5, 3.5, 13, 9}, kFolder.darker(115), kOutline, 1);
        c.box({1.5, 2.5, 5, 2}, kFolder.darker(115));
        c.poly({{3.5, 6.5}, {15.5, 6.5}, {13.5, 12.5}, {1.5, 12.5}}, kFolder);
    },
    [](Cell& c) {  // 2 exit: door and arrow
        c.box({2.5, 1.5, 7, 12}, QColor(0xB0, 0x7A, 0x45));
        c.disc({7, 7, 1.5, 1.5}, kit::kSun, QColor());
        c.line({9, 7.5}, {13, 7.5}, kRed, 2);
        c.arrowHead({15.5, 7.5}, 0, 4, kRed);
    },
    [](Cell& c) {  // 3 multi-view reader: four panes
        c.box({0.5, 1.5, 15, 12}, kPaper);
        // Panes are laid out with i % 2 as the column and i / 2 as the row. The colour test i % 3
        // picks the darker blue for i = 0 and 3 only, so the dark panes sit on one diagonal.
        for (int i = 0; i < 4; ++i)
            c.p.fillRect(QRectF(2 + (i % 2) * 7, 3 + (i / 2) * 5.5, 5, 4),
                         i % 3 ? kit::kSkyLight : kBlue);
    },
    [](Cell& c) {  // 4 cut: scissors
        c.line({4, 1}, {11, 10}, kSteel, 1.5);
        c.line({12, 1}, {5, 10}, kSteel, 1.5);
        c.disc({1.5, 9.5, 4, 4}, QColor(), kRed);
        c.disc({10.5, 9.5, 4, 4}, QColor(), kRed);
    },
    [](Cell& c) {  // 5 copy: two pages
        c.page({1.5, 1.5, 8, 10});
        c.page({6.5, 3.5, 8, 10});
        c.textLines(8.5, 7.5, 4, 3);
    },
    [](Cell& c) {  // 6 notepad: spiral pad
        c.box({2.5, 2.5, 11, 11}, QColor(0xFF, 0xF3, 0xB0));
        // x takes the values 4, 7 and 10 and stops before 13, giving three spiral rings.
        for (int x = 4; x <= 12; x += 3) c.line({qreal(x), 1}, {qreal(x), 4}, kOutline);
        c.textLines(4.5, 6.5, 7, 3, QColor(0x8F, 0xB8, 0xD8));
    },
    [](Cell& c) {  // 7 recycle bin
        c.poly({{3.5, 4.5}, {12.5, 4.5}, {11.5, 14.5}, {4.5, 14.5}}, QColor(0xC8, 0xD4, 0xDC));
        c.box({2.5, 2.5, 11, 2}, kSteel);
        c.box({6.5, 0.5, 3, 2}, kSteel);
        for (qreal x : {6.0, 8.0, 10.0}) c.line({x, 6.5}, {x, 12.5}, kSteel);
    },
    [](Cell& c) {  // 8 new document
        c.page({2.5, 1.5, 10, 13});
        c.textLines(4.5, 6.5, 5, 3);
        c.star({12, 3.5}, 3.8, 1.6, kit::kSun);
    },
    [](Cell& c) {  // 9 paste: clipboard
        c.box({2.5, 2.5, 11, 12}, QColor(0xC8, 0x93, 0x5A), kOutline, 1);
        c.box({5.5, 1.5, 5, 3}, kSteel);
        c.box({4.5, 5.5, 7, 7}, kPaper, kSteel);
    },
    [](Cell& c) {  // 10 undo
        // The arc starts at 200° and runs 250° clockwise, and an arrow head at (2.5, 9) pointing
        // at 110° marks its end.
        c.arc({3, 3, 10, 9}, 200, -250, kBlue, 2);
        c.arrowHead({2.5, 9}, 110, 4, kBlue);
    },
    [](Cell& c) {  // 11 history: clock with a turning arrow
        c.disc({2.5, 1.5, 12, 12}, kPaper, kBlue);
        c.line({8.5, 7.5}, {8.5, 4}, kOutline);
        c.line({8.5, 7.5}, {11, 9}, kOutline);
        c.arrowHead({2.5, 8}, 100, 3.5, kGreen);
    },
    [](Cell& c) {
        shapes::floppy(c.p, {0, 0, 16, 15}, kBlue);
    },             // 12 save
    [](Cell& c) {  // 13 save as
        // The floppy is shrunk to 13 × 13, leaving the cell's lower edge free for the pen.
        shapes::floppy(c.p, {0, 0, 13, 13}, kBlue);
        shapes::pen(c.p, {7.5, 14}, -45, 11, 3.2, 0.7);
    },
    [](Cell& c) {
        c.window({1.5, 2.5, 13, 10}, kit::kSky);
    },  // 14 show window
    [](Cell& c) {
        c.text({0, 0, 16, 15}, QStringLiteral("A"), kit::kSkyDeep, 14);
    },             // 15 font
    [](Cell& c) {  // 16 command prompt
        c.box({0.5, 1.5, 15, 12}, QColor(0x1A, 0x1E, 0x24));
        c.line({3, 5}, {5.5, 7.5}, QColor(0xC8, 0xF0, 0xC8));
        c.line({5.5, 7.5}, {3, 10}, QColor(0xC8, 0xF0, 0xC8));
        c.line({7, 10.5}, {11, 10.5}, QColor(0xC8, 0xF0, 0xC8));
    },
    [](Cell& c) {  // 17 colour palette
        c.disc({1, 1.5, 14, 12}, QColor(0xF2, 0xDE, 0xB8));
        static const QColor dots[] = {kRed, kGreen, kBlue, kit::kSun};
        const QPointF at[] = {{4, 5}, {7.5, 3.5}, {11, 5}, {11.5, 8.5}};
        for (int i = 0; i < 4; ++i)
            c.disc({at[i].x() - 1.3, at[i].y() - 1.3, 2.6, 2.6}, dots[i], QColor());
        c.disc({4, 8.5, 3, 3}, kPaper);
    },
    [](Cell& c) {  // 18 bell
        c.poly({{8, 1.5}, {12, 4}, {12.5, 10}, {14.5, 12}, {1.5, 12}, {3.5, 10}, {4, 4}},
               kit::kSun);
        c.disc({6.5, 12, 3, 3}, kit::kSunDark, QColor());
    },
    [](Cell& c) {  // 19 run
        c.disc({1.5, 1, 13, 13}, kGreen, kGreen.darker(140));
        c.poly({{6, 4.5}, {11.5, 7.5}, {6, 10.5}}, Qt::white, QColor());
    },
    [](Cell& c) {  // 20 link
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(kBlue, 1.6));
        c.p.drawRoundedRect(QRectF(1, 5, 8, 5), 2.5, 2.5);
        c.p.setPen(QPen(kit::kSkyDeep, 1.6));
        c.p.drawRoundedRect(QRectF(7, 5, 8, 5), 2.5, 2.5);
    },
    [](Cell& c) {  // 21 defragment: disk blocks
        static const QColor blocks[] = {kBlue, kRed,           kBlue, kit::kSkyLight, kBlue, kBlue,
                                        kRed,  kit::kSkyLight, kBlue, kit::kSkyLight, kBlue, kBlue};
        c.box({0.5, 1.5, 15, 12}, kPaper);
        // Four blocks per row, 3 units apart, and three rows, 3.5 units apart, one block for each
        // of the 12 colours.
        for (int i = 0; i < 12; ++i)
            c.p.fillRect(QRectF(2 + (i % 4) * 3, 3 + (i / 4) * 3.5, 2.4, 2.6), blocks[i]);
    },
    [](Cell& c) {  // 22 lock
        c.arc({4.5, 1, 7, 9}, 0, 180, kSteel, 2);
        c.box({2.5, 6.5, 11, 8}, kit::kSun, kit::kSunDark, 1);
        c.disc({7, 9, 2, 2}, kOutline, QColor());
    },
    [](Cell& c) {
        c.magnifier({6.5, 6}, 4.5, kOutline);
    },             // 23 magnifier
    [](Cell& c) {  // 24 calculator
        c.box({2.5, 0.5, 11, 14}, QColor(0x5A, 0x66, 0x74), kOutline, 1);
        c.p.fillRect(QRectF(4, 2, 8, 3), QColor(0xC8, 0xF0, 0xC8));
        // Six keys in three columns and two rows; only the last, i == 5, is coloured differently.
        for (int i = 0; i < 6; ++i)
            c.p.fillRect(QRectF(4 + (i % 3) * 3, 7 + (i / 3) * 3, 2, 2),
                         i == 5 ? kit::kSun : QColor(0xE8, 0xEC, 0xF0));
    },
    [](Cell& c) {  // 25 browser: globe
        c.disc({1.5, 1, 13, 13}, kit::kSkyLight, kBlue);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(kBlue, 1));
        // A narrower ellipse inside the globe serves as its meridian.
        c.p.drawEllipse(QRectF(5, 1, 6, 13));
        c.line({1.5, 7.5}, {14.5, 7.5}, kBlue);
        c.p.setBrush(kGreen);
        c.p.setPen(Qt::NoPen);
        c.p.drawEllipse(QRectF(3, 3.5, 4, 3));
        c.p.drawEllipse(QRectF(9, 9, 4, 3));
    },
    [](Cell& c) {  // 26 screenshot: camera
        c.box({0.5, 4.5, 15, 9}, QColor(0x4A, 0x55, 0x62), kOutline, 1.5);
        c.box({4.5, 2.5, 5, 2}, QColor(0x4A, 0x55, 0x62));
        c.disc({5, 6, 6, 6}, kit::kSkyLight, QColor(0xE8, 0xEC, 0xF0));
        c.p.fillRect(QRectF(12, 6, 2, 1.5), kit::kSun);
    },
    [](Cell& c) {  // 27 shut down: power sign
        c.disc({1, 0.5, 14, 14}, kRed, kRed.darker(140));
        // The arc starts at 120° and runs 300° clockwise; the vertical bar is drawn over it.
        c.arc({4, 3.5, 8, 8}, 120, -300, Qt::white, 1.6);
        c.line({8, 2.5}, {8, 7.5}, Qt::white, 1.6);
    },
    [](Cell& c) {  // 28 chat: two bubbles
        c.box({0.5, 1.5, 10, 7}, kit::kSkyLight, kBlue, 2.5);
        c.poly({{3, 8.5}, {3, 11}, {6, 8.5}}, kit::kSkyLight, kBlue);
        c.box({6.5, 6.5, 9, 6}, QColor(0xC8, 0xF0, 0xC8), kGreen, 2.5);
    },
    [](Cell& c) {  // 29 mp3: note
        c.line({6.5, 11}, {6.5, 2}, kOutline, 1.3);
        c.line({13.5, 9.5}, {13.5, 1}, kOutline, 1.3);
        // A filled four-sided beam joins the tops of the two stems; it has no outline.
        c.poly({{6.5, 1.5}, {13.5, 0.5}, {13.5, 3}, {6.5, 4}}, kOutline, QColor());
        c.disc({2.5, 9.5, 4.5, 3.5}, kit::kPlum, kit::kPlum.darker(140));
        c.disc({9.5, 8, 4.5, 3.5}, kit::kPlum, kit::kPlum.darker(140));
    },
    [](Cell& c) {  // 30 help / about
        c.disc({1, 0.5, 14, 14}, kBlue, kit::kSkyDeep);
        c.text({0, 0, 16, 15}, QStringLiteral("?"), Qt::white, 11);
    },
    [](Cell& c) {  // 31 smile
        c.disc({1, 0.5, 14, 14}, QColor(0xFF, 0xD8, 0x4A), kit::kSunDark);
        c.disc({4.5, 4, 2, 2.5}, kOutline, QColor());
        c.disc({9.5, 4, 2, 2.5}, kOutline, QColor());
        c.arc({4, 4, 8, 7}, 200, 140, kOutline, 1.2);
    },
    [](Cell& c) {  // 32 lunar calendar
        c.box({1.5, 1.5, 13, 13}, kPaper);
        c.p.fillRect(QRectF(2, 2, 12.5, 3.5), kRed);
        c.disc({5, 6.5, 7, 7}, kit::kSun, QColor());
        c.disc({7.5, 6, 6, 6.5}, kPaper, QColor());
    },
    [](Cell& c) {  // 33 navigation: compass
        c.disc({1, 0.5, 14, 14}, kPaper, kit::kSkyDeep);
        c.poly({{8, 2}, {10, 7.5}, {6, 7.5}}, kRed, QColor());
        c.poly({{8, 13}, {10, 7.5}, {6, 7.5}}, kSteel, QColor());
    },
    [](Cell& c) {  // 34 search: magnifier over a list
        c.page({1.5, 1.5, 9, 12});
        c.textLines(3.5, 4.5, 4, 4);
        c.magnifier({10, 8}, 3.2, kit::kSunDark);
    },
    [](Cell& c) {  // 35 restart: circular arrow
        // Starts at the top and runs 300° clockwise; the head at (8, 2.5) points left, at 180°.
        c.arc({2, 2, 12, 11}, 90, -300, kGreen, 2);
        c.arrowHead({8, 2.5}, 180, 4.5, kGreen);
    },
    [](Cell& c) {  // 36 registry: stacked blocks
        const QColor blocks[] = {kBlue, kit::kSky, kGreen};
        // Two blocks sit side by side at the bottom, and the third rests centred on top of them.
        const QPointF at[] = {{1.5, 8.5}, {8.5, 8.5}, {5, 2.5}};
        for (int i = 0; i < 3; ++i) c.box({at[i].x(), at[i].y(), 6, 5}, blocks[i]);
    },
    [](Cell& c) {  // 37 print
        c.box({3.5, 0.5, 9, 5}, kPaper);
        c.box({0.5, 4.5, 15, 7}, QColor(0x8A, 0x98, 0xA6), kOutline, 1.5);
        c.box({3.5, 9.5, 9, 5}, kPaper);
        c.p.fillRect(QRectF(12, 6, 2, 1.5), kGreen);
    },
    [](Cell& c) {  // 38 video: film strip
        c.box({0.5, 1.5, 15, 12}, QColor(0x2A, 0x30, 0x38));
        for (int i = 0; i < 4; ++i) {
            // Four sprocket holes, 3.5 units apart, along both the top and bottom edges.
            c.p.fillRect(QRectF(2 + i * 3.5, 2.5, 2, 1.5), Qt::white);
            c.p.fillRect(QRectF(2 + i * 3.5, 11, 2, 1.5), Qt::white);
        }
        c.poly({{6, 5.5}, {10.5, 7.5}, {6, 9.5}}, kit::kSun, QColor());
    },
    [](Cell& c) {  // 39 task manager: activity graph
        c.box({0.5, 1.5, 15, 12}, QColor(0x1A, 0x1E, 0x24));
        c.p.setPen(QPen(QColor(0x6A, 0xE0, 0x6A), 1.2));
        // The pen is set directly here, because a polyline uses only the pen.
        c.p.drawPolyline(QPolygonF({{2, 10}, {5, 8}, {7, 11}, {10, 4}, {12, 7}, {14, 5}}));
    },
    [](Cell& c) {  // 40 policy: shield with a tick
        QPainterPath shield;
        // The outline is mirror-symmetric about x = 8: two shoulders at y 2.5, and two cubic
        // curves meeting at the bottom point (8, 14.5).
        shield.moveTo(8, 0.5);
        shield.lineTo(14, 2.5);
        shield.cubicTo(14, 9, 11, 12.5, 8, 14.5);
        shield.cubicTo(5, 12.5, 2, 9, 2, 2.5);
        shield.closeSubpath();
        c.p.setPen(QPen(kit::kSkyDeep, 1));
        c.p.setBrush(kBlue);
        c.p.drawPath(shield);
        c.line({5, 7.5}, {7.5, 10}, Qt::white, 1.6);
        c.line({7.5, 10}, {11.5, 4.5}, Qt::white, 1.6);
    },
};

}  // namespace

QImage menuIcons() {
    // A single row of 41 cells, so the strip is 656 × 15 pixels.
    QImage img = kit::transparent(16 * 41, 15);
    QPainter p(&img);
    kit::prepare(p);
    for (int i = 0; i < 41; ++i) {
        // Save and restore reset the clip, the translation and any pen, brush or font set by an
        // icon, so each icon starts from the same painter state.
        p.save();
        // The clip is set before the translation, so it is given in strip coordinates, and no icon
        // can paint into its neighbours.
        p.setClipRect(QRect(i * 16, 0, 16, 15));
        p.translate(i * 16, 0);
        // A fresh Cell for each icon, holding only a reference to the shared painter.
        Cell cell{p};
        kIcons[i](cell);
        p.restore();
    }
    return img;
}

}  // namespace art
