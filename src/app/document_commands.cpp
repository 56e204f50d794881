// The "文件" menu's commands and the editor's content-changed handler.
#include "app/document_commands.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <optional>

#include "app/document_load.h"
#include "app/document_memory.h"
#include "app/document_text.h"
#include "app/main_window.h"
#include "app/program_info.h"
#include "app/settings_store.h"
#include "platform/platform.h"
#include "widgets/edit_box_modes.h"

namespace {

const QString kHistoryMenu = QStringLiteral("历史记录");
const QString kHistoryItem = QStringLiteral("历史1");

// Scroll bars once a document reaches this many bytes.
constexpr qsizetype kScrollBarBytes = 1000;
constexpr int kVerticalOnly = 2;

MainWindow& mainWindow() {
    return *MainWindow::instance();
}

void reportFileError(const QString& text) {
    platform::dialogs().messageBox(text, platform::mb::kIconError, kProgramVersionText);
}

// A failed write is reported and changes nothing.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    if (platform::files().writeFile(path, bytes)) return true;
    reportFileError(QStringLiteral("无法保存文件：%1\n文档内容未保存。").arg(path));
    return false;
}

bool writeDocumentTo(const QString& path) {
    return writeBytes(path, app::document::bytes(mainWindow().documentEditor));
}

QString readErrorText(platform::ReadError error) {
    switch (error) {
        case platform::ReadError::NotRegular:
            return QStringLiteral("无法打开文件：%1\n它不是普通文件。");
        case platform::ReadError::TooLarge:
            return QStringLiteral("无法打开文件：%1\n文件太大。");
        default:
            return QStringLiteral("无法读取文件：%1");
    }
}

// The save dialog, then a write to the chosen file. True once the text is in a
// file; false when the dialog was cancelled or the file could not be written.
bool saveThroughDialog() {
    MainWindow& w = mainWindow();
    w.fileDialog.settings.title = QStringLiteral("保存");
    w.fileDialog.settings.kind = platform::FileDialogKind::Save;
    if (!w.fileDialog.show(&w)) return false;
    return writeDocumentTo(w.fileDialog.fileName());
}

// Makes the bytes the document, keeping the caret where it was as far as it goes.
void reloadDocument(const QByteArray& bytes) {
    QPlainTextEdit* editor = mainWindow().documentEditor;
    const int caret = editor->textCursor().position();
    app::document::setBytes(editor, bytes);
    QTextCursor cursor(editor->document());
    cursor.setPosition(qMin(caret, editor->document()->characterCount() - 1));
    editor->setTextCursor(cursor);
    editor->setFocus();
}

QString memoryErrorText(const QString& path) {
    return QStringLiteral("无法打开文件：%1\n内存不足以打开这么大的文件。").arg(path);
}

QString changedErrorText(const QString& path) {
    return QStringLiteral("无法读取文件：%1\n文件在读取时一直被改动。").arg(path);
}

// Reads of a file that is written while it is read, before the open gives up.
constexpr int kReadAttempts = 3;

// The lines of a file of `size` bytes, as its first 256 KB has them for its
// size. A shorter file is not looked at: its lines weigh little, and are
// weighed once it is read.
app::document::TextLines estimatedLines(const QString& path, qint64 size) {
    constexpr qsizetype kSample = 256 * 1024;
    if (size <= kSample) return {};
    const std::optional<QByteArray> start = platform::files().readFileStart(path, kSample);
    if (!start || start->isEmpty()) return {};
    return app::document::scaled(app::document::weighLines(*start), start->size(), size);
}

// A text file's whole bytes, or nullopt and in *failure the message that says
// why. A file whose text would not fit in memory is refused before it is read:
// its size and the lines of its first piece tell what it will take, and that
// share is held while it is read; once read, the text is weighed again on its
// lines. A file written while it is read is read again. Runs on the worker of
// the open: touches no widget.
std::optional<QByteArray> readDocumentFile(const QString& path, QString* failure,
                                           app::document::ReadContext& context) {
    namespace doc = app::document;
    platform::Files& files = platform::files();
    for (int attempt = 1;; ++attempt) {
        const std::optional<qint64> size = files.fileSize(path);
        if (size && *size > platform::Files::kMaxReadBytes) {
            *failure = readErrorText(platform::ReadError::TooLarge).arg(path);
            return std::nullopt;
        }
        if (size) {
            context.size = *size;
            std::optional<doc::MemoryReservation> weighed =
                doc::reserveMemory(doc::textMemory(*size, estimatedLines(path, *size)));
            if (!weighed) {
                *failure = memoryErrorText(path);
                return std::nullopt;
            }
            if (!context.holdMemory(std::move(*weighed))) return std::nullopt;
        }
        platform::ReadError error = platform::ReadError::None;
        std::optional<QByteArray> bytes = files.readFile(path, &error, context.progress);
        if (!bytes && error == platform::ReadError::Changed) {
            if (attempt < kReadAttempts) {
                if (!context.startOver()) return std::nullopt;
                continue;
            }
            *failure = changedErrorText(path);
            return std::nullopt;
        }
        if (!bytes) {
            if (error != platform::ReadError::None) *failure = readErrorText(error).arg(path);
            return std::nullopt;  // no error: stopped
        }
        const qint64 read = bytes->size();
        const qint64 text = doc::textMemory(read, doc::weighLines(*bytes));
        std::optional<doc::MemoryReservation> held = context.takeMemory();
        std::optional<doc::MemoryReservation> memory =
            held ? doc::reweighMemory(std::move(*held), text, read) : doc::reserveMemory(text, read);
        if (!memory) {
            *failure = memoryErrorText(path);
            return std::nullopt;
        }
        if (!context.holdMemory(std::move(*memory))) return std::nullopt;
        return bytes;
    }
}

// Makes a file the document, then runs done. A long text fills in the
// background; the scroll bars it will have are set before it arrives, so its
// lines are laid out once.
void loadDocument(const QString& path, std::function<void()> done = {}) {
    app::openDocumentFile(mainWindow().documentEditor, path, std::move(done),
                          [](QPlainTextEdit* view) { widgets::setScrollBarMode(view, kVerticalOnly); });
}

}  // namespace

void app::openDocumentFile(QPlainTextEdit* editor, const QString& path, std::function<void()> done,
                           std::function<void(QPlainTextEdit*)> prepare) {
    app::document::loadFile(
        editor,
        [path](QString* failure, app::document::ReadContext& context) {
            return readDocumentFile(path, failure, context);
        },
        std::move(done), reportFileError, std::move(prepare));
}

bool app::isDocumentModified() {
    return mainWindow().documentEditor->document()->isModified();
}

bool app::promptSaveIfModified() {
    if (!app::isDocumentModified()) return true;
    const int answer = platform::dialogs().messageBox(
        QStringLiteral("文件已经被修改，是否保存？"),
        platform::mb::kYesNoCancel | platform::mb::kIconQuestion, kProgramVersionText);
    // A save asked for and then cancelled stops the caller too: going on would
    // throw away the text the user meant to keep.
    if (answer == platform::mb::kResultYes) return saveThroughDialog();
    return answer == platform::mb::kResultNo;
}

void app::saveDocument() {
    MainWindow& w = mainWindow();
    if (w.currentDocumentPath().isEmpty() && app::isDocumentModified()) saveThroughDialog();
    if (w.currentDocumentPath().isEmpty() || !app::isDocumentModified()) return;
    const QString path = w.currentDocumentPath();
    const QByteArray bytes = app::document::bytes(w.documentEditor);
    if (!writeBytes(path, bytes)) return;
    // Show what the file now holds. When that is what was just written (the usual
    // case) the text already shows it: only the flag changes, which spares a large
    // document a full reload.
    const QByteArray onDisk = platform::files().readFile(path).value_or(bytes);
    if (onDisk == bytes) {
        w.documentEditor->document()->setModified(false);
        w.documentEditor->setFocus();
        return;
    }
    reloadDocument(onDisk);
}

void MainWindow::onNewMenuItem() {
    if (app::promptSaveIfModified()) app::document::setBytes(documentEditor, {});
}

void MainWindow::onOpenMenuItem() {
    fileDialog.settings.initialFolder = app::readSetting(app::settings::kOpenDialogFolder);
    submenu(kHistoryMenu)->menuAction()->setVisible(true);
    setMenuItemCaption(kHistoryItem, app::readSetting(app::settings::kLastDocument));
    if (!app::promptSaveIfModified()) return;
    fileDialog.settings.filter = kTextFileFilter;
    fileDialog.settings.title = QStringLiteral("打开");
    fileDialog.settings.kind = platform::FileDialogKind::Open;
    if (!fileDialog.show(this)) return;
    const QString chosen = fileDialog.fileName();
    loadDocument(chosen, [this, chosen] {
        setCurrentDocumentPath(chosen);
        app::writeSetting(app::settings::kOpenDialogFolder, chosen);
        // A path the settings file cannot hold is kept for this session only; the
        // item then names the file it opens.
        const bool stored = app::writeSetting(app::settings::kLastDocument, currentDocumentPath());
        setMenuItemCaption(kHistoryItem, stored ? app::readSetting(app::settings::kLastDocument)
                                                : currentDocumentPath());
    });
}

void MainWindow::onSaveMenuItem() {
    app::saveDocument();
}

void MainWindow::onSaveAsMenuItem() {
    saveThroughDialog();
}

void MainWindow::onHistoryMenuItem() {
    // It replaces the document as opening does, so it asks first.
    if (!app::promptSaveIfModified()) return;
    fileDialog.settings.fileName = currentDocumentPath();
    if (currentDocumentPath().isEmpty()) {
        app::document::setBytes(documentEditor, {});
        return;
    }
    loadDocument(currentDocumentPath());
}

void MainWindow::onClearHistoryMenuItem() {
    submenu(kHistoryMenu)->menuAction()->setVisible(false);
    app::writeSetting(app::settings::kOpenDialogFolder, QString());
    app::writeSetting(app::settings::kLastDocument, QString());
    setMenuItemCaption(kHistoryItem, QStringLiteral("... ..."));
}

void MainWindow::onPrintMenuItem() {
    platform::dialogs().printText(app::document::text(documentEditor), documentEditor->font(),
                                  this);
}

void MainWindow::onEditorContentChanged() {
    // Setting a mode lays the editor out again: only when it changes.
    if (widgets::scrollBarMode(documentEditor) == kVerticalOnly) return;
    if (!app::document::hasAtLeastBytes(documentEditor, kScrollBarBytes)) return;
    widgets::setScrollBarMode(documentEditor, kVerticalOnly);
}

void MainWindow::restoreLastDocument() {
    const QString last = app::readSetting(app::settings::kLastDocument);
    setCurrentDocumentPath(last);
    if (last.isEmpty()) submenu(kHistoryMenu)->menuAction()->setVisible(false);
    setMenuItemCaption(kHistoryItem, last);
}
