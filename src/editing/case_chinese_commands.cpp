// "字体转换": letter case of the selection, Simplified / Traditional Chinese of
// the whole document.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "app/document_text.h"
#include "app/main_window.h"
#include "editing/case_conversion.h"
#include "editing/chinese_conversion.h"

namespace {

// Replaces the selected text with convert(selected text), line by line so that
// every line keeps its own ending; the same text stays selected.
void convertSelection(QPlainTextEdit* editor, QString (*convert)(QStringView)) {
    // Anchor and position are kept apart from start and end so that the restored selection faces
    // the same way as before.
    const QTextCursor selection = editor->textCursor();
    const int anchor = selection.anchor();
    const int position = selection.position();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    if (start < end) {
        QTextCursor cursor(editor->document());
        // One edit block makes all line replacements a single undo step.
        cursor.beginEditBlock();
        for (QTextBlock block = editor->document()->findBlock(start);
             block.isValid() && block.position() < end; block = block.next()) {
            const int from = std::max(start, block.position());
            // block.length() counts the block separator, so minus 1 stops before it and no line
            // ending reaches convert.
            const int to = std::min(end, block.position() + block.length() - 1);
            // An empty line, or a selection that ends at a line's start, leaves nothing to convert
            // here.
            if (from >= to) continue;
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            const QString selected = cursor.selectedText();
            const QString converted = convert(selected);
            // Unchanged lines are not rewritten, so they add nothing to the edit.
            if (converted != selected) cursor.insertText(converted);
        }
        cursor.endEditBlock();
        QTextCursor restored(editor->document());
        restored.setPosition(anchor);
        restored.setPosition(position, QTextCursor::KeepAnchor);
        editor->setTextCursor(restored);
    }
    // Focus returns to the editor even when nothing was selected.
    editor->setFocus();
}

}  // namespace

void MainWindow::onLowerToUpperMenuItem() {
    convertSelection(documentEditor, editing::lowerToUpper);
}

void MainWindow::onUpperToLowerMenuItem() {
    convertSelection(documentEditor, editing::upperToLower);
}

void MainWindow::onSimplifiedToTraditionalMenuItem() {
    // Converts and replaces the whole document text, whatever is selected.
    app::document::replaceText(documentEditor,
                               editing::toTraditionalChinese(app::document::text(documentEditor)));
}

void MainWindow::onTraditionalToSimplifiedMenuItem() {
    app::document::replaceText(documentEditor,
                               editing::toSimplifiedChinese(app::document::text(documentEditor)));
}
