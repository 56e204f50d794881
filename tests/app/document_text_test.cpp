#include "app/document_text.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <vector>

#include "app/add_text.h"
#include "formats/gbk.h"
#include "support/gbk_bytes.h"

namespace {

using testing_support::hex;

void select(QPlainTextEdit& editor, int anchor, int position) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

TEST(DocumentText, UnchangedDocumentGivesBackItsBytes) {
    const QByteArray files[] = {
        QByteArray(),
        QByteArray("a\r\nb\r\n"),
        QByteArray("a\nb\n\nc"),
        QByteArray("a\rb\r\nc\nd"),
        QByteArray("\r\n\r\n"),
        QByteArray("x\0y\r\n", 5),
        hex("d6d00d0ab9fa0aff80fe51d6"),  // 中 CRLF 国 LF, invalid bytes, lone lead at end
    };
    for (const QByteArray& file : files) {
        QPlainTextEdit editor;
        app::document::setBytes(&editor, file);
        EXPECT_FALSE(editor.document()->isModified());
        EXPECT_EQ(app::document::bytes(&editor).toHex(' '), file.toHex(' '));
    }
}

// A file written on Windows holds the euro as the one byte 0x80: it shows as the
// euro sign, goes back as that byte, and a typed euro is saved the same way.
TEST(DocumentText, WindowsEuroSignShowsAndSavesBack) {
    const QByteArray file = hex("bcdbb8f18035");  // 价格€5
    QPlainTextEdit editor;
    app::document::setBytes(&editor, file);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("价格€5"));
    EXPECT_EQ(app::document::bytes(&editor).toHex(' '), file.toHex(' '));
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("€"));
    EXPECT_EQ(app::document::bytes(&editor).toHex(' '), (file + hex("80")).toHex(' '));
}

TEST(DocumentText, AddedLinesEndInCrLf) {
    QPlainTextEdit editor;
    app::document::setBytes(&editor, QByteArray("a\nb"));
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\nc"));
    EXPECT_EQ(app::document::bytes(&editor), QByteArray("a\nb\r\nc"));
}

TEST(DocumentText, ReplacedTextKeepsEachLinesEnding) {
    QPlainTextEdit editor;
    app::document::setBytes(&editor, QByteArray("ab\ncd\r\nef\rgh"));
    editor.document()->setModified(true);
    app::document::replaceText(&editor, QStringLiteral("AB\nCD\nEF\nGH"));
    EXPECT_EQ(app::document::bytes(&editor), QByteArray("AB\nCD\r\nEF\rGH"));
    EXPECT_TRUE(editor.document()->isModified());
}

// A replacement is one step of the undo history that brings every line's ending
// back with it, and edits after an undo or redo still keep the endings exact.
TEST(DocumentText, ReplacedTextUndoesToItsExactBytes) {
    struct Case {
        const char* name;
        QByteArray before;
        QString replacement;
        QByteArray after;
        QByteArray edited;  // before, its first break made again and a line added
    } const cases[] = {
        {"mixed ends", "ab\ncd\r\nef\rgh\n", QStringLiteral("AB\nCD\nEF\nGH\n"),
         "AB\nCD\r\nEF\rGH\n", "ab\r\ncd\r\nef\rgh\n\r\n"},
        {"empty lines", "\r\r\n\n\rx", QStringLiteral("\n\n\n\nX"), "\r\r\n\n\rX",
         "\r\n\r\n\n\rx\r\n"},
        {"fewer lines", "a\rb\nc", QStringLiteral("A\nB"), "A\rB", "a\r\nb\nc\r\n"},
        {"more lines", "a\rb", QStringLiteral("A\nB\nC"), "A\rB\r\nC", "a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit editor;
        app::document::setBytes(&editor, c.before);
        // A line the user joined keeps its ending on a format of its own.
        QTextCursor cursor(editor.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("\n"));
        cursor.deletePreviousChar();
        ASSERT_EQ(app::document::bytes(&editor), c.before);
        editor.document()->setModified(false);

        app::document::replaceText(&editor, c.replacement);
        EXPECT_EQ(app::document::bytes(&editor), c.after);
        EXPECT_TRUE(editor.document()->isModified());
        editor.undo();
        EXPECT_EQ(app::document::bytes(&editor), c.before);
        EXPECT_FALSE(editor.document()->isModified());
        editor.redo();
        EXPECT_EQ(app::document::bytes(&editor), c.after);
        editor.undo();
        // Breaks added and taken away after the undo: CR LF in, the rest kept.
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_Return);
        QTest::keyClick(&editor, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_Down);
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QTest::keyClick(&editor, Qt::Key_Return);
        EXPECT_EQ(app::document::bytes(&editor), c.edited);
    }
}

TEST(DocumentText, ReplacingWithTheSameTextChangesNothing) {
    QPlainTextEdit editor;
    app::document::setBytes(&editor, QByteArray("ab\ncd"));
    app::document::replaceText(&editor, QStringLiteral("ab\ncd"));
    EXPECT_FALSE(editor.document()->isModified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_EQ(app::document::bytes(&editor), QByteArray("ab\ncd"));
}

}  // namespace

namespace {

TEST(DocumentText, ByteThresholdMatchesTheEncodedLength) {
    QString smileys;
    for (int i = 0; i < 600; ++i) smileys += QStringLiteral("\U0001F600");  // a pair: one '?'
    const QString texts[] = {
        QString(999, u'a'),
        QString(500, u'中'),
        QString(499, u'中') + u'a',
        QString(300, u'中') + QString(400, u'b'),
        smileys,
        QStringLiteral("ab\ncd\ne") + QString(994, u'x'),
    };
    for (const QString& text : texts) {
        QPlainTextEdit editor;
        editor.setPlainText(text);
        const qsizetype size = app::document::bytes(&editor).size();
        for (qsizetype n : {size - 1, size, size + 1}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(app::document::hasAtLeastBytes(&editor, n), size >= n);
        }
    }
}

TEST(DocumentText, ListenersSeeTheLineEndsOfALoadedText) {
    QPlainTextEdit editor;
    editor.document()->setModified(true);
    QByteArray seen;
    int modificationSignals = 0;
    QObject::connect(&editor, &QPlainTextEdit::textChanged,
                     [&] { seen = app::document::bytes(&editor); });
    QObject::connect(&editor, &QPlainTextEdit::modificationChanged,
                     [&](bool on) { modificationSignals += on ? 100 : 1; });
    app::document::setBytes(&editor, QByteArray("a\nb\rc"));
    EXPECT_EQ(seen, QByteArray("a\nb\rc"));
    EXPECT_EQ(modificationSignals, 1);
}

}  // namespace

namespace {

// A user's edit through the keyboard, undone and redone: every line end the edit
// did not touch stays what it was, and the break the edit adds is CR LF.
TEST(DocumentText, EditsUndoAndRedoKeepEachLinesEnding) {
    const QByteArray file("a\r\nb\nc\rd");  // a=0 CRLF=1 b=2 LF=3 c=4 CR=5 d=6
    struct Case {
        const char* name;
        int anchor, position;
        std::function<void(QPlainTextEdit&)> edit;
        QByteArray after;
    } const cases[] = {
        {"Delete after a", 1, 1, [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Delete); },
         "ab\nc\rd"},
        {"Backspace before b", 2, 2,
         [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Backspace); }, "ab\nc\rd"},
        {"Delete after b", 3, 3, [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Delete); },
         "a\r\nbc\rd"},
        {"Return after b", 3, 3, [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Return); },
         "a\r\nb\r\n\nc\rd"},
        {"Return before b", 2, 2, [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Return); },
         "a\r\n\r\nb\nc\rd"},
        {"Return after c", 5, 5, [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Return); },
         "a\r\nb\nc\r\n\rd"},
        {"Return before c", 4, 4, [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Return); },
         "a\r\nb\n\r\nc\rd"},
        {"typed over two breaks", 1, 5, [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_X); },
         "ax\rd"},
        {"typed over the last two", 3, 6, [](QPlainTextEdit& e) { QTest::keyClick(&e, Qt::Key_Y); },
         "a\r\nbyd"},
        {"lines pasted after b", 3, 3,
         [](QPlainTextEdit& e) { e.insertPlainText(QStringLiteral("1\n2")); },
         "a\r\nb1\r\n2\nc\rd"},
        {"lines pasted after c", 5, 5,
         [](QPlainTextEdit& e) { e.insertPlainText(QStringLiteral("1\n2\n")); },
         "a\r\nb\nc1\r\n2\r\n\rd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit editor;
        app::document::setBytes(&editor, file);
        select(editor, c.anchor, c.position);

        c.edit(editor);
        EXPECT_EQ(app::document::bytes(&editor), c.after);
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(app::document::bytes(&editor), file);
        EXPECT_FALSE(editor.document()->isModified());
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(app::document::bytes(&editor), c.after);
        // Once more, now that the document has been through its undo history.
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(app::document::bytes(&editor), file);
    }
}

}  // namespace

namespace {

// Lines brought back by undo are the file's own lines: a later edit that spans
// them in one step (as converting the selection does) keeps their endings.
TEST(DocumentText, OneStepOverLinesBroughtBackByUndoKeepsTheirEndings) {
    QPlainTextEdit editor;
    app::document::setBytes(&editor, QByteArray("ab\ncd\ref"));
    QTextCursor cursor(editor.document());
    cursor.setPosition(1);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    editor.document()->undo();
    ASSERT_EQ(app::document::bytes(&editor), QByteArray("ab\ncd\ref"));

    cursor.beginEditBlock();
    for (int position : {6, 3, 0}) {
        cursor.setPosition(position);
        cursor.insertText(QStringLiteral("_"));
    }
    cursor.endEditBlock();
    EXPECT_EQ(app::document::bytes(&editor), QByteArray("_ab\n_cd\r_ef"));
}

}  // namespace

namespace {

std::string hexOf(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Keys that add or remove breaks next to lines that end otherwise than CR LF: a
// break added is one CR LF at the caret, a break removed takes its own bytes and
// no other, and each key is one undo step that gives back the bytes before it.
TEST(DocumentText, BreakKeysChangeOnlyTheirOwnBreak) {
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    struct Case {
        const char* name;
        QByteArray file;
        int anchor, position;
        std::vector<Key> keys;
        QByteArray after;
    } const cases[] = {
        {"Return on an empty line", "a\n\nb", 2, 2, {{Qt::Key_Return}}, "a\n\r\n\nb"},
        {"Return then Backspace", "a\nb", 2, 2, {{Qt::Key_Return}, {Qt::Key_Backspace}}, "a\nb"},
        {"Return at the end after LF", "a\n", 2, 2, {{Qt::Key_Return}}, "a\n\r\n"},
        {"Enter in an emptied document", "\n\n", 0, 2, {{Qt::Key_Delete}, {Qt::Key_Enter}}, "\r\n"},
        {"Shift+Return is a break", "a\nb", 1, 1, {{Qt::Key_Return, shift}}, "a\r\n\nb"},
        {"Delete on an empty line", "a\r\n\nb", 2, 2, {{Qt::Key_Delete}}, "a\r\nb"},
        {"Backspace after an empty line", "a\n\r\nb", 3, 3, {{Qt::Key_Backspace}}, "a\nb"},
        {"Delete at a line's end", "a\r\nb\nc", 1, 1, {{Qt::Key_Delete}}, "ab\nc"},
        {"typed over lines from a line's start", "a\n\r\nb\rc", 2, 4, {{Qt::Key_X}}, "a\nx\rc"},
        {"Return over lines", "a\rb\nc\r\nd", 1, 5, {{Qt::Key_Return}}, "a\r\n\r\nd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit editor;
        app::document::setBytes(&editor, c.file);
        select(editor, c.anchor, c.position);

        std::vector<QByteArray> states{c.file};
        for (const Key& key : c.keys) {
            QTest::keyClick(&editor, key.key, key.modifiers);
            states.push_back(app::document::bytes(&editor));
        }
        EXPECT_EQ(hexOf(states.back()), hexOf(c.after));
        for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
            QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(hexOf(app::document::bytes(&editor)), hexOf(*state));
        }
        for (auto state = states.begin() + 1; state != states.end(); ++state) {
            QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(hexOf(app::document::bytes(&editor)), hexOf(*state));
        }
    }
}

// Text the program puts in place of a selection (an emoticon) joins the lines the
// selection spans and keeps the breaks on either side as they were.
TEST(DocumentText, AddedTextOverLinesKeepsTheBreaksAround) {
    QPlainTextEdit editor;
    app::document::setBytes(&editor, QByteArray("a\n\r\nb\rc"));
    select(editor, 2, 4);
    app::document::addText(&editor, QStringLiteral("中"));
    EXPECT_EQ(app::document::bytes(&editor),
              QByteArray("a\n") + formats::gbk::encode(u"中") + "\rc");
    editor.document()->undo();
    EXPECT_EQ(app::document::bytes(&editor), QByteArray("a\n\r\nb\rc"));
}

}  // namespace

namespace {

// Endings share a handful of formats however many lines carry them, also after
// edits that put endings right.
TEST(DocumentText, EndingsShareAFewFormats) {
    QByteArray file;
    const char* const ends[] = {"\r\n", "\n", "\r", "\n", "\n"};
    for (int i = 0; i < 3000; ++i) file += QByteArray("line") + ends[i % 5];
    QPlainTextEdit editor;
    app::document::setBytes(&editor, file);
    const qsizetype loaded = editor.document()->allFormats().size();
    select(editor, 0, 0);
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(&editor, Qt::Key_Down);
        QTest::keyClick(&editor, i % 2 ? Qt::Key_Return : Qt::Key_Backspace);
    }
    EXPECT_LE(loaded, 8);
    EXPECT_EQ(editor.document()->allFormats().size(), loaded);
}

}  // namespace
