/*
 * Runs a real copy of the program in a temporary folder and drives it from outside through the
 * xdotool command-line tool. The constructor copies the binary named by TAVELUN_BINARY into that
 * folder, writes the settings bytes beside it and starts it there. Every action is an xdotool
 * call: find a window by exact title, activate it, press keys, type, or click at a fixed offset
 * from the main window's top-left corner. waitForMainWindow records that corner in origin_ and the
 * window id in main_, so it must run before any method that clicks or activates the main window.
 * The program reacts in its own time, so most steps are polled with eventually, and many actions
 * are repeated inside an outer eventually until their effect shows.
 */
#include "support/document_program.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "support/program_run.h"
#include "support/x_session.h"

namespace testing_support {
namespace {

// The exact title of the program's message boxes, looked up by answerMessageBox.
const QString kMessageBoxTitle = QStringLiteral("TavelunV2.4");
const QString kReaderTitle = QStringLiteral("多面阅读");

// The output is trimmed so that an id returned by one call compares equal to the id returned by
// another.
QString xdotool(const QStringList& arguments) {
    return runTool(QStringLiteral("xdotool"), arguments).trimmed();
}

// Reads the X= and Y= lines of the --shell output; a missing line leaves that coordinate at 0.
QPoint windowPlace(const QString& id) {
    QPoint at;
    const QString shell =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    for (const QString& line : shell.split(u'\n')) {
        if (line.startsWith(QLatin1String("X="))) at.setX(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("Y="))) at.setY(line.mid(2).toInt());
    }
    return at;
}

void typeText(const QString& text) {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

}  // namespace

// The condition is checked once more after the deadline, so a state reached during the last wait
// still counts; a deadline of 0 or less means exactly one check. qWait keeps the test's own Qt
// events flowing between checks.
bool eventually(const std::function<bool()>& condition, int deadlineMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < deadlineMs) {
        if (condition()) return true;
        QTest::qWait(50);
    }
    return condition();
}

void activateWindow(const QString& id) {
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
}

QString activeWindow() {
    return xdotool({QStringLiteral("getactivewindow")});
}

// The title is anchored with ^ and $ because xdotool reads --name as a regular expression, so only
// an exact title matches; when several windows match, only the first id is kept.
QString visibleWindow(const QString& title) {
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)})
        .section(u'\n', 0, 0);
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

DocumentProgram::DocumentProgram(const QByteArray& settings,
                                 const std::function<void()>& childSetup) {
    const QString binary = qEnvironmentVariable("TAVELUN_BINARY");
    const QString program = folder_.filePath(QStringLiteral("tavelun"));
    // Without the variable, or when the copy fails, the process is never started and running() is
    // false from the outset.
    if (binary.isEmpty() || !QFile::copy(binary, program)) return;
    // A failed open writes no settings, but the program is still started.
    QFile file(folder_.filePath(QStringLiteral("deploy.ynk")));
    if (file.open(QIODevice::WriteOnly)) file.write(settings);
    file.close();
    // The program runs in the temporary folder, so it finds deploy.ynk beside itself.
    process_.setWorkingDirectory(folder_.path());
    if (childSetup) process_.setChildProcessModifier(childSetup);
    process_.start(program, {});
    process_.waitForStarted();
}

// Only a process that is still running is killed, and the wait lets it end before the members, the
// temporary folder among them, are destroyed.
DocumentProgram::~DocumentProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
}

QByteArray DocumentProgram::settingsFile() const {
    return fileBytes(folder_.filePath(QStringLiteral("deploy.ynk")));
}

QString DocumentProgram::ending() const {
    if (running()) return {};
    return process_.exitStatus() == QProcess::CrashExit
               ? QStringLiteral("the program crashed (signal %1)").arg(process_.exitCode())
               : QStringLiteral("the program ended (code %1)").arg(process_.exitCode());
}

bool DocumentProgram::waitForMainWindow() {
    // main_ is assigned inside the condition, so it holds the last search result; on a timeout it
    // is empty and origin_ keeps its old value.
    if (!eventually([&] { return !(main_ = visibleWindow(QStringLiteral("Tavelun"))).isEmpty(); }))
        return false;
    // The corner is read only once, so a window moved later makes every click offset land in the
    // wrong place.
    origin_ = windowPlace(main_);
    return true;
}

void DocumentProgram::activateMain() {
    activateWindow(main_);
}

bool DocumentProgram::fillFileDialog(const QString& title, const QString& file) {
    QString dialog;
    if (!eventually([&] { return !(dialog = visibleWindow(title)).isEmpty(); })) return false;
    activateWindow(dialog);
    key(QStringLiteral("ctrl+a"));  // the name the dialog offers goes
    typeText(file);
    // Return again while the dialog stays in front: a completion list that came up
    // takes a Return for itself. A window of the program that came over the dialog
    // is left to the caller.
    const bool gone = eventually([&] {
        if (activeWindow() == dialog) key(QStringLiteral("Return"));
        // Each Return gets up to 3 s for the dialog to go; the outer loop repeats this for up to
        // its 15 s.
        return eventually([&] { return visibleWindow(title).isEmpty(); }, 3000);
    });
    // When the dialog stays, a screenshot is kept under this name before failing.
    if (!gone) keepScreenshot(QStringLiteral("file_dialog_stayed"));
    return gone;
}

bool DocumentProgram::openThroughMenu(const QString& file) {
    // The "文件" menu from its title-strip button, then "打开&D" by its access letter.
    QString dialog;
    const bool shown = eventually([&] {
        activateMain();
        // A false result from the click ends this attempt, and the outer eventually starts again
        // by activating the main window.
        if (!clickForNewWindow(origin_ + QPoint(140, 12), ProgramRun::kWindowClass)) return false;
        // "d" is the access letter of 打开&D in the open menu.
        key(QStringLiteral("d"));
        return eventually(
            [&] { return !(dialog = visibleWindow(QStringLiteral("打开"))).isEmpty(); }, 2000);
    });
    return shown && fillFileDialog(QStringLiteral("打开"), file);
}

// This is tried once, with no retry, and it returns true as soon as the keys are sent, without
// checking what they did.
bool DocumentProgram::chooseHistoryEntry() {
    activateMain();
    if (!clickForNewWindow(origin_ + QPoint(140, 12), ProgramRun::kWindowClass)) return false;
    // 新建, 打开, 保存, 另存为, then the history submenu and its first item.
    for (int i = 0; i < 5; ++i) key(QStringLiteral("Down"));
    key(QStringLiteral("Right"));
    key(QStringLiteral("Return"));
    return true;
}

bool DocumentProgram::saveAs(const QString& file) {
    activateMain();
    // The shortcut is pressed once; a lost key shows up only as fillFileDialog timing out.
    key(QStringLiteral("ctrl+l"));
    return fillFileDialog(QStringLiteral("保存"), file);
}

void DocumentProgram::typeAtEnd(const QString& text) {
    activateMain();
    // The click at (400, 300) from the corner lands inside the window before ctrl+End and the
    // typing.
    clickAt(origin_ + QPoint(400, 300));
    key(QStringLiteral("ctrl+End"));
    typeText(text);
}

void DocumentProgram::key(const QString& keysym) {
    xdotool({QStringLiteral("key"), keysym});
}

bool DocumentProgram::answerMessageBox(const QString& keysym) {
    QString box;
    if (!eventually([&] { return !(box = visibleWindow(kMessageBoxTitle)).isEmpty(); }))
        return false;
    activateWindow(box);
    key(keysym);
    // Success means the visible box with that title is no longer the same id: either none is shown
    // or a different box has taken its place.
    return eventually([&] { return visibleWindow(kMessageBoxTitle) != box; });
}

void DocumentProgram::clickClose() {
    activateMain();
    // The close button sits 761 px right of and 10 px below the window's corner.
    clickAt(origin_ + QPoint(761, 10));
}

bool DocumentProgram::openReader() {
    return openToolsItem(1, kReaderTitle);
}

bool DocumentProgram::openToolsItem(int place, const QString& title) {
    // The "工具" menu from its title-strip button, then the item by its place.
    const auto shown = [] {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--class"), ProgramRun::kWindowClass})
            .split(u'\n', Qt::SkipEmptyParts)
            .size();
    };
    return eventually([&] {
        activateMain();
        const qsizetype before = shown();
        clickAt(origin_ + QPoint(212, 12));
        if (!eventually([&] { return shown() > before; }, 2000)) return false;
        // place 1 means one Down, then Return, which picks the menu's first item.
        for (int i = 0; i < place; ++i) key(QStringLiteral("Down"));
        key(QStringLiteral("Return"));
        return eventually([&] { return !visibleWindow(title).isEmpty(); }, 2000);
    });
}

bool DocumentProgram::shortcut(const QString& keysym, const std::function<bool()>& effect) {
    // main_ is read at each attempt; while it is empty every attempt fails after 2 s, until the 15
    // s deadline.
    return pressUntil([this] { return main_; }, keysym, effect);
}

bool DocumentProgram::keyIn(const QString& title, const QString& keysym,
                            const std::function<bool()>& effect) {
    return pressUntil([&] { return visibleWindow(title); }, keysym, effect);
}

bool DocumentProgram::pressUntil(const std::function<QString()>& window, const QString& keysym,
                                 const std::function<bool()>& effect) {
    // Pressed again while nothing has come of it, as a user would. A second press
    // that meets the first one's window on its way is blocked by that window.
    return eventually([&] {
        QString id;
        if (!eventually([&] { return !(id = window()).isEmpty(); }, 2000)) return false;
        activateWindow(id);
        key(keysym);
        return eventually(effect, 2000);
    });
}

}  // namespace testing_support
