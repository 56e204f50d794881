/*
 * Tests the per-pane background colour window opened from the reader's colour items.
 * PaneColourTest opens the reader in SetUp. withColourWindow arms a whenOpen callback before
 * choosing the item, since the window is application-modal; the callback runs the test's actions
 * inside the window and then closes it. clickReady clicks the centre of a ready-colour cell and
 * returns that cell's colour, so tests can compare a pane's background with it.
 */
#include "reader/pane_colour_window.h"

#include <QTabWidget>

#include "reader/reader_fixture.h"
#include "support/gbk_bytes.h"
#include "support/modal_driver.h"
#include "widgets/colour_picker.h"
#include "widgets/transparent_label.h"

using namespace testing_support;
using formats::Colour;

namespace {

class PaneColourTest : public ReaderTest {
protected:
    void SetUp() override {
        ReaderTest::SetUp();
        ASSERT_TRUE(open());
    }

    // Chooses pane n's colour item; inside its modal window runs act, then the
    // window is closed through its frame. Returns once it has closed.
    void withColourWindow(int n, std::function<void(PaneColourWindow*)> act) {
        // Confirms the callback actually ran; without it a window that never opened would pass
        // silently.
        bool ran = false;
        whenOpen<PaneColourWindow>([&](PaneColourWindow* w) {
            ran = true;
            act(w);
            w->close();
        });
        choose(QStringLiteral("第%1面设置").arg(u(kNumerals[n - 1])));
        EXPECT_TRUE(ran);
        EXPECT_EQ(widgets::findOpen<PaneColourWindow>(), nullptr);
    }

    // A click on the picker's ready colour i, as the user picks.
    static Colour clickReady(PaneColourWindow* w, int i) {
        // Aims at the centre of cell i, so the click lands on it whatever the cell size.
        QTest::mouseClick(w->picker, Qt::LeftButton, {}, w->picker->readyRect(i).center());
        return w->picker->readyColour(i);
    }
};

TEST_F(PaneColourTest, WindowIsBuiltAsDefined) {
    withColourWindow(3, [&](PaneColourWindow* w) {
        EXPECT_EQ(w->windowTitle(), u("多面阅读背景颜色选择"));
        EXPECT_EQ(w->size(), QSize(221, 182));
        // No parent and application-modal: while open it blocks the reader and the main window.
        EXPECT_EQ(w->parentWidget(), nullptr);
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        EXPECT_EQ(w->paneNumber(), 3);
        struct Label {
            const char* name;
            QRect place;
            const char* caption;
        } const labels[] = {
            {"透明标签1", {0, 8, 232, 24}, "请在此选择多面阅读的背景颜色："},
            {"透明标签2", {8, 144, 232, 32}, "请勿选择与字体颜色相冲的背景颜色！"},
        };
        for (const Label& l : labels) {
            auto* label = w->findChild<widgets::TransparentLabel*>(u(l.name));
            ASSERT_TRUE(label) << l.name;
            EXPECT_EQ(label->geometry(), l.place);
            EXPECT_EQ(label->caption(), u(l.caption));
            EXPECT_EQ(label->accessibleName(), u(l.caption));
            // The whole caption is inside the window.
            EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->caption()),
                      w->width());
        }
        auto* picker = w->findChild<widgets::ColourPicker*>(u("颜色选择器1"));
        ASSERT_EQ(picker, w->picker);
        EXPECT_EQ(picker->geometry(), QRect(0, 32, 224, 112));
        // Red is in the low byte: 0x80 gives red 128 and 0xE0 green 224, with blue 0, as
        // toQColor's result shows.
        EXPECT_EQ(picker->colour(), 0x0000E080u);
        EXPECT_EQ(formats::toQColor(picker->colour()), QColor(128, 224, 0));
    });
    // Opening and closing it picks nothing.
    expectDefault({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

TEST_F(PaneColourTest, EachWindowColoursItsOwnPaneOnly) {
    // Indexed 1 to 10 with slot 0 unused, so pane numbers index it directly.
    QColor expected[11];
    for (int n = 1; n <= 10; ++n) expected[n] = Qt::white;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        withColourWindow(n, [&](PaneColourWindow* w) {
            EXPECT_EQ(w->paneNumber(), n);
            // Pane n takes ready cell 15 + n, cells 16 to 25, and after each window every pane's
            // background is checked against the table.
            expected[n] = formats::toQColor(clickReady(w, 15 + n));
        });
        for (int m = 1; m <= 10; ++m) EXPECT_EQ(background(m), expected[m]) << m;
        EXPECT_EQ(reader->tabContainer->currentIndex(), 0);
    }
    // Picking backgrounds never changes any pane's text colour.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(textColour(n), QColor(Qt::black));
}

TEST_F(PaneColourTest, EveryPickIsAppliedAtOnceAndTheLastStays) {
    fake.files.contents.insert(u("/t.txt"), g("正文"));
    openInto(2, u("/t.txt"));
    // The fourth tab is shown while pane 2 is coloured, and it must stay shown.
    reader->tabContainer->setCurrentIndex(3);
    Colour third = 0;
    withColourWindow(2, [&](PaneColourWindow* w) {
        // Each click applies at once while the window stays open; the colour of the last of cells
        // 2, 10 and 24 remains.
        for (int i : {2, 10, 24}) {
            third = clickReady(w, i);
            EXPECT_EQ(background(2), formats::toQColor(third)) << i;
            EXPECT_TRUE(w->isVisible());
        }
    });
    EXPECT_EQ(background(2), formats::toQColor(third));
    EXPECT_EQ(reader->tabContainer->currentIndex(), 3);

    // Again: the picker starts at its own colour, not the pane's; no pick, no change.
    withColourWindow(2, [](PaneColourWindow* w) { EXPECT_EQ(w->picker->colour(), 0x0000E080u); });
    EXPECT_EQ(background(2), formats::toQColor(third));

    // A font command afterwards keeps the background; text and font stay as they were.
    fake.dialogs.fontDialogAnswers << fontChoice("黑体", 14, true, qRgb(200, 0, 0));
    choose("更改第二面");
    EXPECT_EQ(background(2), formats::toQColor(third));
    EXPECT_EQ(textColour(2), QColor(200, 0, 0));
    EXPECT_EQ(paneBytes(2), g("正文"));
    expectDefault({1, 3, 4, 5, 6, 7, 8, 9, 10});
}

TEST_F(PaneColourTest, BackgroundLikeTheTextIsAccepted) {
    withColourWindow(6, [](PaneColourWindow* w) {
        ASSERT_EQ(w->picker->readyColour(0), 0u);  // black
        clickReady(w, 0);
    });
    // Black on black is not refused: background and text both end up black.
    EXPECT_EQ(background(6), QColor(Qt::black));
    EXPECT_EQ(textColour(6), QColor(Qt::black));
}

}  // namespace
