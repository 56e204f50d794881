#include "app/document_commands.h"

#include <QPlainTextEdit>

#include "app/document_text.h"
#include "app/main_window.h"
#include "app/program_info.h"
#include "platform/platform.h"

bool isDocumentModified() {
    const MainWindow* window = MainWindow::instance();
    return window && window->documentEditor->document()->isModified();
}

int promptSaveIfModified() {
    if (!isDocumentModified()) return 0;
    const int answer = platform::dialogs().messageBox(
        QStringLiteral("文件已经被修改，是否保存？"),
        platform::mb::kYesNoCancel | platform::mb::kIconQuestion, kProgramVersionText);
    if (answer == platform::mb::kResultCancel) return 1;
    if (answer == platform::mb::kResultYes) {
        MainWindow* window = MainWindow::instance();
        window->fileDialog.settings.title = QStringLiteral("保存");
        window->fileDialog.settings.kind = platform::FileDialogKind::Save;
        if (window->fileDialog.show(window))
            platform::files().writeFile(window->fileDialog.fileName(),
                                        document::bytes(window->documentEditor));
    }
    return 0;
}
