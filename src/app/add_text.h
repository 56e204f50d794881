#pragma once
// The edit box's add-text operation.

#include <QString>

class QPlainTextEdit;

namespace app::document {

// Puts text at the caret, in place of the selection, as typing it would: the
// document becomes modified, the change is one undo step and the caret ends
// after the text.
void addText(QPlainTextEdit* editor, const QString& text);

}  // namespace app::document
