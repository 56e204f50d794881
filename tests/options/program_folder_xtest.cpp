// The real program run from folders with non-ASCII names: the settings file beside
// it, and the desktop shortcut and log-on start entries that name it.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "formats/gbk.h"
#include "platform/linux_files.h"
#include "support/desktop_entry_reader.h"
#include "support/document_program.h"
#include "support/program_run.h"
#include "support/x_session.h"

namespace ts = testing_support;

namespace {

// The window class of the started program, used to find its main window.
const QString kClass = ts::ProgramRun::kWindowClass;

// The tool's output without surrounding whitespace.
QString xdotool(const QStringList& arguments) {
    return ts::runTool(QStringLiteral("xdotool"), arguments).trimmed();
}

// Waits for the message box of that title and presses Return in it.
bool answer(const QString& title) {
    QString box;
    // Retries until a window of that title is visible, keeping its id in `box`.
    if (!ts::eventually([&] { return !(box = ts::visibleWindow(title)).isEmpty(); })) return false;
    // --sync waits until the box is active, so the Return key goes to it.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), box});
    ts::pressKey(QStringLiteral("Return"));
    // True only once the box has closed.
    return ts::eventually([&] { return ts::visibleWindow(title).isEmpty(); });
}

// The program copied into root/<name>, its settings beside it, started from there
// with a home of its own.
class ProgramIn {
public:
    // Any failing setup step returns before the process starts, so running() is false and the test
    // stops on its assertion.
    ProgramIn(const QByteArray& name, const QByteArray& settings) {
        // The folder is kept as bytes, so names that are not UTF-8 stay exact.
        folder_ = QFile::encodeName(root_.path()) + '/' + name;
        program_ = folder_ + "/tavelun";
        QFile binary(qEnvironmentVariable("TAVELUN_BINARY"));
        platform::LinuxFiles files;
        if (::mkdir(folder_.constData(), 0755) != 0 || !binary.open(QIODevice::ReadOnly) ||
            !files.writeFile(platform::FileName::fromBytes(program_), binary.readAll()) ||
            ::chmod(program_.constData(), 0755) != 0 || !files.writeFile(settingsFile(), settings))
            return;
        QDir().mkpath(desktop());
        // The program gets its own home, config and desktop folders under a second temporary
        // folder.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        env.insert(QStringLiteral("XDG_DESKTOP_DIR"), desktop());
        process_.setProcessEnvironment(env);
        // Started from its folder, whose name only the bytes can give.
        const QByteArray folder = folder_;
        // Runs in the child before the program starts; if the folder cannot be entered the child
        // exits with 127.
        process_.setChildProcessModifier([folder] {
            if (::chdir(folder.constData()) != 0) ::_exit(127);
        });
        // Started by a path relative to the folder entered above.
        process_.start(QStringLiteral("./tavelun"), {});
        process_.waitForStarted();
    }
    ~ProgramIn() {
        // Asks the program to end, and kills it if it has not ended within 5 seconds.
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished();
        // QTemporaryDir cannot name what is in a folder whose name is not text.
        if (DIR* dir = ::opendir(folder_.constData())) {
            while (const dirent* entry = ::readdir(dir))
                ::unlink((folder_ + '/' + entry->d_name).constData());
            ::closedir(dir);
        }
        ::rmdir(folder_.constData());
    }

    bool running() const { return process_.state() == QProcess::Running; }
    platform::FileName settingsFile() const {
        return platform::FileName::fromBytes(folder_ + "/deploy.ynk");
    }
    QByteArray settings() const {
        // Empty when the file cannot be read.
        return platform::LinuxFiles().readFile(settingsFile()).value_or(QByteArray());
    }
    QString programText() const { return QFile::decodeName(program_); }
    QString config() const { return home_.filePath(QStringLiteral(".config")); }
    QString desktop() const { return home_.filePath(QStringLiteral("Desktop")); }

private:
    QTemporaryDir root_;
    QTemporaryDir home_;
    QByteArray folder_;
    QByteArray program_;
    QProcess process_;
};

TEST(ProgramFolderXTest, ShortcutAndLogOnStartNameTheProgramOrFail) {
    ASSERT_TRUE(ts::waitForWindowManager());
    const struct {
        const char* folder;
        bool text;  // the path is UTF-8: an entry can name it
    } cases[] = {
        {"t\xff\xfex", false},
        {"\xe4\xb8\xad\xe6\x96\x87 \xe7\xa8\x8b\xe5\xba\x8f", true},  // "中文 程序"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? "UTF-8 folder" : "folder not in UTF-8");
        // Honoured at start only when read from beside the program.
        ProgramIn run(c.folder,
                      formats::gbk::encode(QStringLiteral(
                          "[建议窗口]\r\n确定=Brackwell\r\n[系统设置]\r\n总在最前=真\r\n")));
        ASSERT_TRUE(run.running());
        QString main;
        ASSERT_TRUE(ts::eventually(
            [&] { return !(main = ts::visibleWindow(QStringLiteral("Tavelun"))).isEmpty(); }));
        EXPECT_TRUE(ts::eventually([&] {
            // The window id is turned into hex for the state query, e.g. "12582919" becomes
            // "0xc00007".
            const QString id = QStringLiteral("0x%1").arg(main.toUInt(), 0, 16);
            return ts::netWmState(id).contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
        }));
        const std::optional<ts::XWindow> mainWindow =
            ts::findViewable(kClass, QStringLiteral("Tavelun"), QSize(780, 633));
        ASSERT_TRUE(mainWindow);

        const std::optional<ts::XWindow> options = ts::openOptionsWindow(*mainWindow);
        ASSERT_TRUE(options);
        // Clicks below are placed from the options window's client origin.
        const QPoint client = options->geometry.topLeft();

        // "桌面快捷", then "自动启动", on the tab page.
        ts::clickAt(client + QPoint(1 + 7 + 40, 112 + 12));
        EXPECT_TRUE(
            answer(c.text ? QStringLiteral("操作已完成！") : QStringLiteral("操作未完成！")));
        // The "自动启动" button starts at x 104 on the same row.
        ts::clickAt(client + QPoint(1 + 104 + 40, 112 + 12));
        // Each command's outcome is read from the title of the message box it shows.
        EXPECT_TRUE(answer(c.text ? QStringLiteral("成功") : QStringLiteral("失败")));

        const QString shortcut = run.desktop() + QStringLiteral("/Tavelun.desktop");
        const QString autostart = run.config() + QStringLiteral("/autostart/Tavelun.desktop");
        if (c.text) {
            for (const QString& entry : {shortcut, autostart}) {
                SCOPED_TRACE(entry.toStdString());
                const QByteArray bytes = ts::fileBytes(entry);
                EXPECT_EQ(ts::startedProgram(ts::execArguments(
                              ts::desktopEntryValue(bytes, QStringLiteral("Exec")))),
                          run.programText());
                bool valid = false;
                const QString problems = ts::validateDesktopFile(entry, &valid);
                EXPECT_TRUE(valid && problems.isEmpty()) << problems.toStdString();
            }
        } else {
            EXPECT_EQ(QDir(run.desktop()).entryList(QDir::Files | QDir::Hidden), QStringList());
            EXPECT_FALSE(QFile::exists(autostart));
        }

        // "确 定" stores the options beside the program, not in the user's folder.
        ts::clickAt(client + QPoint(152 + 29, 152 + 10));
        EXPECT_TRUE(ts::eventually([&] {
            // The start-minimised box is clear, so OK stores "假" in GBK in the settings file
            // beside the program.
            return run.settings().contains(formats::gbk::encode(QStringLiteral("启动时最小化=假")));
        }));
        // No settings file is written in the user's config folder.
        EXPECT_FALSE(QFile::exists(run.config() + QStringLiteral("/Tavelun/deploy.ynk")));
        ts::keepScreenshot(c.text ? QStringLiteral("program_folder_utf8")
                                  : QStringLiteral("program_folder_not_utf8"));
    }
}

}  // namespace
