// Start at log-on with the real program: "自动启动" in the options window, then a
// new log-on simulated by starting the entry as the desktop would.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>

#include "formats/gbk.h"
#include "platform/log_on_start.h"
#include "support/desktop_entry_reader.h"
#include "support/document_program.h"
#include "support/feedback_answer.h"
#include "support/program_run.h"
#include "support/x_session.h"

namespace ts = testing_support;

namespace {

// Window class used to find the program's windows by class, title and size.
const QString kClass = ts::ProgramRun::kWindowClass;

// The output is trimmed so that a window id or pid can be passed on or converted directly.
QString xdotool(const QStringList& arguments) {
    return ts::runTool(QStringLiteral("xdotool"), arguments).trimmed();
}

// The program, by its window, and the path it runs from.
QString programOfWindow(const QString& id, qint64* pid) {
    *pid = xdotool({QStringLiteral("getwindowpid"), id}).toLongLong();
    // Resolves /proc/<pid>/exe to the running binary. Output that does not parse gives a pid of 0
    // from toLongLong, and then an empty path.
    return *pid > 0 ? QFileInfo(QStringLiteral("/proc/%1/exe").arg(*pid)).symLinkTarget()
                    : QString();
}

TEST(AutostartXTest, EntryWrittenByTheOptionsWindowStartsTheProgramAtTheNextLogOn) {
    ASSERT_TRUE(ts::waitForWindowManager());
    // The program under test is copied into the quoted folder below, not run where it is.
    const QString binary = qEnvironmentVariable("TAVELUN_BINARY");
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    ASSERT_FALSE(gio.isEmpty()) << "gio (libglib2.0-bin) is not installed";
    QTemporaryDir root;
    // A folder whose name needs every kind of quoting in the entry.
    const QString folder = root.filePath(QStringLiteral("we \"q\" 100% $HOME \\ x"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/tavelun");
    ASSERT_TRUE(QFile::copy(binary, program));
    QFile settings(folder + QStringLiteral("/deploy.ynk"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(ts::feedbackAnswerFile());
    settings.close();
    const QString entry = platform::autostartFolder() + QStringLiteral("/Tavelun.desktop");
    // Removed first, so the existence check later proves that the options window wrote the entry.
    QFile::remove(entry);

    {
        QProcess first;
        // The program starts with a working directory other than the folder it lives in.
        first.setWorkingDirectory(root.path());
        first.start(program, {});
        ASSERT_TRUE(first.waitForStarted());
        QString main;
        ASSERT_TRUE(ts::eventually(
            [&] { return !(main = ts::visibleWindow(QStringLiteral("Tavelun"))).isEmpty(); }));
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
        const std::optional<ts::XWindow> mainWindow =
            ts::findViewable(kClass, QStringLiteral("Tavelun"), QSize(780, 633));
        ASSERT_TRUE(mainWindow);

        const std::optional<ts::XWindow> options = ts::openOptionsWindow(*mainWindow);
        ASSERT_TRUE(options);
        // "自动启动" on the tab page.
        ts::clickAt(options->geometry.topLeft() + QPoint(1 + 104 + 40, 112 + 12));
        QString box;
        ASSERT_TRUE(ts::eventually(
            [&] { return !(box = ts::visibleWindow(QStringLiteral("成功"))).isEmpty(); }));
        ts::keepScreenshot(QStringLiteral("autostart_set"));
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), box});
        // Confirms the success box, then waits for it to go.
        ts::pressKey(QStringLiteral("Return"));
        EXPECT_TRUE(
            ts::eventually([] { return ts::visibleWindow(QStringLiteral("成功")).isEmpty(); }));

        ASSERT_TRUE(QFile::exists(entry));
        bool valid = false;
        // Passes only when `valid` is set and no problem text comes back.
        const QString problems = ts::validateDesktopFile(entry, &valid);
        EXPECT_TRUE(valid && problems.isEmpty()) << problems.toStdString();

        // The first instance is ended before the launch, so a window found afterwards belongs to
        // the launched one.
        first.terminate();
        ASSERT_TRUE(first.waitForFinished(10000));
        EXPECT_TRUE(
            ts::eventually([] { return ts::visibleWindow(QStringLiteral("Tavelun")).isEmpty(); }));
    }

    // The next log-on: the session starts the entry.
    QProcess launch;
    launch.setProcessChannelMode(QProcess::MergedChannels);
    // `gio launch` starts the entry the way a desktop session does, reading its Exec line.
    launch.start(gio, {QStringLiteral("launch"), entry});
    ASSERT_TRUE(launch.waitForFinished(10000));
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAll().toStdString();
    QString main;
    EXPECT_TRUE(ts::eventually(
        [&] { return !(main = ts::visibleWindow(QStringLiteral("Tavelun"))).isEmpty(); }));
    ts::keepScreenshot(QStringLiteral("autostart_started"));
    qint64 pid = 0;
    if (!main.isEmpty()) {
        // The launched window's process must run the copied program, with the folder's quoting
        // resolved back to the real path.
        EXPECT_EQ(programOfWindow(main, &pid), program);
    }
    // The launched instance is ended, and the entry is removed so it does not stay in the
    // autostart folder.
    if (pid > 0) ::kill(pid_t(pid), SIGTERM);
    EXPECT_TRUE(
        ts::eventually([] { return ts::visibleWindow(QStringLiteral("Tavelun")).isEmpty(); }));
    QFile::remove(entry);
}

}  // namespace
