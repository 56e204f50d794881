/*
 * Checks the emoticon palette window opened from the main window's 字符表情 menu item. kExpected gives
 * each label number with the GBK bytes of its caption. The tests require that a left press on a
 * label inserts exactly those bytes at the editor's caret as one undoable step, and that labels 1
 * to 81 sit on the first page and the rest on the second. The palette must be a single modeless
 * child of the main window, laid out so each caption shows whole inside its grid cell. The
 * fixture's open() starts the application if needed and returns the open palette; press() switches
 * to a label's page before clicking it.
 */
#include "editing/emoticon_window.h"

#include <QAction>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <set>

#include "app/document_text.h"
#include "editing/emoticon_table.h"
#include "formats/gbk.h"
#include "support/app_fixture.h"
#include "widgets/separator_bar.h"
#include "widgets/tab_page.h"
#include "widgets/transparent_label.h"

using testing_support::AppTest;

namespace {

// A label number, matched to the widget named 透明标签 followed by the number, and the upper-case hex
// of its caption's GBK encoding, to compare with toHex().toUpper().
struct Expected {
    int label;
    const char* gbkHex;  // the caption's bytes
};

// Every emoticon by its GBK bytes.
const Expected kExpected[] = {
    {1, "3A2D44"},
    {2, "28A3A4A3ADA3AD292F202E"},
    {3, "3A2D50"},
    {4, "3A2D28"},
    {5, "3B2D29"},
    {6, "3A2D4F"},
    {7, "6F5F4F"},
    {8, "405F40"},
    {9, "D2BB20D2BB2B"},
    {10, "A1FA5FA1FA"},
    {11, "5E5F5E"},
    {12, "5C285E6F5E292F"},
    {13, "A9B8285E6F5E29A9BC"},
    {14, "59285E5F5E2959"},
    {15, "CDB95E2D5ECDB9"},
    {16, "3A3A3E5F3C3A3A"},
    {17, "7E3E5F3C7E2B"},
    {18, "235E5F5E23"},
    {19, "5E5F5E6F7E20C5ACC1A6A3A1"},
    {20, "2D5F2DA1A3736F727279A3A1"},
    {21, "6F282D222D296F"},
    {22, "5E2A282D202D292A5E"},
    {23, "2824205F202429"},
    {24, "28A1EE5FA1EE29"},
    {25, "A1D1A96EA1D1A1ACA84F"},
    {26, "A1D1A6E4A1D1"},
    {27, "A1D1A96EA1D1"},
    {28, "28A1D1A3B0A1D129"},
    {29, "28A1D15FA1D1293F"},
    {30, "28A1D1A3EFA1D129"},
    {31, "A1F1A6E4A1F1"},
    {32, "A1F1A96EA1F1"},
    {33, "A1F1A3B0A1F1"},
    {34, "A1F1A88CA1F1"},
    {35, "A873A96EA874"},
    {36, "28A9D0A3DFA9D029"},
    {37, "28A3BEA96EA3BC29"},
    {38, "283E5EA6D85E3C29"},
    {39, "28A1A5A6EAA1A529"},
    {40, "285EA1A35E29792D7E7E"},
    {41, "285E5F5E29A1CFA1F9"},
    {42, "3C28205E2029A3A8A6C8"},
    {43, "2823A846A1E429CDB9"},
    {44, "3C28A8465EA1E4293E"},
    {45, "A6D728A8745FA87329"},
    {46, "28A8D26FA8D2292F2F"},
    {47, "28A1ABA6EAA1AB297E7A5A"},
    {48, "28A9A42EA9A47C7C7C"},
    {49, "28A3A3A3ADA3AD292F202E"},
    {50, "6F28D2BBA3DED2BB2B296F"},
    {51, "A1CC28A9A4C3F3A9A429A1CC"},
    {52, "282F20A1F5205C29"},
    {53, "3C28A846A1F5A1E4292F"},
    {54, "28202320A88C20232029"},
    {55, "6F283EA96E3C296F"},
    {56, "282D2E2D293D33"},
    {57, "2D5F5F5F5F2D22"},
    {58, "282A5E405E2A29"},
    {59, "2E5F2E"},
    {60, "7E5F7E"},
    {61, "282B5F2B293F"},
    {62, "D2BB20D2BB2B"},
    {63, "6F5F6F202E2E2E"},
    {64, "4F5F5F4F22"},
    {65, "3F6F3F7C7C7C"},
    {66, "282B5F2B293F"},
    {67, "7E775F777E202E2E2E"},
    {68, "5E5F5E22"},
    {69, "58A96E58"},
    {70, "6F5F4F3F3F3F"},
    {71, "5EA1F22D"},
    {72, "7E5F7E"},
    {73, "2820A8466FA1E429CDB9"},
    {74, "28A1D15FA1D129A3BF"},
    {75, "28A1A5A6EAA1A5A3A9"},
    {76, "253E5F3C25"},
    {77, "28A1C95FA1C929"},
    {78, "59285E6F5E2959"},
    {79, "28A87333A87429"},
    {80, "2820A1A65F5FA1A62029"},
    {81, "28A873A88CA87429"},
    {82, "A1D8A870A854A854A1FAA1A1"},
    {83, "38A3BC"},
    {84, "A1F0A1F1A1F0A1AA"},
    {85, "A6EEA6EFA9A4D2BBA1A1"},
    {86, "A87BA6EEA9D7D2BBA1A1"},
    {87, "A6EEA9D7A854D2BBA1A1"},
    {88, "A87BA6EEA9D72DD2BB"},
    {89, "2D2D3C2D3C2D3C40"},
    {90, "3CA1F53AA1D4"},
    {91, "28A1A3A1A3296E6E6E"},
    {92, "283D5E205E3D29"},
    {93, "5C28305EA1F35E30292F"},
    {94, "A98E7B5B312E322EA7D92E345D"},
    {95, "A3D36865A3AC"},
    {96, "A7D3A3F96520A7D3A3F9A7A7"},
    {97, "A9C6A9CA61A6B1A3F079"},
    {98, "A874A1EEA872"},
    {99, "A959A8765F2F7EA84B2D"},
    {100, "286969293A"},
    {101, "A870A9A9A9A9A870"},
    {102, "A9E8A1FA"},
    {103, "A3F63170A1E3"},
    {104, "A8D773"},
    {105, "A7DF6FA7DF6F2E2E21"},
    {106, "A6D2A6CA"},
    {107, "A3F7A8AF2E"},
};

class EmoticonPaletteTest : public AppTest {
protected:
    // Used both to open a palette and to bring back one already open; it returns null if none is
    // open after the trigger, and callers ASSERT against that.
    EmoticonWindow* open() {
        if (!window) start();
        window->menuItem(QStringLiteral("字符表情"))->trigger();
        EmoticonWindow* palette = widgets::findOpen<EmoticonWindow>();
        if (palette) {
            // Waiting for exposure makes the later geometry and mouse checks run against a window
            // that is actually shown.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(palette));
        }
        return palette;
    }

    // Shows the label's page and presses the left button on the label.
    void press(EmoticonWindow* palette, int number) {
        widgets::TransparentLabel* label = palette->label(number);
        // A null label stops the press before any event is sent; ASSERT here returns only from
        // this helper.
        ASSERT_TRUE(label);
        // Page 0 holds labels 1 to 81 and page 1 the rest, so the label is on the shown page
        // before it is clicked.
        palette->tabContainer->setCurrentIndex(number <= 81 ? 0 : 1);
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
    }

    // The document as app::document encodes it, in GBK, as the comparisons with kExpected assume.
    QByteArray documentBytes() const { return app::document::bytes(editor()); }
};

TEST_F(EmoticonPaletteTest, EveryLabelAddsExactlyItsCaption) {
    EmoticonWindow* palette = open();
    ASSERT_TRUE(palette);
    // The table and the palette's count must agree, or some label would go untested.
    ASSERT_EQ(std::size(kExpected), size_t(editing::emoticons::kEmoticonCount));
    for (const Expected& row : kExpected) {
        SCOPED_TRACE(row.label);
        const QByteArray bytes = QByteArray::fromHex(row.gbkHex);
        // Looked up by object name rather than through label(), so the naming itself is checked.
        auto* label = palette->findChild<widgets::TransparentLabel*>(
            QStringLiteral("透明标签%1").arg(row.label));
        ASSERT_TRUE(label);
        EXPECT_TRUE(palette->page(row.label <= 81 ? 0 : 1)->isAncestorOf(label));
        EXPECT_EQ(formats::gbk::encode(label->caption()).toHex().toUpper(), QByteArray(row.gbkHex));
        EXPECT_EQ(label->accessibleName(), label->caption());

        // Each press starts from an empty document, so the bytes afterwards are this label's
        // alone.
        app::document::setBytes(editor(), {});
        press(palette, row.label);
        EXPECT_EQ(documentBytes().toHex().toUpper(), QByteArray(row.gbkHex));
        EXPECT_EQ(editor()->toPlainText(), formats::gbk::decode(bytes));
        // Inserting must mark the document modified, as typing would.
        EXPECT_TRUE(editor()->document()->isModified());
    }
    // Each label is on the page listed and in no other place.
    EXPECT_EQ(palette->page(0)->findChildren<widgets::TransparentLabel*>().size(), 81);
    EXPECT_EQ(palette->page(1)->findChildren<widgets::TransparentLabel*>().size(), 26);
}

TEST_F(EmoticonPaletteTest, CaptionsOutsideCommonUnicodeKeepTheirBytes) {
    EmoticonWindow* palette = open();
    ASSERT_TRUE(palette);
    // A9 8E, and the look-alike Cyrillic, Greek and full-width letters.
    EXPECT_EQ(palette->label(94)->caption(), QString::fromUtf8("\u2FF4{[1.2.\u0437.4]"));
    EXPECT_EQ(palette->label(97)->caption(), QString::fromUtf8("┢┦a\u03A1\uFF50y"));
    for (int number : {82, 85, 86, 87})
        EXPECT_TRUE(palette->label(number)->caption().endsWith(u'\u3000'));
    EXPECT_EQ(palette->label(64)->caption(), QStringLiteral("O__O\""));
    EXPECT_EQ(palette->label(21)->caption(), QStringLiteral("o(-\"-)o"));
}

TEST_F(EmoticonPaletteTest, ThreeCaptionsOccurTwice) {
    EmoticonWindow* palette = open();
    ASSERT_TRUE(palette);
    std::set<QString> distinct;
    for (int n = 1; n <= editing::emoticons::kEmoticonCount; ++n)
        distinct.insert(palette->label(n)->caption());
    // There are 107 labels but only 104 distinct captions, because three pairs share one.
    EXPECT_EQ(distinct.size(), 104u);
    // Each pair must also insert identical bytes, not just look alike.
    for (auto [a, b] : {std::pair{9, 62}, std::pair{60, 72}, std::pair{61, 66}}) {
        app::document::setBytes(editor(), {});
        press(palette, a);
        const QByteArray first = documentBytes();
        app::document::setBytes(editor(), {});
        press(palette, b);
        EXPECT_EQ(documentBytes(), first) << a << " " << b;
    }
}

TEST_F(EmoticonPaletteTest, PressesAddAtTheCaretLikeTyping) {
    EmoticonWindow* palette = open();
    ASSERT_TRUE(palette);
    // Two presses append twice, each at the caret the one before left.
    press(palette, 1);
    press(palette, 1);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral(":-D:-D"));

    // At the caret, in place of a selection; one undo step each; the palette keeps its page.
    app::document::setBytes(editor(), "ab\r\ncd");
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(1);
    editor()->setTextCursor(cursor);
    press(palette, 82);
    // Label 82's caption is six characters, inserted after a; the stored CRLF shows as a single
    // break.
    EXPECT_EQ(editor()->toPlainText(), QString::fromUtf8("a∝╬══→\u3000b\ncd"));
    // The caret ends right after the inserted caption.
    EXPECT_EQ(editor()->textCursor().position(), 1 + 6);
    cursor = editor()->textCursor();
    cursor.setPosition(2 + 6);
    // Positions 8 to 10 cover the paragraph break and c, so pressing label 100 replaces them and
    // joins the two lines.
    cursor.setPosition(4 + 6, QTextCursor::KeepAnchor);  // "\nc"
    editor()->setTextCursor(cursor);
    press(palette, 100);
    EXPECT_EQ(editor()->toPlainText(), QString::fromUtf8("a∝╬══→\u3000b(ii):d"));
    EXPECT_EQ(palette->tabContainer->currentIndex(), 1);
    // The first undo removes label 100's insertion and brings back the CRLF; the second removes
    // label 82's caption and restores the original bytes.
    editor()->undo();
    EXPECT_EQ(app::document::bytes(editor()),
              formats::gbk::encode(QString::fromUtf8("a∝╬══→\u3000b\r\ncd")));
    editor()->undo();
    EXPECT_EQ(app::document::bytes(editor()), QByteArray("ab\r\ncd"));
}

TEST_F(EmoticonPaletteTest, OnlyTheButtonGoingDownAdds) {
    EmoticonWindow* palette = open();
    ASSERT_TRUE(palette);
    widgets::TransparentLabel* from = palette->label(1);
    widgets::TransparentLabel* to = palette->label(11);
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    // The caption appears on the press itself, before any release.
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral(":-D"));
    QTest::mouseMove(to, to->rect().center());
    // Releasing over another label must not insert that label's caption.
    QTest::mouseRelease(to, Qt::LeftButton, {}, to->rect().center());
    // The right button adds nothing either; nor does switching pages.
    QTest::mouseClick(to, Qt::RightButton, {}, to->rect().center());
    palette->tabContainer->setCurrentIndex(1);
    palette->tabContainer->setCurrentIndex(0);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral(":-D"));
}

TEST_F(EmoticonPaletteTest, OpensModelessOwnedByTheMainWindowOnce) {
    EmoticonWindow* palette = open();
    ASSERT_TRUE(palette);
    // Owned by the main window, which is why the window's children are searched for it later.
    EXPECT_EQ(palette->parentWidget(), window);
    EXPECT_FALSE(palette->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("字符表情"));
    EXPECT_EQ(palette->size(), QSize(576, 304));
    EXPECT_EQ(palette->tabContainer->objectName(), QStringLiteral("高级选择夹1"));
    EXPECT_EQ(palette->tabContainer->geometry(), QRect(0, 0, 576, 304));
    ASSERT_EQ(palette->tabContainer->count(), 2);
    EXPECT_EQ(palette->tabContainer->tabText(0), QStringLiteral("心情"));
    EXPECT_EQ(palette->tabContainer->tabText(1), QStringLiteral("组合"));
    EXPECT_EQ(palette->tabContainer->tabBar()->font().pixelSize(), 12);

    // Choosing it again brings the open one up on the page it shows.
    palette->tabContainer->setCurrentIndex(1);
    // Minimised while showing page 1, then chosen from the menu again.
    palette->showMinimized();
    EXPECT_EQ(open(), palette);
    EXPECT_FALSE(palette->isMinimized());
    EXPECT_EQ(palette->tabContainer->currentIndex(), 1);
    // Still one palette: reopening must not create a second.
    EXPECT_EQ(window->findChildren<EmoticonWindow*>().size(), 1);

    // The editor stays usable meanwhile; closing touches nothing.
    app::document::setBytes(editor(), "x");
    // A key event whose text is 中, to show the editor still takes input while the palette is open;
    // it adds two GBK bytes to x.
    QTest::sendKeyEvent(QTest::Click, editor(), Qt::Key_unknown, QStringLiteral("中"), {});
    const QByteArray before = documentBytes();
    EXPECT_EQ(before.size(), 3);
    palette->close();
    // close() only schedules deletion; flushing DeferredDelete events lets findOpen see that the
    // palette is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(widgets::findOpen<EmoticonWindow>(), nullptr);
    EXPECT_EQ(documentBytes(), before);
    EmoticonWindow* again = open();
    ASSERT_TRUE(again);
    // A palette opened after closing starts on the first page again.
    EXPECT_EQ(again->tabContainer->currentIndex(), 0);
}

TEST_F(EmoticonPaletteTest, GridsAndCaptionsAreFullyShown) {
    EmoticonWindow* palette = open();
    ASSERT_TRUE(palette);
    for (int p = 0; p < editing::emoticons::kPageCount; ++p) {
        palette->tabContainer->setCurrentIndex(p);
        // Processing events lets the page lay out before its visible area is measured.
        QCoreApplication::processEvents();
        const QRect shown = palette->page(p)->visibleArea();
        const auto bars = palette->page(p)->findChildren<widgets::SeparatorBar*>();
        // 16 separator bars on the first page and 9 on the second, each either a 2 × 288 vertical
        // bar or a 584 × 2 horizontal one.
        EXPECT_EQ(bars.size(), p == 0 ? 16 : 9);
        for (const widgets::SeparatorBar* bar : bars)
            EXPECT_TRUE(bar->width() == 2 ? bar->height() == 288 : bar->size() == QSize(584, 2))
                << bar->objectName().toStdString();
        // The grid starts below the page captions.
        EXPECT_LE(shown.top(), 24);
        EXPECT_GE(shown.bottom(), 300);
    }
    for (int n = 1; n <= editing::emoticons::kEmoticonCount; ++n) {
        SCOPED_TRACE(n);
        const editing::emoticons::Emoticon* e = editing::emoticons::emoticon(n);
        ASSERT_TRUE(e);
        const widgets::TransparentLabel* label = palette->label(n);
        // The cell that the emoticon table gives this emoticon's page, row and column.
        const QRect cell = editing::emoticons::cellRect(e->page, e->row, e->column);
        ASSERT_FALSE(cell.isEmpty());
        // Its cell, no further than the bars beside it.
        EXPECT_TRUE(cell.contains(label->geometry().center()));
        // The label may reach 2 pixels past its cell on either side, over the bars, but no
        // further.
        EXPECT_TRUE(cell.adjusted(-2, 0, 2, 0).contains(label->geometry()));
        // The caption's drawn extent, its text width by its line height, centred in the label as
        // Qt::AlignCenter places it.
        const QRect text =
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                QSize(label->fontMetrics().horizontalAdvance(label->caption()),
                                      label->fontMetrics().height()),
                                label->geometry());
        // A caption wider or taller than its label would be clipped.
        EXPECT_TRUE(label->geometry().contains(text));
        EXPECT_TRUE(palette->page(e->page)->visibleArea().contains(text));
    }
    // Each page's first label starts at (2, 24); label 82, the first on the second page, is 86 ×
    // 48 against 54 × 24 for label 1.
    EXPECT_EQ(palette->label(1)->geometry(), QRect(2, 24, 54, 24));
    EXPECT_EQ(palette->label(82)->geometry(), QRect(2, 24, 86, 48));
}

}  // namespace
