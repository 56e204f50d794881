// The three close commands: a modified document goes through the save-changes
// window first; the main window closes only when nothing is left unsaved.
#include "app/document_commands.h"
#include "app/document_load.h"
#include "app/main_window.h"
#include "app/save_changes_window.h"

namespace {

void closeOnRequest(MainWindow* window) {
    if (app::document::refuseWhileFilling(window->documentEditor)) return;
    if (app::isDocumentModified())
        platform::openWindow<SaveChangesWindow>(nullptr, platform::Modality::Modal);
    if (!app::isDocumentModified()) window->closeWindow();
}

}  // namespace

void MainWindow::onCloseButtonClicked() {
    closeOnRequest(this);
}

void MainWindow::onExitMenuItem() {
    closeOnRequest(this);
}

void MainWindow::onTrayExitMenuItem() {
    closeOnRequest(this);
}
