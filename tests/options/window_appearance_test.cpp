// The main window's and the editor's colours, the editor's scroll bars and border.
#include <QPlainTextEdit>
#include <QScrollBar>

#include "options/background_colour_window.h"
#include "options/interface_colour_window.h"
#include "support/editor_fixture.h"
#include "support/modal_driver.h"
#include "widgets/colour_picker.h"
#include "widgets/edit_box_modes.h"
#include "widgets/transparent_label.h"

namespace {

using testing_support::whenOpen;

class WindowAppearanceTest : public testing_support::EditorTest {
protected:
    // Opens the colour window of W from its menu item, picks the colours in
    // order inside its modal loop and closes it.
    template <class W>
    void pickIn(const char* caption, QList<formats::Colour> colours) {
        bool opened = false;
        // The handler is registered before choose(), because the colour window is modal and
        // choose() returns only after the handler has closed it.
        whenOpen<W>([&](W* w) {
            opened = true;
            EXPECT_EQ(w->parentWidget(), nullptr);
            EXPECT_TRUE(w->isModal());
            EXPECT_EQ(w->windowTitle(), QStringLiteral("背景颜色选择"));
            auto* picker =
                w->template findChild<widgets::ColourPicker*>(QStringLiteral("颜色选择器1"));
            EXPECT_EQ(picker->colour(), 0x80E000u);  // whatever is in force
            // The colours are picked in order, so only the last one should take effect. The first
            // pick, 0x123456, shows that an earlier pick is overridden.
            for (formats::Colour c : colours) picker->pick(c);
            w->close();
        });
        choose(caption);
        EXPECT_TRUE(opened);
    }
};

// The title and clock labels turn white only when the interface colour is exactly 0x000000. A
// colour one unit away in either of the tested bytes keeps them black.
TEST_F(WindowAppearanceTest, InterfaceColourTurnsLabelsWhiteOnlyOnPureBlack) {
    struct Case {
        const char* name;
        formats::Colour colour;
        QColor labels;
    } const cases[] = {
        {"black", 0x000000, Qt::white},
        {"one unit of red off black", 0x000001, Qt::black},
        {"one unit of blue off black", 0x010000, Qt::black},
        {"green", 0x80E000, Qt::black},
        {"white", 0xFFFFFF, Qt::black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickIn<InterfaceColourWindow>("界面颜色", {0x123456, c.colour});
        EXPECT_EQ(window->backgroundColour(), c.colour);
        EXPECT_EQ(window->titleLabel->textColour(), c.labels);
        EXPECT_EQ(window->clockLabel->textColour(), c.labels);
        const QImage shown = window->grab().toImage();
        // At (400, 630) the main window shows the picked colour itself.
        EXPECT_EQ(shown.pixelColor(400, 630), formats::toQColor(c.colour));
    }
}

// The background colour window sets both the editor's base and text colours to the last pick,
// black here. The main window keeps its own sky colour.
TEST_F(WindowAppearanceTest, BackgroundColourIsTheEditorsAndBlackIsTaken) {
    pickIn<BackgroundColourWindow>("背景颜色", {0x00FF00, 0x000000});
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(editor()->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(window->backgroundColour(), formats::colourOf(38, 176, 242));
    const QImage shown = editor()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.rect().center()), QColor(Qt::black));
}

// In the scroll bar mode, bit 1 means a horizontal bar and bit 2 a vertical bar, so mode 3 shows
// both. A change that leaves the document at 1000 bytes resets the mode to 2.
TEST_F(WindowAppearanceTest, ScrollBarModesLastUntilAThousandByteChange) {
    const char* items[] = {"无滚动条", "横向", "纵向", "横向及纵向"};
    // Five hundred copies of one Chinese character, each two bytes in GBK, give exactly the 1000
    // bytes this test depends on.
    const QString longText(500, u'中');  // 1000 bytes
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        setDocument("short");
        choose(items[mode]);
        EXPECT_EQ(widgets::scrollBarMode(editor()), mode);
        EXPECT_EQ(editor()->horizontalScrollBarPolicy(),
                  mode & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(editor()->verticalScrollBarPolicy(),
                  mode & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // A horizontal bar means lines run on instead of wrapping.
        EXPECT_EQ(editor()->lineWrapMode(),
                  mode & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        // A short change keeps the mode; one that leaves 1000 bytes sets vertical.
        editor()->insertPlainText(QStringLiteral("x"));
        EXPECT_EQ(widgets::scrollBarMode(editor()), mode);
        // Loading the 1000-byte document switches to vertical only, mode 2, and turns wrapping
        // back on.
        setDocument(formats::gbk::encode(longText));
        EXPECT_EQ(widgets::scrollBarMode(editor()), 2);
        EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Chosen on a long document, the mode stays until the next change.
        choose(items[mode]);
        EXPECT_EQ(widgets::scrollBarMode(editor()), mode);
        // A one-character change to the long document brings mode 2 back, overriding the mode
        // chosen just before.
        editor()->insertPlainText(QStringLiteral("y"));
        EXPECT_EQ(widgets::scrollBarMode(editor()), 2);
    }
}

// Each of the six border styles must give the editor its listed frame width and a 40 by 40
// top-left corner unlike every earlier style. Choosing the same style again must redraw the same
// pixels.
TEST_F(WindowAppearanceTest, EachBorderStyleDrawsItsOwnFrame) {
    const char* items[] = {"无边框", "凹入式", "凸出式", "浅凹入式", "单框式", "单线边框式"};
    const int widths[] = {0, 2, 2, 1, 2, 1};
    // Before any choice is made the border style is 1, the sunken style.
    EXPECT_EQ(widgets::borderStyle(editor()), 1);  // sunken at start
    QList<QImage> frames;
    for (int style = 0; style < 6; ++style) {
        SCOPED_TRACE(items[style]);
        choose(items[style]);
        EXPECT_EQ(widgets::borderStyle(editor()), style);
        EXPECT_EQ(editor()->frameWidth(), widths[style]);
        const QImage shown = editor()->grab().toImage().copy(0, 0, 40, 40);
        for (const QImage& other : frames) EXPECT_NE(shown, other);
        frames << shown;
        // Chosen again, nothing changes.
        choose(items[style]);
        EXPECT_EQ(editor()->grab().toImage().copy(0, 0, 40, 40), shown);
    }
}

}  // namespace
