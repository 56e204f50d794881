/*
 * Inserts text at the editor's caret through a copy of its cursor, so any selection is replaced.
 */
#include "app/add_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/document_load.h"

namespace app::document {

void addText(QPlainTextEdit* editor, const QString& text) {
    // While a fill is running, its refusal notice shows over the editor and the text is dropped.
    if (!editor || text.isEmpty() || refuseWhileFilling(editor)) return;
    QTextCursor cursor = editor->textCursor();
    cursor.insertText(text);
    editor->setTextCursor(cursor);
}

}  // namespace app::document
