// The close commands and the window manager's close: a modified document goes
// through the save-changes window first; the main window closes only when
// nothing is left unsaved.
#include "app/document_commands.h"
#include "app/document_load.h"
#include "app/main_window.h"
#include "app/save_changes_window.h"

bool MainWindow::mayClose() {
    if (app::document::refuseWhileFilling(documentEditor)) return false;
    if (app::isDocumentModified())
        widgets::openWindow<SaveChangesWindow>(nullptr, widgets::Modality::Modal);
    return !app::isDocumentModified();
}

void MainWindow::onCloseButtonClicked() {
    if (mayClose()) closeWindow();
}

void MainWindow::onExitMenuItem() {
    if (mayClose()) closeWindow();
}

void MainWindow::onTrayExitMenuItem() {
    if (mayClose()) closeWindow();
}
