/*
 * Drives the colour picker through real mouse clicks and key presses, and checks both the colour
 * it holds and the colourChanged signals it emits. A QSignalSpy records those signals. The fixture
 * shows a 224×112 picker set to 0x0000E080. emitted() turns the spy's recorded calls into a list
 * of colours, so whole sequences can be compared. The chooser tests queue a handler with whenModal
 * before the click that opens the QColorDialog, because that dialog blocks until it is closed.
 */
#include "widgets/colour_picker.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

#include "support/modal_driver.h"

using formats::Colour;
using testing_support::whenModal;
using widgets::ColourPicker;

namespace {

// A Colour keeps red in the low byte, green in the next and blue above that: colourOf(128, 224, 0)
// is 0x80 | 0xE0 << 8 = 0x0000E080.
TEST(ColourTest, RedIsTheLowByte) {
    EXPECT_EQ(formats::colourOf(128, 224, 0), 0x0000E080u);
    EXPECT_EQ(formats::toQColor(0x0000E080), QColor(128, 224, 0));
    EXPECT_EQ(formats::toQColor(0x00FF0000), QColor(0, 0, 255));
    // Alpha is not part of a colour; bits above the blue byte are ignored.
    EXPECT_EQ(formats::toColour(QColor(1, 2, 3, 4)), 0x00030201u);
    EXPECT_EQ(formats::toQColor(0xFF010203), QColor(3, 2, 1));
}

class ColourPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        picker.resize(224, 112);
        picker.setColour(0x0000E080);
        picker.show();
        // Clicks sent before the window is exposed could miss the widget, so setup stops here if
        // it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    }
    // Drops any whenModal handler that was queued but never used by a dialog, so it cannot fire in
    // a later test.
    void TearDown() override { testing_support::cancelPendingActions(); }

    QList<Colour> emitted() const {
        QList<Colour> out;
        for (const QList<QVariant>& call : spy) out << call.at(0).value<Colour>();
        return out;
    }

    ColourPicker picker;
    // Declared after picker because members are built in declaration order, so the spy connects to
    // a widget that already exists.
    QSignalSpy spy{&picker, &ColourPicker::colourChanged};
};

TEST_F(ColourPickerTest, ClickOnAReadyColourPicksIt) {
    ASSERT_EQ(picker.readyCount(), 32);
    for (int i : {0, 9, 31}) {
        const QRect cell = picker.readyRect(i);
        ASSERT_TRUE(picker.rect().contains(cell));
        QTest::mouseClick(&picker, Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(picker.colour(), picker.readyColour(i));
    }
    // Every click is a pick, also of the colour already in force; the program's
    // own setColour is not.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.readyRect(31).center());
    picker.setColour(0x123456);
    EXPECT_EQ(emitted(), (QList<Colour>{picker.readyColour(0), picker.readyColour(9),
                                        picker.readyColour(31), picker.readyColour(31)}));
    // The right button picks nothing.
    QTest::mouseClick(&picker, Qt::RightButton, {}, picker.readyRect(1).center());
    EXPECT_EQ(picker.colour(), 0x123456u);
    EXPECT_EQ(spy.size(), 4);
}

TEST_F(ColourPickerTest, ReadyColoursFitTheUnitWithoutOverlap) {
    for (QSize size : {QSize(224, 112), QSize(160, 64), QSize(160, 48)}) {
        SCOPED_TRACE(size.height());
        picker.resize(size);
        // The picker shows 32 ready colours from a height of 80 pixels up, and 16 below that: the
        // 112-high size gets 32, while 64 and 48 get 16.
        EXPECT_EQ(picker.readyCount(), size.height() >= 80 ? 32 : 16);
        EXPECT_TRUE(picker.rect().contains(picker.swatchRect()));
        for (int i = 0; i < picker.readyCount(); ++i) {
            const QRect cell = picker.readyRect(i);
            EXPECT_GE(cell.width(), 10);
            EXPECT_TRUE(picker.rect().contains(cell));
            EXPECT_FALSE(cell.intersects(picker.swatchRect()));
            for (int j = i + 1; j < picker.readyCount(); ++j)
                EXPECT_FALSE(cell.intersects(picker.readyRect(j))) << i << " " << j;
        }
        // Index readyCount() is one past the last cell, and readyRect gives a null rectangle for
        // it.
        EXPECT_TRUE(picker.readyRect(picker.readyCount()).isNull());
    }
}

TEST_F(ColourPickerTest, ChooserPicksLiveAndCancelGoesBack) {
    QList<Colour> seenInside;
    whenModal<QColorDialog>([&](QColorDialog* chooser) {
        EXPECT_EQ(chooser->currentColor(), QColor(128, 224, 0));
        chooser->setCurrentColor(QColor(255, 0, 0));
        chooser->setCurrentColor(QColor(0, 0, 255));
        seenInside = emitted();
        chooser->reject();
    });
    QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.swatchRect().center());
    // Both colours are emitted while the dialog is still open, in the order they were set; red
    // QColor(255, 0, 0) is 0x0000FF in this byte layout.
    EXPECT_EQ(seenInside, (QList<Colour>{0x0000FF, 0xFF0000}));
    // Rejecting emits once more, with the colour held before the chooser opened, and the picker
    // keeps that colour.
    EXPECT_EQ(emitted(), (QList<Colour>{0x0000FF, 0xFF0000, 0x00E080}));
    EXPECT_EQ(picker.colour(), 0x0000E080u);
}

TEST_F(ColourPickerTest, ChooserConfirmedKeepsTheLastColour) {
    picker.setFocus();
    whenModal<QColorDialog>([](QColorDialog* chooser) {
        chooser->setCurrentColor(QColor(10, 20, 30));
        chooser->accept();
    });
    // Space on the focused picker opens the chooser. With one setCurrentColor before accept,
    // exactly one signal is recorded, carrying that colour.
    QTest::keyClick(&picker, Qt::Key_Space);
    EXPECT_EQ(picker.colour(), formats::colourOf(10, 20, 30));
    EXPECT_EQ(emitted(), (QList<Colour>{formats::colourOf(10, 20, 30)}));
}

}  // namespace
