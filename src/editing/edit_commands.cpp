// The "编辑" menu's commands on the document editor, and its pop-up from the
// editor's right button.
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "app/document_commands.h"
#include "app/document_text.h"
#include "app/main_window.h"
#include "editing/find_text.h"
#include "platform/key_press.h"
#include "platform/platform.h"

// Both coordinates are ignored; the menu pops up at the system cursor position.
void MainWindow::onEditorRightButtonDown(int, int) {
    editMenu->popup(platform::sys().cursorPosition());
}

void MainWindow::onSelectAllMenuItem() {
    documentEditor->selectAll();
    documentEditor->setFocus();
}

// Copies first, while the selection still exists, then removes it with a simulated Delete key
// press.
void MainWindow::onCutMenuItem() {
    documentEditor->copy();
    platform::sys().pressKey(platform::kVirtualKeyDelete);
}

void MainWindow::onCopyMenuItem() {
    documentEditor->copy();
}

void MainWindow::onPasteMenuItem() {
    documentEditor->paste();
}

void MainWindow::onFontMenuItem() {
    // A cancelled dialog chose nothing: the editor keeps its font and colour.
    if (!fontDialog.show(this)) return;
    platform::applyFontChoice(documentEditor, fontDialog.choice);
}

void MainWindow::onClearMenuItem() {
    // When promptSaveIfModified returns false the document stays as it was; otherwise it is
    // emptied.
    if (!app::promptSaveIfModified()) return;
    app::document::setBytes(documentEditor, {});
}

void MainWindow::onFindMenuItem() {
    const std::optional<QString> answer = platform::dialogs().inputBox(
        QStringLiteral("请输入欲查找的文本"), QStringLiteral("查找文本"), editing::lastFindText());
    if (!answer) return;
    // The answer is remembered before the search, so it is offered again even when it is not
    // found.
    editing::rememberFindText(*answer);

    const QString text = app::document::text(documentEditor);
    const qsizetype at = editing::findInText(text, *answer);
    if (at < 0) {
        platform::dialogs().messageBox(QStringLiteral("没有找到指定文件"), platform::mb::kOk, {});
        return;
    }
    // Focus first, then a cursor anchored at the match start and moved with KeepAnchor to its end,
    // leaving the match selected; an empty answer leaves only the caret at 0.
    documentEditor->setFocus();
    QTextCursor cursor(documentEditor->document());
    cursor.setPosition(int(at));
    cursor.setPosition(int(at + answer->size()), QTextCursor::KeepAnchor);
    documentEditor->setTextCursor(cursor);
}
