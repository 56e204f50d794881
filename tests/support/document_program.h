#pragma once
// The real program in a private folder (its settings file beside it), driven from
// outside like a user: the "文件" menu, its file dialogs and message boxes, keys.

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

namespace testing_support {

class DocumentProgram {
public:
    // `settings` (GBK bytes) is put beside the program first; `childSetup` runs in
    // the new process just before the program starts.
    explicit DocumentProgram(const QByteArray& settings,
                             const std::function<void()>& childSetup = {});
    ~DocumentProgram();
    DocumentProgram(const DocumentProgram&) = delete;
    DocumentProgram& operator=(const DocumentProgram&) = delete;

    QString folder() const { return folder_.path(); }
    QByteArray settingsFile() const;
    qint64 processId() const { return process_.processId(); }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    QProcess& process() { return process_; }
    // How the program ended: a crash or an exit with its code; empty while it runs.
    QString ending() const;

    // Waits for the main window; false when it does not come.
    bool waitForMainWindow();
    // Its top-left corner on the screen, once it has come.
    QPoint mainOrigin() const { return origin_; }
    void activateMain();
    // "打开&D" from the "文件" menu; the file's name typed into the open dialog.
    bool openThroughMenu(const QString& file);
    // "历史记录" / "历史1" from the "文件" menu; false when the menu does not come.
    bool chooseHistoryEntry();
    // "另存为&L" (Ctrl+L); the name typed into the save dialog.
    bool saveAs(const QString& file);
    // Waits for the file dialog of that title and confirms it with the name typed.
    bool fillFileDialog(const QString& title, const QString& file);
    // A key pressed in the main window (activated first) until `effect` shows;
    // false when it never does. Only for keys that may be pressed twice.
    bool shortcut(const QString& keysym, const std::function<bool()>& effect);
    // Types at the end of the document.
    void typeAtEnd(const QString& text);
    void key(const QString& keysym);
    // Waits for one of the program's message boxes and presses a key in it; false
    // when none comes.
    bool answerMessageBox(const QString& keysym);
    // The close button on the title strip.
    void clickClose();
    // "多面阅读" from the "工具" menu; false when the reader does not show.
    bool openReader();
    // The item at that place (from 1) of the "工具" menu; false when no window of
    // that title shows.
    bool openToolsItem(int place, const QString& title);
    // A key pressed in the visible window of that title (activated first) until
    // `effect` shows; false when it never does. Only for keys that open a modal
    // window.
    bool keyIn(const QString& title, const QString& keysym, const std::function<bool()>& effect);

private:
    bool pressUntil(const std::function<QString()>& window, const QString& keysym,
                    const std::function<bool()>& effect);

    QTemporaryDir folder_;
    QProcess process_;
    QString main_;
    QPoint origin_;
};

// Polls until the condition holds or the deadline passes, processing events.
bool eventually(const std::function<bool()>& condition, int deadlineMs = 15000);
// Activates the window of that id and waits until it is active.
void activateWindow(const QString& id);
// The id of the active window, or empty.
QString activeWindow();
// The id of the visible window with exactly this title, or empty.
QString visibleWindow(const QString& title);
QByteArray fileBytes(const QString& path);

}  // namespace testing_support
