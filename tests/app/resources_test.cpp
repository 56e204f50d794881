// The compiled-in pictures: present, readable by Qt, and of the sizes the windows expect.
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

namespace {

// The fixture's SetUpTestSuite runs once, before the first test of the suite, so every ":/" path
// below is registered before any test reads it.
class ResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { resources::initResources(); }
};

// Only the first image a file holds is read, so for ":/app.ico" the result is its first entry (16
// by 16 in the table below). A file that is missing or unreadable gives a null image.
QImage load(const QString& name) {
    QImageReader reader(name);
    return reader.read();
}

// An ASSERT inside the loop returns from the whole test, so the first picture that fails to load
// hides any failures in the rows after it. Size mismatches only record a failure and let the loop
// go on.
TEST_F(ResourcesTest, EveryPictureLoadsAtItsSize) {
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {":/app.ico", {16, 16}},  // first image of the icon
        {":/app_48.png", {48, 48}},
        {":/floating.png", {48, 48}},
        {":/pointer_pen.png", {32, 32}},
        {":/pointer_arrow.png", {32, 32}},
        {":/title_strip.bmp", {780, 24}},
        {":/menu_icons.png", {656, 15}},
        {":/btn_min_0.png", {19, 19}},
        {":/btn_min_1.png", {19, 19}},
        {":/btn_min_2.png", {19, 19}},
        {":/btn_close_0.png", {19, 19}},
        {":/btn_close_1.png", {19, 19}},
        {":/welcome.jpg", {515, 388}},
        {":/feedback_banner.gif", {328, 80}},
        {":/savechanges_bg.png", {424, 326}},
        {":/savechanges_icon.png", {16, 16}},
        {":/savechanges_banner.png", {394, 70}},
        {":/about_banner.bmp", {388, 82}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = load(QString::fromLatin1(c.name));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), c.size);
    }
    // Each menu button has two pictures whose names are built from the menu name, for example
    // ":/btn_file_0.png" at 8 by 10 and ":/btn_file_1.png" at 11 by 12.
    for (const char* menu : {"file", "edit", "functions", "tools", "settings"}) {
        SCOPED_TRACE(menu);
        EXPECT_EQ(load(QStringLiteral(":/btn_%1_0.png").arg(QLatin1String(menu))).size(),
                  QSize(8, 10));
        EXPECT_EQ(load(QStringLiteral(":/btn_%1_1.png").arg(QLatin1String(menu))).size(),
                  QSize(11, 12));
    }
    // There are three buttons with three states each, so nine pictures such as ":/btn_save_2.png"
    // must all be 65 by 27.
    for (const char* button : {"save", "discard", "return"})
        for (int state = 0; state < 3; ++state) {
            const QString name =
                QStringLiteral(":/btn_%1_%2.png").arg(QLatin1String(button)).arg(state);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(load(name).size(), QSize(65, 27));
        }
}

// Both BMPs must be plain 24-bit files with a 54-byte header and rows stored bottom-up.
TEST_F(ResourcesTest, BitmapsAreUncompressed24BitBottomUp) {
    // The expected length is 54 header bytes plus width times height times 3, with no row padding.
    // For the strip, 780 times 3 is 2340 bytes per row, a multiple of 4, and 2340 times 24 plus 54
    // gives 56214. For the banner, 388 times 3 is 1164, also a multiple of 4.
    const struct {
        const char* name;
        int width, height;
        qint64 bytes;
    } cases[] = {
        {":/title_strip.bmp", 780, 24, 56214},
        {":/about_banner.bmp", 388, 82, 54 + 388 * 82 * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(QString::fromLatin1(c.name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        ASSERT_EQ(b.size(), c.bytes);
        const auto* d = reinterpret_cast<const uchar*>(b.constData());
        EXPECT_EQ(b.left(2), QByteArray("BM"));
        // The size field at offset 2 must equal the whole file length that was actually read.
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 2), quint32(c.bytes));
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 10), 54u);  // pixels right after the header
        // A value of 40 at offset 14 is the size of the plain info header that follows the 14-byte
        // file header.
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 14), 40u);
        EXPECT_EQ(qFromLittleEndian<qint32>(d + 18), c.width);
        EXPECT_EQ(qFromLittleEndian<qint32>(d + 22), c.height);  // positive: bottom-up
        // Offset 28 holds bits per pixel.
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 28), 24);
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 30), 0u);  // uncompressed
    }
    // The strip is lit from above: a flipped file would show its dark edge at the top.
    const QImage strip = load(QStringLiteral(":/title_strip.bmp"));
    // QImage puts the top row at y 0 whatever the storage order, so row 1 must be lighter than row
    // 22 if the file's bottom-up rows were written the right way round.
    EXPECT_GT(qGray(strip.pixel(400, 1)), qGray(strip.pixel(400, 22)));
}

// The icon must hold six square images with alpha. The four listed sides must appear, and a set
// size of 6 means no side occurs twice; the other two sides are not pinned.
TEST_F(ResourcesTest, IconHoldsSixSizes) {
    QImageReader reader(QStringLiteral(":/app.ico"));
    ASSERT_EQ(reader.imageCount(), 6);
    QSet<int> sides;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << "image " << i;
        EXPECT_EQ(img.width(), img.height());
        EXPECT_TRUE(img.hasAlphaChannel());
        sides.insert(img.width());
    }
    for (int side : {16, 24, 32, 48}) EXPECT_TRUE(sides.contains(side)) << side;
    EXPECT_EQ(sides.size(), 6);
}

TEST_F(ResourcesTest, FeedbackBannerAnimatesNineFrames) {
    QImageReader reader(QStringLiteral(":/feedback_banner.gif"));
    ASSERT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 9);
    QList<QImage> frames;
    // Frames are read until the reader returns a null image, so this count is checked on its own,
    // apart from imageCount().
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) frames << frame;
    ASSERT_EQ(frames.size(), 9);
    for (int i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].size(), QSize(328, 80)) << "frame " << i;
        // Each frame is compared with the next one, and the last with the first through the
        // modulo. Equal frames that are not neighbours pass.
        EXPECT_NE(frames[i], frames[(i + 1) % frames.size()]) << "frame " << i << " repeats";
    }
}

// A pointer's picture must start exactly at its hot spot: the tip pixel drawn, nothing
// above or to the left of it.
TEST_F(ResourcesTest, PointerTipsSitOnTheirHotSpots) {
    const struct {
        const char* name;
        QPoint hotSpot;
    } cases[] = {{":/pointer_pen.png", {5, 4}}, {":/pointer_arrow.png", {8, 6}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Converting to ARGB32 lets qAlpha see real alpha whatever format the PNG decoded to.
        const QImage img = load(QString::fromLatin1(c.name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(32, 32));
        // The tip pixel must be nearly opaque, at alpha 200 or more out of 255.
        EXPECT_GE(qAlpha(img.pixel(c.hotSpot)), 200);
        int stray = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                stray += (x < c.hotSpot.x() || y < c.hotSpot.y()) && qAlpha(img.pixel(x, y)) > 0;
        EXPECT_EQ(stray, 0) << "pixels drawn above or left of the hot spot";
    }
}

TEST_F(ResourcesTest, MenuStripHasAPictureInEveryCell) {
    const QImage strip =
        load(QStringLiteral(":/menu_icons.png")).convertToFormat(QImage::Format_ARGB32);
    // There are 41 cells of 16 pixels each, which gives the 656 width the first test expects.
    ASSERT_EQ(strip.size(), QSize(41 * 16, 15));
    for (int cell = 0; cell < 41; ++cell) {
        int drawn = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) drawn += qAlpha(strip.pixel(cell * 16 + x, y)) > 128;
        EXPECT_GE(drawn, 20) << "icon " << cell << " is (nearly) empty";
    }
}

}  // namespace
