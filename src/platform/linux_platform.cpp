#include "platform/linux_platform.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <QScreen>
#include <QUrl>

#include "platform/file_filter.h"
#include "platform/key_press.h"
#include "platform/linux_mp3_service.h"
#include "platform/visual_style.h"

namespace platform {

int LinuxDialogs::messageBox(const QString& text, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (style & 0xF0) {
        case mb::kIconError: box.setIcon(QMessageBox::Critical); break;
        case mb::kIconQuestion: box.setIcon(QMessageBox::Question); break;
        case mb::kIconWarning: box.setIcon(QMessageBox::Warning); break;
        case mb::kIconInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* cancel = nullptr;
    QAbstractButton* ok = nullptr;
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
    if (pressed && pressed == yes) return mb::kResultYes;
    if (pressed && pressed == no) return mb::kResultNo;
    if (pressed && pressed == ok) return mb::kResultOk;
    return mb::kResultCancel;
}

std::optional<QString> LinuxDialogs::inputBox(const QString& prompt, const QString& title,
                                              const QString& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

bool LinuxDialogs::showFileDialog(FileDialogRequest& request, QWidget* owner) {
    QFileDialog dialog(owner, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultExtension.isEmpty()) dialog.setDefaultSuffix(request.defaultExtension);
    // The initial folder may name a file (the last one opened): start in its folder.
    QString folder = request.initialFolder;
    if (!folder.isEmpty()) {
        QFileInfo info(folder);
        if (info.isDir()) {
            dialog.setDirectory(folder);
        } else {
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    } else if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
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
    return printer.printerState() != QPrinter::Error;
}

std::optional<QByteArray> LinuxFiles::readFile(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool LinuxFiles::writeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool LinuxFiles::fileExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

QString LinuxSystem::programDirectory() { return QCoreApplication::applicationDirPath(); }

QString LinuxSystem::executableName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QDateTime LinuxSystem::now() { return QDateTime::currentDateTime(); }

QPoint LinuxSystem::cursorPosition() { return QCursor::pos(); }

QSize LinuxSystem::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void LinuxSystem::pressKey(int virtualKey) { sendKeyToFocusWidget(virtualKey); }

void LinuxSystem::endProgram(int exitCode) {
    // Every running event loop returns, so programEntry ends and the clean-up
    // routine runs as the application object goes.
    QCoreApplication::exit(exitCode);
}

bool LinuxShell::openAddress(const QString& address) {
    const QUrl url = addressToUrl(address);
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

void LinuxAppearance::setVisualStyle(int style) {
    style_ = style;
    applyVisualStyle(style);
}

void installLinuxPlatform() {
    static LinuxDialogs dialogs;
    static LinuxFiles files;
    static LinuxSystem system;
    static LinuxShell shell;
    static LinuxAppearance appearance;
    install({&dialogs, &files, &system, &shell, &appearance});
    static LinuxMp3Service mp3;
    installMp3Service(&mp3);
}

}  // namespace platform
