/*
 * Drives the case and Chinese script commands through the editor window's menu, by label, and
 * checks the GBK bytes the document holds afterwards. Case commands act on the selection only,
 * keep it selected and return focus to the editor. The Chinese conversions rewrite the whole
 * document and leave focus where it was. Each test starts from a focused window rather than a
 * focused editor, so the focus checks show what the command itself did.
 */
#include <QTextBlock>

#include "support/editor_fixture.h"

namespace {

class ConversionCommandsTest : public testing_support::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal failure in the fixture's setup leaves no window to focus.
        if (HasFatalFailure()) return;
        // Focus goes to the window, not the editor, so a test can tell whether a command moved
        // focus into the editor.
        window->setFocus();
    }
};

TEST_F(ConversionCommandsTest, CaseOfTheSelectionOnly) {
    setDocument("12abc中文xyz34 end");
    // Positions count characters, so 2 to 10 covers abc中文xyz; the Chinese characters pass through,
    // and the selection stays on the converted text.
    select(2, 10);
    choose("小写转大写");
    EXPECT_EQ(documentBytes(), g("12ABC中文XYZ34 end"));
    EXPECT_EQ(editor()->textCursor().selectedText(), QStringLiteral("ABC中文XYZ"));
    EXPECT_TRUE(editor()->hasFocus());

    setDocument("錒HELLO");
    // 0 to 3 covers 錒, H and E: the two letters are lowered, but 錒 must stay as it is even though
    // one of its GBK bytes lies in the letter range.
    select(0, 3);
    choose("大写转小写");
    EXPECT_EQ(documentBytes(), g("錒heLLO"));
}

TEST_F(ConversionCommandsTest, CaseWithoutSelectionChangesNothing) {
    setDocument("abc");
    // An empty selection at position 1 must neither touch the text nor mark the document modified.
    select(1, 1);
    choose("小写转大写");
    EXPECT_EQ(documentBytes(), QByteArray("abc"));
    EXPECT_FALSE(editor()->document()->isModified());
    EXPECT_TRUE(editor()->hasFocus());
}

TEST_F(ConversionCommandsTest, CaseOverLinesKeepsEachLineEnd) {
    // Three kinds of line end in one document; each must come back exactly as it was written.
    setDocument(QByteArray("ab\ncd\r\nef\rgh"));
    editor()->selectAll();
    choose("小写转大写");
    EXPECT_EQ(documentBytes(), QByteArray("AB\nCD\r\nEF\rGH"));
}

TEST_F(ConversionCommandsTest, ChineseConversionsTakeTheWholeDocument) {
    setDocument(g("汉字\n头发 OK\r\n"));
    // The one-character selection is ignored: the whole document, including the line after the
    // break, is converted.
    select(0, 1);
    choose("简体转繁体");
    EXPECT_EQ(documentBytes(), g("漢字\n頭髮 OK\r\n"));
    // Unlike the case commands, these leave focus off the editor.
    EXPECT_FALSE(editor()->hasFocus());

    // Converting back restores the original bytes, so the round trip loses nothing for these
    // characters.
    choose("繁体转简体");
    EXPECT_EQ(documentBytes(), g("汉字\n头发 OK\r\n"));

    setDocument("");
    choose("简体转繁体");
    EXPECT_TRUE(documentBytes().isEmpty());
}

TEST_F(ConversionCommandsTest, WholeDocumentConversionsKeepPastedSeparatorsInTheirLine) {
    // A pasted line separator or no-break space is a character of its line, not a line
    // break or a blank: converting must not move the later lines' endings.
    setDocument(QByteArray("ab\ncd\ref"));
    QTextCursor cursor(editor()->document());
    // The cursor sits after a, so the inserted characters land inside the first line.
    cursor.setPosition(1);
    cursor.insertText(QStringLiteral("\u2028\u00A0汉"));
    for (const char* command : {"简体转繁体", "简体转火星"}) {
        choose(command);
        // Still three blocks: U+2028 must not become a paragraph break during conversion.
        EXPECT_EQ(editor()->document()->blockCount(), 3) << command;
        EXPECT_EQ(editor()->document()->firstBlock().text().mid(1, 2),
                  QStringLiteral("\u2028\u00A0"))
            << command;
        // The last seven bytes, including both line ends, must be untouched.
        EXPECT_EQ(documentBytes().right(7), QByteArray("b\ncd\ref")) << command;
    }
}

}  // namespace
