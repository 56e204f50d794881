/*
 * Checks the drawing board by the image picture() returns and by the records drawnTexts() keeps of
 * each drawText call. The fixture sets up a 200×100 board with a white background and clears it,
 * so each fixture test starts from a blank picture. A new background colour only reaches the
 * picture through clear(). Pixel counts are taken over rectangles with inkPixels and pixelsNear,
 * so placement is checked without depending on exact glyph shapes.
 */
#include "widgets/drawing_board.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "support/qstring_printer.h"
#include "support/screen_checks.h"

namespace {

using testing_support::inkPixels;
using testing_support::pixelsNear;

class DrawingBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.setGeometry(0, 0, 200, 100);
        board.setBackgroundColour(Qt::white);
        board.clear();
    }
    widgets::DrawingBoard board;
};

TEST_F(DrawingBoardTest, TextGoesAtItsTopLeftCornerInItsColour) {
    board.setTextColour(QColor(0, 0, 255));
    board.setFontFace(QStringLiteral("Arial"));
    board.setFontSize(18);
    board.setFontBold(true);
    board.drawText(100, 40, QStringLiteral("88"));

    const QImage picture = board.picture();
    EXPECT_EQ(picture.size(), QSize(200, 100));
    // 18 points are 24 pixels: the digits lie right of and below the point.
    EXPECT_GT(inkPixels(picture, QRect(100, 40, 40, 30), QColor(0, 0, 255)), 20);
    // Nothing lies left of x = 100 or above y = 40, so the point given is the text's top-left
    // corner, not its baseline.
    EXPECT_EQ(inkPixels(picture, QRect(0, 0, 100, 100), QColor(0, 0, 255)), 0);
    EXPECT_EQ(inkPixels(picture, QRect(0, 0, 200, 40), QColor(0, 0, 255)), 0);

    ASSERT_EQ(board.drawnTexts().size(), 1);
    const auto& drawn = board.drawnTexts().front();
    EXPECT_EQ(drawn.topLeft, QPoint(100, 40));
    EXPECT_EQ(drawn.text, QStringLiteral("88"));
    EXPECT_EQ(drawn.colour, QColor(0, 0, 255));
    EXPECT_FALSE(drawn.background.has_value());
    EXPECT_EQ(drawn.font.face, QStringLiteral("Arial"));
    EXPECT_EQ(drawn.font.size, 18);
    // Bold is recorded as the integer 1, the same field the font record uses for italic and angle.
    EXPECT_EQ(drawn.font.bold, 1);
}

TEST_F(DrawingBoardTest, TextBackgroundFillsTheTextCellOrNothing) {
    const QColor cyan(0, 255, 255);
    board.setTextBackground(cyan);
    board.drawText(10, 10, QStringLiteral("12"));
    board.setTextBackground(std::nullopt);
    board.drawText(110, 10, QStringLiteral("12"));

    const QImage picture = board.picture();
    // The expected cell uses the default face at the default 9 points, which is 12 pixels at the
    // same 4/3 ratio as 18 points to 24 pixels.
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QRect cell(10, 10, metrics.horizontalAdvance(QStringLiteral("12")), metrics.height());
    // More than half the cell must be cyan rather than all of it, since the glyphs cover part of
    // it. The top-left pixel must be exactly cyan.
    EXPECT_GT(pixelsNear(picture, cell, cyan), cell.width() * cell.height() / 2);
    EXPECT_EQ(picture.pixelColor(cell.topLeft()), cyan);
    // The same text 100 pixels to the right, drawn after the background was cleared with nullopt,
    // leaves no cyan at all.
    EXPECT_EQ(pixelsNear(picture, cell.translated(100, 0), cyan), 0);
    EXPECT_EQ(board.drawnTexts()[0].background, std::optional<QColor>(cyan));
}

TEST_F(DrawingBoardTest, FontFieldsChangeOneByOne) {
    EXPECT_EQ(board.textFont().face, QStringLiteral("宋体"));
    EXPECT_EQ(board.textFont().size, 9);
    board.setFontSize(60);
    board.setFontBold(true);
    board.setFontFace(QStringLiteral("Arial"));
    board.setFontBold(false);
    // Each setter changes only its own field: the final setFontBold(false) undoes bold but keeps
    // the face and size set earlier.
    const FontRecord font = board.textFont();
    EXPECT_EQ(font.face, QStringLiteral("Arial"));
    EXPECT_EQ(font.size, 60);
    EXPECT_EQ(font.bold, 0);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(font.angle, 0);
}

TEST_F(DrawingBoardTest, ClearForgetsTextsAndPaintsTheBackground) {
    board.drawText(0, 0, QStringLiteral("字"));
    board.setBackgroundColour(QColor(10, 20, 30));
    board.clear();
    EXPECT_TRUE(board.drawnTexts().isEmpty());
    const QImage picture = board.picture();
    // All 200 × 100 pixels are the new colour, so the earlier text has been painted over as well.
    EXPECT_EQ(pixelsNear(picture, picture.rect(), QColor(10, 20, 30)), 200 * 100);
}

// This board has a parent window that is shown and exposed, unlike the fixture's board, so real
// repaints happen.
TEST(DrawingBoard, KeepsItsPictureWhenCoveredAndUncovered) {
    QWidget window;
    window.resize(300, 200);
    auto* shown = new widgets::DrawingBoard(&window);
    shown->setGeometry(0, 0, 200, 100);
    shown->clear();
    shown->setTextColour(Qt::red);
    shown->drawText(20, 20, QStringLiteral("保留"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage drawn = shown->picture();
    EXPECT_GT(inkPixels(drawn, drawn.rect(), Qt::red), 10);

    // Covered by a sibling, then uncovered; and hidden, then shown again.
    QWidget cover(&window);
    cover.setAutoFillBackground(true);
    cover.setGeometry(0, 0, 300, 200);
    cover.show();
    cover.hide();
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The grab on screen after being covered and shown again must match the picture captured
    // before, pixel for pixel, in RGB32.
    EXPECT_EQ(shown->grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);
    EXPECT_EQ(shown->drawnTexts().size(), 1);
}

TEST_F(DrawingBoardTest, AResizedBoardKeepsWhatWasDrawn) {
    board.setTextColour(Qt::black);
    board.drawText(0, 0, QStringLiteral("WW"));
    const QImage before = board.picture();
    board.resize(300, 150);
    const QImage after = board.picture();
    EXPECT_EQ(after.size(), QSize(300, 150));
    // The top-left 200×100 of the larger picture equals the old picture, and the new area is
    // background white, as checked at (250, 120).
    EXPECT_EQ(after.copy(before.rect()), before);
    EXPECT_EQ(after.pixelColor(250, 120), QColor(Qt::white));
}

}  // namespace
