// The real program installed in a folder nobody may write: its settings go to the
// user's configuration folder and hold from one start to the next.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "formats/gbk.h"
#include "support/feedback_answer.h"
#include "support/program_run.h"
#include "support/read_only_folder.h"
#include "support/x_session.h"

namespace ts = testing_support;

namespace {

const QString kClass = ts::ProgramRun::kWindowClass;
const QString kFeedbackTitle = QStringLiteral("提意见，共享欢乐");
const QSize kMainSize(780, 633);

// Returns an empty array when the file can't be opened, so the waits below simply keep polling
// until it exists.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The output is trimmed so the trailing newline does not end up inside the window ids passed back
// to xdotool.
QString xdotool(const QStringList& arguments) {
    return ts::runTool(QStringLiteral("xdotool"), arguments).trimmed();
}

// Starts the copied binary from the given folder with XDG_CONFIG_HOME pointing into the test's
// temporary folder, so the user configuration folder is one the test owns. Destruction terminates
// the program, waits up to five seconds, then kills it.
class Program {
public:
    Program(const QString& folder, const QString& configHome) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(folder);
        process_.start(folder + QStringLiteral("/tavelun"), {});
        process_.waitForStarted();
    }
    ~Program() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished();
    }
    // Polls until the main window is viewable at its size; the result stays empty if it never
    // appears.
    std::optional<ts::XWindow> mainWindow() {
        std::optional<ts::XWindow> main;
        ts::waitUntil([&] {
            return bool(main = ts::findViewable(kClass, QStringLiteral("Tavelun"), kMainSize));
        });
        return main;
    }

private:
    QProcess process_;
};

TEST(SettingsFolder, ReadOnlyProgramFolderKeepsSettingsInTheUsersFolder) {
    ASSERT_TRUE(ts::waitForWindowManager());
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("program"));
    const QString configHome = base.filePath(QStringLiteral("config"));
    // The settings file is expected under the configuration home, in a Tavelun folder, not next to
    // the binary.
    const QString settings = configHome + QStringLiteral("/Tavelun/deploy.ynk");
    const QString document = base.filePath(QStringLiteral("note.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The binary is copied in before the folder is made read-only; after that nothing may be
    // created there.
    ASSERT_TRUE(
        QFile::copy(qEnvironmentVariable("TAVELUN_BINARY"), folder + QStringLiteral("/tavelun")));
    {
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("text");
    }
    ts::ReadOnlyFolder readOnly(folder);
    if (!readOnly.readOnly()) GTEST_SKIP() << "no way to make a folder read-only here";

    {
        // This block ends the first run, so its settings are on disk before the folder check and
        // the second start.
        Program program(folder, configHome);
        const std::optional<ts::XWindow> main = program.mainWindow();
        ASSERT_TRUE(main);
        std::optional<ts::XWindow> feedback;
        ASSERT_TRUE(ts::waitUntil([&] {
            return bool(feedback = ts::findViewable(kClass, kFeedbackTitle, QSize(320, 214)));
        }));
        // "关闭" answers it for good.
        ts::clickAt(feedback->geometry.topLeft() + QPoint(176 + 44, 176 + 16));
        ASSERT_TRUE(ts::waitUntil([&] {
            return readAll(settings).contains(formats::gbk::encode(ts::feedbackAnswerKeyLine()));
        }));

        // Open the document through "文件" > "打开&D": the history keeps it.
        QString dialog;
        // Each try activates the main window, clicks the file button and presses d, then waits two
        // seconds for a visible window whose name matches the pattern exactly, keeping the first
        // id found. If no dialog appears, the outer wait repeats the whole click.
        ASSERT_TRUE(ts::waitUntil([&] {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main->id});
            if (!ts::clickForNewWindow(main->geometry.topLeft() + QPoint(140, 12), kClass))
                return false;
            ts::pressKey(QStringLiteral("d"));
            return ts::waitUntil(
                [&] {
                    dialog = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QStringLiteral("^打开$")})
                                 .section(u'\n', 0, 0);
                    return !dialog.isEmpty();
                },
                2000);
        }));
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog});
        // Types the document's full path into the dialog with 20 ms between keys.
        xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), document});
        ts::pressKey(QStringLiteral("Return"));
        // The history entry is written in GBK, so the expected line is encoded the same way before
        // the search.
        ASSERT_TRUE(ts::waitUntil([&] {
            return readAll(settings).contains(
                formats::gbk::encode(QStringLiteral("文件路径=") + document));
        }));
    }
    // No settings file may appear inside the program folder.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/deploy.ynk")));

    // The second start asks nothing and saves to the remembered document.
    Program program(folder, configHome);
    const std::optional<ts::XWindow> main = program.mainWindow();
    ASSERT_TRUE(main);
    // The feedback answer saved by the first run keeps the window from asking again.
    EXPECT_FALSE(ts::findViewable(kClass, kFeedbackTitle, QSize(320, 214)));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main->id});
    ts::clickAt(main->geometry.topLeft() + QPoint(400, 300));
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
             QStringLiteral("XYZ")});
    // The test expects ctrl+b to write the document to its remembered path, so the file on disk
    // ends with the typed XYZ.
    ts::pressKey(QStringLiteral("ctrl+b"));
    EXPECT_TRUE(ts::waitUntil([&] { return readAll(document).endsWith("XYZ"); }))
        << readAll(document).constData();
}

}  // namespace
