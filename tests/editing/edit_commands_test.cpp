/*
 * Exercises the main window's edit commands through the editor fixture. The fixture's fakes stand
 * in for dialogs, message boxes, files, key presses and the system cursor. Answers for the fake
 * input boxes, message boxes, and file and font dialogs are queued before a command runs and
 * consumed in order; each dialog shown is recorded so a test can check its text, title, style and
 * initial value. The find tests require that a search match byte offsets mapped back to editor
 * positions. It must never land on half a character or on the '?' written for a character GBK
 * cannot hold.
 */
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "editing/find_text.h"
#include "platform/key_press.h"
#include "support/editor_fixture.h"

namespace {

class EditCommandsTest : public testing_support::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        // Tests that need the window focused move focus away themselves, as SelectAll does.
        editor()->setFocus();
    }

    // Collects every top-level menu now shown, so a test can tell the edit menu from any context
    // menu the editor itself might raise.
    QList<QMenu*> visibleMenus() const {
        QList<QMenu*> menus;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) menus << menu;
        return menus;
    }
};

TEST_F(EditCommandsTest, RightButtonPopsUpTheWholeEditMenuAtTheCursorOnly) {
    setDocument("hello world");
    select(6, 11);
    // The popup position comes from this faked system cursor, not from where the click lands, as
    // the check for (120, 90) below requires.
    fake.system.cursor = {120, 90};
    // Through the window, as the system delivers it: that is what would raise the
    // editor's own context menu.
    const QPoint inWindow = editor()->viewport()->mapTo(window, QPoint(30, 12));
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, inWindow);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, inWindow);

    // A second entry here would mean the editor's own context menu had also opened.
    EXPECT_EQ(visibleMenus(), QList<QMenu*>{window->editMenu});
    EXPECT_EQ(window->editMenu->pos(), QPoint(120, 90));
    // The right click must neither move the caret nor drop the selection.
    EXPECT_EQ(selected(), QStringLiteral("world"));
    window->editMenu->hide();
}

TEST_F(EditCommandsTest, SelectAll) {
    setDocument("第一行\r\nsecond");
    select(2, 2);
    window->setFocus();
    choose("全选");
    // QTextCursor reports a paragraph break as U+2029, so the document's CRLF appears as that one
    // character.
    EXPECT_EQ(selected(), QStringLiteral("第一行\u2029second"));
    EXPECT_TRUE(editor()->hasFocus());

    setDocument("");
    window->setFocus();
    choose("全选");
    // An empty document gives no selection, yet focus still goes to the editor.
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    EXPECT_TRUE(editor()->hasFocus());
}

TEST_F(EditCommandsTest, CutCopiesTheSelectionAndPressesDelete) {
    setDocument("hello 中文 world");
    select(6, 8);
    choose("剪切");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("中文"));
    EXPECT_EQ(text(), QStringLiteral("hello  world"));
    // The deletion comes from a synthesised Delete key press, which the fake records; the text
    // check shows that the selection went.
    EXPECT_EQ(fake.system.pressedKeys, QList<int>{platform::kVirtualKeyDelete});
}

TEST_F(EditCommandsTest, CutWithoutSelectionDeletesTheCharacterAfterTheCaret) {
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    setDocument("ab中c");
    // The caret is before 中, so the character after it is removed; the clipboard, primed with
    // kept, is left alone.
    select(2, 2);
    choose("剪切");
    EXPECT_EQ(text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));

    select(3, 3);  // at the end: nothing to delete
    choose("剪切");
    EXPECT_EQ(text(), QStringLiteral("abc"));
}

TEST_F(EditCommandsTest, CopyAndPasteOverASelection) {
    setDocument("abcd");
    select(1, 3);
    choose("复制");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc"));
    EXPECT_EQ(text(), QStringLiteral("abcd"));

    QApplication::clipboard()->setText(QStringLiteral("汉X"));
    // Pasting replaces the selected ab with the clipboard text, including its non-ASCII character.
    select(0, 2);
    choose("粘贴");
    EXPECT_EQ(text(), QStringLiteral("汉Xcd"));
}

TEST_F(EditCommandsTest, ClearWithoutChangesAsksNothing) {
    window->setCurrentDocumentPath(QStringLiteral("/docs/a.txt"));
    setDocument("text");
    // The document was just set, not edited, so no save question may be asked.
    choose("清空");
    EXPECT_TRUE(text().isEmpty());
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
    EXPECT_FALSE(editor()->document()->isModified());
    // Clearing keeps the document's path.
    EXPECT_EQ(window->currentDocumentPath(), QStringLiteral("/docs/a.txt"));
}

TEST_F(EditCommandsTest, ClearOfAModifiedDocumentAsksFirst) {
    setDocument("text");
    // Typing marks the document modified, which is what makes clearing ask first.
    QTest::keyClicks(editor(), "more ");
    const QString typed = text();

    // Cancel at the save question leaves the typed text in place.
    fake.dialogs.messageBoxAnswers = {platform::mb::kResultCancel};
    choose("清空");
    ASSERT_EQ(fake.dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(fake.dialogs.messageBoxes[0].text, QStringLiteral("文件已经被修改，是否保存？"));
    EXPECT_EQ(fake.dialogs.messageBoxes[0].style, 35);
    EXPECT_EQ(fake.dialogs.messageBoxes[0].title, QStringLiteral("TavelunV2.4"));
    EXPECT_EQ(text(), typed);

    // Yes saves first: the fake file dialog supplies the path, and the typed ASCII text is written
    // there as Latin-1 bytes before the editor is cleared.
    fake.dialogs.messageBoxAnswers = {platform::mb::kResultYes};
    fake.dialogs.fileDialogAnswers = {QStringLiteral("/docs/saved.txt")};
    choose("清空");
    EXPECT_EQ(fake.files.contents.value(QStringLiteral("/docs/saved.txt")), typed.toLatin1());
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1);
    EXPECT_EQ(fake.dialogs.fileDialogs[0].title, QStringLiteral("保存"));
    EXPECT_EQ(fake.dialogs.fileDialogs[0].kind, platform::FileDialogKind::Save);
    EXPECT_TRUE(text().isEmpty());
    // After saving and clearing, nothing is left to save.
    EXPECT_FALSE(editor()->document()->isModified());
}

TEST_F(EditCommandsTest, FontSetsFaceSizeStyleAndTextColour) {
    // With no font answer queued, the fake dialog reports cancel, and neither the font nor the
    // colour may change.
    const QFont before = editor()->font();
    const QColor colourBefore = editor()->palette().color(QPalette::Text);
    choose("字体");  // cancelled
    EXPECT_EQ(editor()->font(), before);
    EXPECT_EQ(editor()->palette().color(QPalette::Text), colourBefore);

    platform::FontChoice chosen;
    chosen.font.face = QStringLiteral("黑体");
    chosen.font.size = 12;
    chosen.font.bold = 1;
    chosen.font.underline = 1;
    chosen.colour = qRgb(200, 0, 0);
    // Bold and underline are given as 1; italic and strike-out keep their defaults, which the
    // checks below expect to be false.
    fake.dialogs.fontDialogAnswers = {chosen};
    choose("字体");
    const QFont font = editor()->font();
    EXPECT_EQ(font.family(), QStringLiteral("黑体"));
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    EXPECT_EQ(editor()->palette().color(QPalette::Text), QColor(200, 0, 0));
    // Only the text colour changes; the background stays white.
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(Qt::white));

    // The dialog opens again on what was chosen last.
    choose("字体");
    // Three dialogs were shown: the cancelled one, the accepted one and this one. The first opened
    // on the default face at size 9, the third on the choice just made.
    ASSERT_EQ(fake.dialogs.fontDialogs.size(), 3);
    EXPECT_EQ(fake.dialogs.fontDialogs[0].font.face, QStringLiteral("宋体"));
    EXPECT_EQ(fake.dialogs.fontDialogs[0].font.size, 9);
    EXPECT_EQ(fake.dialogs.fontDialogs[2].font.size, 12);
    EXPECT_EQ(fake.dialogs.fontDialogs[2].colour, qRgb(200, 0, 0));
}

TEST_F(EditCommandsTest, FindSelectsTheFirstOccurrenceFromTheStart) {
    setDocument("第一行 abc\r\n中文 abc 中文\n形");
    // Three answers for the three searches below, consumed in order.
    fake.dialogs.inputBoxAnswers = {QStringLiteral("中文"), QStringLiteral("中文"),
                                    QStringLiteral("形")};
    choose("查找");
    EXPECT_EQ(fake.dialogs.inputPrompts.value(0), QStringLiteral("请输入欲查找的文本"));
    EXPECT_EQ(fake.dialogs.inputTitles.value(0), QStringLiteral("查找文本"));
    EXPECT_EQ(fake.dialogs.inputInitialTexts.value(0), QString());
    // 第一行 abc is 7 characters and the CRLF is one paragraph break, so 中文 starts at position 8.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 8);
    EXPECT_EQ(selected(), QStringLiteral("中文"));
    EXPECT_EQ(editing::lastFindText(), QStringLiteral("中文"));

    // Each search starts from the top, not after the current match, and the input box offers the
    // last text searched for.
    select(0, 0);
    choose("查找");  // the same, first occurrence again
    EXPECT_EQ(editor()->textCursor().selectionStart(), 8);
    EXPECT_EQ(fake.dialogs.inputInitialTexts.value(1), QStringLiteral("中文"));

    // Byte offsets of a later line map to the editor's positions.
    choose("查找");
    // In bytes, 形 starts at 26: 12 for the first line with its CRLF, 13 for 中文 abc 中文 and 1 for
    // the LF. In characters it is 8 + 9 + 1 = 18.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 18);
    EXPECT_EQ(selected(), QStringLiteral("形"));
    EXPECT_TRUE(editor()->hasFocus());
    // A search that finds its text shows no message box.
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

TEST_F(EditCommandsTest, FindNeverSelectsHalfCharacters) {
    setDocument("中文形");  // D6 D0 CE C4 D0 CE: D0 CE first appears across 中文
    fake.dialogs.inputBoxAnswers = {QStringLiteral("形")};
    choose("查找");
    // The real match starts at byte 4, which maps to character position 2.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 2);
    EXPECT_EQ(selected(), QStringLiteral("形"));
}

TEST_F(EditCommandsTest, FindReportsAbsentTextAndCancelDoesNothing) {
    setDocument("ABC");
    select(1, 2);
    // abc is absent from ABC, so the search must tell case apart; the nullopt answer stands for
    // Cancel on the second search.
    fake.dialogs.inputBoxAnswers = {QStringLiteral("abc"), std::nullopt};
    choose("查找");
    ASSERT_EQ(fake.dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(fake.dialogs.messageBoxes[0].text, QStringLiteral("没有找到指定文件"));
    EXPECT_EQ(fake.dialogs.messageBoxes[0].style, 0);
    // A failed search keeps the existing selection.
    EXPECT_EQ(selected(), QStringLiteral("B"));

    choose("查找");  // cancelled
    // Even a failed search is remembered and offered the next time.
    EXPECT_EQ(fake.dialogs.inputInitialTexts.value(1), QStringLiteral("abc"));
    EXPECT_EQ(fake.dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(selected(), QStringLiteral("B"));
    // Cancelling does not clear the remembered text.
    EXPECT_EQ(editing::lastFindText(), QStringLiteral("abc"));
}

TEST_F(EditCommandsTest, FindMatchesNoCharacterThatGbkCannotHold) {
    // Such characters are written as '?', but they are not question marks, and the
    // selection must never split a surrogate pair.
    setDocument("");
    // 😀 takes positions 0 and 1 as a surrogate pair, so U+00A0 is at 2, 中 at 3, the space at 4 and
    // ? at 6.
    editor()->textCursor().insertText(QStringLiteral("😀\u00A0中 a?b"));
    fake.dialogs.inputBoxAnswers = {QStringLiteral("?"), QStringLiteral("中"), QStringLiteral(" ")};
    choose("查找");
    // Position 6, not 0: the emoji, though written as '?', must not match a real question mark.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 6);
    EXPECT_EQ(selected(), QStringLiteral("?"));
    choose("查找");
    EXPECT_EQ(editor()->textCursor().selectionStart(), 3);
    EXPECT_EQ(selected(), QStringLiteral("中"));
    choose("查找");
    // Position 4, not 2: the no-break space does not match a plain space.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 4);
    EXPECT_EQ(selected(), QStringLiteral(" "));
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

// A search for a character GBK cannot hold finds that character, never the '?' it
// would be written as, and the next search offers it again as typed.
TEST_F(EditCommandsTest, FindSearchesForWhatWasTyped) {
    setDocument("");
    // a is at 0, ? at 1, b at 2 and a space at 3; the emoji takes 4 and 5, then a space at 6 and c
    // at 7.
    editor()->textCursor().insertText(QStringLiteral("a?b 😀 c"));
    select(0, 0);
    fake.dialogs.inputBoxAnswers = {QStringLiteral("😀"), QStringLiteral("😀c"), std::nullopt};
    choose("查找");
    // The emoji itself at 4, not the real ? at 1.
    EXPECT_EQ(editor()->textCursor().selectionStart(), 4);
    EXPECT_EQ(selected(), QStringLiteral("😀"));
    EXPECT_EQ(editing::lastFindText(), QStringLiteral("😀"));
    choose("查找");  // absent: reported, the selection stays
    ASSERT_EQ(fake.dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(fake.dialogs.messageBoxes[0].text, QStringLiteral("没有找到指定文件"));
    EXPECT_EQ(selected(), QStringLiteral("😀"));
    // The absent 😀c is what the next box offers, exactly as typed.
    choose("查找");
    EXPECT_EQ(fake.dialogs.inputInitialTexts.value(2), QStringLiteral("😀c"));
}

}  // namespace
