// "功能" and two "工具" items: shut down and restart, running the document as a
// command line, the system's utilities, the browser, the chat and the trash.
#include <QPlainTextEdit>

#include "app/document_text.h"
#include "app/main_window.h"
#include "formats/gbk.h"
#include "platform/platform.h"
#include "platform/power.h"
#include "platform/process_starter.h"
#include "platform/program_launcher.h"
#include "tools/recycle_bin_window.h"
#include "tools/web_addresses.h"
#include "widgets/form_window.h"

namespace {

using platform::LaunchVia;

// Asks a yes/no question and requests the power change only on the yes result. Any other answer,
// such as closing the box, leaves things as they are.
void askThenRequest(const QString& question, platform::PowerRequest kind) {
    const int answer = platform::dialogs().messageBox(
        question, platform::mb::kYesNo | platform::mb::kIconQuestion, QStringLiteral("提示"));
    if (answer == platform::mb::kResultYes) platform::power().request(kind);
}

// The name is UTF-8; via chooses between starting it as a command line and handing it to the
// shell.
void launch(const char* name, LaunchVia via) {
    platform::programLauncher().launch(QString::fromUtf8(name), via);
}

}  // namespace

void MainWindow::onShutdownMenuItem() {
    askThenRequest(QStringLiteral("你正在编辑内容，真的要关机吗？"),
                   platform::PowerRequest::ShutDown);
}

void MainWindow::onRestartMenuItem() {
    askThenRequest(QStringLiteral("你正在编辑内容，真的要重启吗？"),
                   platform::PowerRequest::Restart);
}

// The whole document, taken as bytes and decoded as GBK, becomes one command line, with nothing
// trimmed or split.
void MainWindow::onRunMenuItem() {
    platform::processStarter().start(formats::gbk::decode(app::document::bytes(documentEditor)));
}

void MainWindow::onCalculatorMenuItem() {
    launch("system32\\calc.exe", LaunchVia::CommandLine);
}
void MainWindow::onMagnifierMenuItem() {
    launch("system32\\magnify.exe", LaunchVia::CommandLine);
}
void MainWindow::onOpenCmdMenuItem() {
    launch("cmd", LaunchVia::CommandLine);
}
void MainWindow::onDiskCleanupMenuItem() {
    // The disk clean-up tool and the two .msc consoles go through the shell; every other item here
    // starts as a command line.
    launch("cleanmgr", LaunchVia::Shell);
}
void MainWindow::onDefragmenterMenuItem() {
    launch("dfrg.msc", LaunchVia::Shell);
}
void MainWindow::onSystemNotepadMenuItem() {
    launch("system32\\notepad.exe", LaunchVia::CommandLine);
}
void MainWindow::onRegistryEditorMenuItem() {
    launch("regedit", LaunchVia::CommandLine);
}
void MainWindow::onGroupPolicyMenuItem() {
    launch("gpedit.msc", LaunchVia::Shell);
}
void MainWindow::onTaskManagerMenuItem() {
    launch("taskmgr", LaunchVia::CommandLine);
}
void MainWindow::onOpenBrowserMenuItem() {
    // Started as a command line from a fixed full path rather than by name.
    launch("C:\\Program Files\\Internet Explorer\\iexplore.exe", LaunchVia::CommandLine);
}

// The document's raw bytes, not decoded, become the chat number, percent-encoded by qqChatAddress.
void MainWindow::onQqChatMenuItem() {
    platform::shell().openAddress(tools::qqChatAddress(app::document::bytes(documentEditor)));
}

// Modeless and owned by the main window; the emptying itself waits for that window's button.
void MainWindow::onEmptyRecycleBinMenuItem() {
    widgets::openWindow<RecycleBinWindow>(this, widgets::Modality::Modeless);
}
