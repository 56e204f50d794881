#include "app/add_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace app::document {

void addText(QPlainTextEdit* editor, const QString& text) {
    if (!editor || text.isEmpty()) return;
    QTextCursor cursor = editor->textCursor();
    cursor.insertText(text);
    editor->setTextCursor(cursor);
}

}  // namespace app::document
