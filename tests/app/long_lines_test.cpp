// A document holding a line too long to wrap in time: shown unwrapped, its bytes
// untouched, wrapping back once the editor holds no such line, whatever the
// scroll-bar items ask for meanwhile.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>

#include "app/document_load.h"
#include "reader/multi_reader_window.h"
#include "support/editor_fixture.h"
#include "widgets/edit_box_modes.h"

namespace {

using widgets::kLongestWrappedLine;

// The one path both the fake file store and the fake file dialog answer with, so every open in
// these tests reads whatever bytes were last put under it.
const QString kFile = QStringLiteral("/home/u/一行.txt");

// A line of n characters: one unbroken word, or words with spaces and commas
// (where a fill may break the line between slices) and Chinese.
QByteArray lineOf(qsizetype n, bool word) {
    // The mixed piece is six characters with two Chinese ones, so its GBK bytes outnumber its
    // characters; the word piece is one byte per character.
    const QString piece = word ? QStringLiteral("x") : QStringLiteral("ab 中文,");
    QString line;
    while (line.size() < n) line += piece;
    // Pieces are added until the text reaches n characters, then cut back to exactly n: for n = 10
    // the mixed line is "ab 中文,ab 中".
    return formats::gbk::encode(line.left(n));
}

class LongLinesTest : public testing_support::EditorTest {
protected:
    // Tests change sliceBytes and progressDelayMs on the shared load settings; the copy taken when
    // the fixture was built is put back before the base fixture tears down.
    void TearDown() override {
        app::document::loadSettings() = saved_;
        EditorTest::TearDown();
    }

    // "打开&D" on the bytes, until the whole text is in.
    void open(const QByteArray& bytes) {
        fake.files.contents.insert(kFile, bytes);
        fake.dialogs.fileDialogAnswers = {kFile};
        // Answers are queued before the menu item runs: the file dialog gives kFile, and a No is
        // ready for a message box the open may show.
        fake.dialogs.messageBoxAnswers = {platform::mb::kResultNo};
        choose("打开&D");
        app::document::waitForFill(editor());
    }

    bool wraps() const { return wraps(editor()); }
    // Only WidgetWidth counts as wrapping; NoWrap or any other mode reads as false. The static
    // form also serves the fill view.
    static bool wraps(const QPlainTextEdit* box) {
        return box->lineWrapMode() == QPlainTextEdit::WidgetWidth;
    }

    const app::document::LoadSettings saved_ = app::document::loadSettings();
};

TEST_F(LongLinesTest, OpenedLongLineIsShownUnwrappedAndSavedUnchanged) {
    // One character past the bound, with no space or comma to break at.
    const QByteArray over = lineOf(kLongestWrappedLine + 1, true);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool wrapped;
    } const cases[] = {
        {"one line at the bound", lineOf(kLongestWrappedLine, true), true},
        {"short lines", QByteArray("a\r\nb\nc\r").repeated(500), true},
        {"one word over the bound", over, false},
        {"a text line over the bound", lineOf(kLongestWrappedLine + 2, false), false},
        {"between short lines, mixed ends", "a\r\n" + over + "\nb\rc\r\n", false},
        {"last, after a line end", "a\r\n" + lineOf(3 * kLongestWrappedLine, false), false},
    };
    // 64-byte slices make every case load in many steps; 1 << 20 loads each case whole. Each case
    // is opened once per slice size.
    for (const qsizetype slice : {qsizetype(64), qsizetype(1) << 20}) {
        app::document::loadSettings().sliceBytes = slice;  // in slices, and whole
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", slices of " << slice);
            open(c.bytes);
            EXPECT_EQ(documentBytes(), c.bytes);
            EXPECT_EQ(wraps(), c.wrapped);
            EXPECT_EQ(widgets::holdsLongLine(editor()), !c.wrapped);
            EXPECT_EQ(widgets::scrollBarMode(editor()), 2);  // the 1000-byte rule still
        }
    }
}

TEST_F(LongLinesTest, ScrollBarItemsWrapOnlyOnceNoLongLineIsLeft) {
    const char* items[] = {"无滚动条", "横向", "纵向", "横向及纵向"};
    // Each pass leaves the long-line document a different way: a new document, clearing, or
    // opening short lines.
    for (const char* leave : {"新建&X", "清空", "a short document"}) {
        SCOPED_TRACE(leave);
        open(lineOf(2 * kLongestWrappedLine, false));
        // While the long line is held, every scroll-bar item keeps wrapping off.
        for (int mode = 0; mode < 4; ++mode) {
            choose(items[mode]);
            EXPECT_EQ(widgets::scrollBarMode(editor()), mode);
            EXPECT_FALSE(wraps()) << mode;
        }
        choose("无滚动条");
        editor()->document()->setModified(false);
        if (QByteArray(leave) == "a short document")
            open("short\r\nlines\r\n");
        else
            choose(leave);
        EXPECT_FALSE(widgets::holdsLongLine(editor()));
        EXPECT_TRUE(wraps());
        for (int mode = 0; mode < 4; ++mode) {
            choose(items[mode]);
            // Once no long line is left, wrapping follows the item: modes 0 and 2 wrap, modes 1
            // and 3 do not (mode 1, 横向, gives 1 & 1 = 1, no wrap).
            EXPECT_EQ(wraps(), !(mode & 1)) << mode;
        }
    }
}

TEST_F(LongLinesTest, EditsThatMakeOrEndALongLineTurnWrappingOffAndOn) {
    setDocument("first\r\nsecond");
    ASSERT_TRUE(wraps());
    QApplication::clipboard()->setText(QString::fromLatin1(lineOf(kLongestWrappedLine + 1, true)));
    choose("粘贴");
    EXPECT_FALSE(wraps());
    editor()->undo();
    EXPECT_EQ(documentBytes(), QByteArray("first\r\nsecond"));
    EXPECT_TRUE(wraps());
    choose("粘贴");
    ASSERT_FALSE(wraps());

    // Return in the middle leaves two short lines; the next key joins them again.
    QTextCursor caret(editor()->document());
    // Position 6 is where the second block starts, so the caret lands inside the pasted run.
    // Return there splits it into two lines, each about half the bound.
    caret.setPosition(6 + kLongestWrappedLine / 2);
    editor()->setTextCursor(caret);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(wraps());
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_FALSE(wraps());

    // One character typed takes a line over the bound, one deleted brings it back.
    setDocument(lineOf(kLongestWrappedLine, true) + "\r\nshort");
    ASSERT_TRUE(wraps());
    editor()->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor(), Qt::Key_A);
    EXPECT_FALSE(wraps());
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_TRUE(wraps());

    // Two long lines: deleting one leaves the wrapping off.
    const QByteArray two =
        lineOf(kLongestWrappedLine + 1, true) + "\r\n" + lineOf(kLongestWrappedLine + 1, true);
    setDocument(two);
    QTextCursor first(editor()->document());
    // The selection runs from the start to the next block, so the first line and its break go and
    // the second long line is left alone.
    first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    first.removeSelectedText();
    EXPECT_FALSE(wraps());
    EXPECT_EQ(documentBytes(), lineOf(kLongestWrappedLine + 1, true));
}

TEST_F(LongLinesTest, CancelledFillGivesBackTheWrappingOfThePreviousDocument) {
    // Small slices and no progress delay keep the fill running long enough to be seen and
    // cancelled part way.
    app::document::loadSettings().sliceBytes = 64;
    app::document::loadSettings().progressDelayMs = 0;
    struct Case {
        const char* name;
        QByteArray previous, opened;
    } const cases[] = {
        {"long line kept", lineOf(kLongestWrappedLine + 1, true),
         QByteArray("a\r\n").repeated(20000)},
        {"short lines kept", "a\r\nb", "c\r\n" + lineOf(4 * kLongestWrappedLine, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDocument(c.previous);
        const bool wrapped = wraps();
        fake.files.contents.insert(kFile, c.opened);
        fake.dialogs.fileDialogAnswers = {kFile};
        choose("打开&D");
        ASSERT_TRUE(app::document::isFilling(editor()));
        // Until the new text's own wrapping shows.
        testing_support::waitForOpenToShow(editor());
        QPlainTextEdit* view = testing_support::fillView(editor());
        // The loop waits until the fill view's wrapping differs from the previous document's, or
        // the fill ends; the assert after it needs the fill still running, so Escape cancels
        // mid-fill.
        while (app::document::isFilling(editor()) && wraps(view) == wrapped)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_TRUE(app::document::isFilling(editor()));
        EXPECT_EQ(wraps(), wrapped);  // the editor's own stays as it was
        QTest::keyClick(editor(), Qt::Key_Escape);
        EXPECT_EQ(documentBytes(), c.previous);
        EXPECT_EQ(wraps(), wrapped);
        // Edits of the document given back are followed again.
        editor()->moveCursor(QTextCursor::End);
        // "a\r\nb" wrapped: the y's make its last line bound + 1. A previous long line of bound +
        // 1 loses one character to Backspace and reaches the bound, which wraps again.
        if (wrapped) {
            editor()->insertPlainText(QString(kLongestWrappedLine, u'y'));
            EXPECT_FALSE(wraps());
        } else {
            QTest::keyClick(editor(), Qt::Key_Backspace);
            EXPECT_TRUE(wraps());
        }
    }
}

TEST_F(LongLinesTest, ReaderPaneShowsALongLineUnwrapped) {
    window->menuItem(QStringLiteral("多面阅读"))->trigger();
    auto* reader = widgets::findOpen<MultiReaderWindow>();
    ASSERT_TRUE(reader);
    const QByteArray longLine = "a\r\n" + lineOf(2 * kLongestWrappedLine, false);
    for (const qsizetype slice : {qsizetype(64), qsizetype(1) << 20}) {
        app::document::loadSettings().sliceBytes = slice;
        // Long, short, then long again, so pane 3 is seen switching both ways; its vertical scroll
        // bar stays on in every case.
        for (const QByteArray& bytes : {longLine, QByteArray("short\r\n"), longLine}) {
            fake.files.contents.insert(kFile, bytes);
            fake.dialogs.fileDialogAnswers = {kFile};
            reader->menuItem(QStringLiteral("打开第三面"))->trigger();
            app::document::waitForFill(reader->pane(3));
            EXPECT_EQ(app::document::bytes(reader->pane(3)), bytes);
            EXPECT_EQ(reader->pane(3)->lineWrapMode(),
                      bytes == longLine ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            EXPECT_EQ(reader->pane(3)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
    }
}

}  // namespace
