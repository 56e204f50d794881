// "简体转火星" / "火星转简体": the whole document through the two character tables.
#include <QPlainTextEdit>

#include "app/document_text.h"
#include "app/main_window.h"
#include "editing/martian_script.h"

namespace {
// Converts the whole document text in the direction toMartian picks and puts the result back in
// place of the editor's text.
void convertDocument(QPlainTextEdit* editor, bool toMartian) {
    app::document::replaceText(editor,
                               editing::convertMartianText(app::document::text(editor), toMartian));
}
}  // namespace

void MainWindow::onSimplifiedToMartianMenuItem() {
    convertDocument(documentEditor, true);
}

void MainWindow::onMartianToSimplifiedMenuItem() {
    convertDocument(documentEditor, false);
}
