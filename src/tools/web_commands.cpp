// "编辑" items on the selection (open it as an address, search for it) and the
// "工具" items that open the navigation and search windows.
#include <QPlainTextEdit>

#include "app/document_text.h"
#include "app/main_window.h"
#include "platform/platform.h"
#include "tools/navigator_window.h"
#include "tools/web_addresses.h"
#include "tools/web_search_window.h"
#include "widgets/form_window.h"

namespace {

// Hands the address made of the selection to the default handler and gives the
// editor the focus back; does nothing when nothing is selected.
void openForSelection(QPlainTextEdit* editor, QString (*address)(const QString& selected)) {
    if (!editor->textCursor().hasSelection()) return;
    platform::shell().openAddress(address(app::document::selectedText(editor)));
    editor->setFocus();
}

QString asIs(const QString& selected) {
    return selected;
}
QString webSearch(const QString& selected) {
    return tools::searchAddress(tools::Search::Web, selected);
}
QString dictionarySearch(const QString& selected) {
    return tools::searchAddress(tools::Search::Dictionary, selected);
}

}  // namespace

void MainWindow::onOpenUrlMenuItem() {
    openForSelection(documentEditor, asIs);
}
void MainWindow::onSearchRelatedInfoMenuItem() {
    openForSelection(documentEditor, webSearch);
}
void MainWindow::onSearchWordMeaningMenuItem() {
    openForSelection(documentEditor, dictionarySearch);
}

void MainWindow::onOnlineNavigationMenuItem() {
    widgets::openWindow<NavigatorWindow>(this, widgets::Modality::Modeless);
}

void MainWindow::onOnlineSearchMenuItem() {
    widgets::openWindow<WebSearchWindow>(this, widgets::Modality::Modeless);
}
