// Message boxes, the input box, the file dialog and printing on Qt's own dialogs.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include "formats/file_filter.h"
#include "platform/linux_platform.h"

namespace platform {

// The style packs two choices: bits 0xF0 pick the icon, bits 0x0F pick the buttons, so a style of
// 0x24 looks up icon 0x20 and button set 0x04.
int showMessageBox(QWidget* owner, const QString& text, int style, const QString& title) {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    switch (style & 0xF0) {
        case mb::kIconError:
            box.setIcon(QMessageBox::Critical);
            break;
        case mb::kIconQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case mb::kIconWarning:
            box.setIcon(QMessageBox::Warning);
            break;
        case mb::kIconInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* cancel = nullptr;
    QAbstractButton* ok = nullptr;
    // Any button code other than the two Yes/No sets gets a single OK button that also answers
    // Escape.
    switch (style & 0x0F) {
        case mb::kYesNoCancel:
            yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
            cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
            break;
        case mb::kYesNo:
            yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
            break;
        default:
            ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
            box.setEscapeButton(ok);
            break;
    }
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    // A box closed without any button recorded leaves pressed null, which falls through to the
    // cancel result.
    if (pressed && pressed == yes) return mb::kResultYes;
    if (pressed && pressed == no) return mb::kResultNo;
    if (pressed && pressed == ok) return mb::kResultOk;
    return mb::kResultCancel;
}

// The active window may be null, in which case the box has no owner.
int LinuxDialogs::messageBox(const QString& text, int style, const QString& title) {
    return showMessageBox(QApplication::activeWindow(), text, style, title);
}

std::optional<QString> LinuxDialogs::inputBox(const QString& prompt, const QString& title,
                                              const QString& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, initial, &ok);
    // Cancelling gives nullopt, so an accepted empty text stays distinct from a cancel.
    if (!ok) return std::nullopt;
    return text;
}

// The request is read for its settings and, only on acceptance, has its fileName replaced by the
// chosen path.
bool LinuxDialogs::showFileDialog(FileDialogRequest& request, QWidget* owner) {
    QFileDialog dialog(owner, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts names that do not exist yet; opening requires an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = formats::qtNameFilters(request.filter);
    // With no filters converted, the dialog keeps its own default filter.
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // "*.bmp" and ".bmp" both complete a bare name with ".bmp".
    QString suffix = request.defaultExtension;
    if (suffix.startsWith(u'*')) suffix.remove(0, 1);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    // The initial folder may name a file (the last one opened): start in its folder.
    QString folder = request.initialFolder;
    // An initial folder wins over fileName; fileName is preselected only when no folder is given.
    if (!folder.isEmpty()) {
        QFileInfo info(folder);
        if (info.isDir()) {
            dialog.setDirectory(folder);
        } else {
            // A path that is not a folder, such as "/home/a/x.txt", opens "/home/a" with "x.txt"
            // selected; a path that does not exist is treated the same way.
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    } else if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    // Only the first selected file is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    request.fileName = dialog.selectedFiles().first();
    return true;
}

bool LinuxDialogs::printText(const QString& text, const QFont& font, QWidget* owner) {
    QPrinter printer;
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.print(&printer);
    // QTextDocument::print reports nothing itself, so the printer's state afterwards decides the
    // result.
    return printer.printerState() != QPrinter::Error;
}

}  // namespace platform
