// Launchers as desktops read and start them: valid entries whose Exec stands for
// the program's path whatever its folder is called.
#include "formats/desktop_entry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/launcher_file.h"
#include "support/desktop_entry_reader.h"
#include "support/gbk_bytes.h"
#include "support/qstring_printer.h"

namespace ts = testing_support;

namespace {

// Folder names that each test puts the program under: blanks, quotes, apostrophes, percent and
// dollar signs, backslashes, backticks, non-ASCII text, shell operators and text that looks like
// field codes. An Exec line has to carry every one of them unchanged.
const char* const kFolderNames[] = {
    "plain",
    "with blank",
    "quote\"d",
    "it's",
    "100%",
    "$HOME",
    "back\\slash",
    "tick`x`",
    "记事 本",
    "a=b;c&d|e",
    "~tilde",
    "%%f %u",
    "we \"q\" 100% $HOME \\ x",
};

// Returns empty when the file cannot be opened, so a missing file simply fails to match any
// expected content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DesktopEntryTest, ExecStandsForTheProgramAndTheEntryIsValid) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Every round writes to the same entry path, so each round after the first also writes over an
    // existing entry.
    for (const char* name : kFolderNames) {
        const QString folder = root.filePath(QString::fromUtf8(name));
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/tavelun");
        const QString entryPath = root.filePath(QStringLiteral("Tavelun.desktop"));
        // The last argument false asks for an entry without the owner-execute bit.
        ASSERT_TRUE(platform::writeLauncher(entryPath, QStringLiteral("Tavelun"), program, false));

        const QByteArray entry = readAll(entryPath);
        EXPECT_EQ(ts::desktopEntryValue(entry, QStringLiteral("Name")), QStringLiteral("Tavelun"));
        EXPECT_EQ(ts::desktopEntryValue(entry, QStringLiteral("Type")),
                  QStringLiteral("Application"));
        const QStringList arguments =
            ts::execArguments(ts::desktopEntryValue(entry, QStringLiteral("Exec")));
        EXPECT_EQ(ts::startedProgram(arguments), program) << arguments.join(u'|').toStdString();

        bool ok = false;
        // Both a false ok and any reported text fail the round, so warnings count as well as
        // errors.
        const QString problems = ts::validateDesktopFile(entryPath, &ok);
        EXPECT_TRUE(ok) << problems.toStdString();
        EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    }
}

// What GLib desktops do with the entry: the program in that folder starts, and
// nothing else does.
TEST(DesktopEntryTest, GioLaunchStartsTheProgramInAnOddlyNamedFolder) {
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    // gio is looked up on PATH; if it is absent the test fails instead of being skipped.
    ASSERT_FALSE(gio.isEmpty()) << "gio (libglib2.0-bin) is not installed";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    int n = 0;
    for (const char* name : kFolderNames) {
        const QString folder = root.filePath(QString::fromUtf8(name));
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/tavelun");
        // Each folder gets its own marker and entry file, numbered from 1, so a program started in
        // an earlier round cannot satisfy this one.
        const QString marker = root.filePath(QStringLiteral("started%1").arg(++n));
        // The marker must end up holding exactly this program's path, so a match shows that this
        // folder's program ran.
        ASSERT_TRUE(ts::writeRecordingProgram(program, marker));
        const QString entryPath = root.filePath(QStringLiteral("entry%1.desktop").arg(n));
        ASSERT_TRUE(platform::writeLauncher(entryPath, QStringLiteral("Tavelun"), program, true));

        QProcess launch;
        launch.setProcessChannelMode(QProcess::MergedChannels);
        launch.start(gio, {QStringLiteral("launch"), entryPath});
        // gio can exit before the launched program has run, so its exit code is checked first and
        // the marker is then polled for up to ten seconds.
        ASSERT_TRUE(launch.waitForFinished(10000));
        EXPECT_EQ(launch.exitCode(), 0) << launch.readAll().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return readAll(marker) == program.toUtf8(); }, 10000))
            << readAll(marker).toStdString();
    }
}

TEST(DesktopEntryTest, PathsNoEntryCanCarryAreRefused) {
    QTemporaryDir root;
    const QString entryPath = root.filePath(QStringLiteral("Tavelun.desktop"));
    for (const QString& program :
         {QString(), QStringLiteral("tavelun"), QStringLiteral("./tavelun"),
          QStringLiteral("/opt/a\nExec=/bin/evil/tavelun"), QStringLiteral("/opt/a\tb/tavelun"),
          QStringLiteral("/opt/a\rb/tavelun")}) {
        SCOPED_TRACE(program.toStdString());
        // An empty path, a relative path, or a path with a newline, tab or carriage return yields
        // no Exec value. A newline would otherwise start a new key line in the entry.
        EXPECT_FALSE(formats::execValueFor(program));
        EXPECT_FALSE(platform::writeLauncher(entryPath, QStringLiteral("Tavelun"), program, true));
        // A refused path leaves no file behind, not even a partial one.
        EXPECT_FALSE(QFile::exists(entryPath));
    }
}

TEST(DesktopEntryTest, LauncherReplacesAnOldOneAndIsExecutableOnlyWhenAsked) {
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("Tavelun.desktop"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old content is longer than the new entry, so leftover bytes would show if the file
        // were written over in place without being truncated.
        old.write("[Desktop Entry]\nExec=/old/program --with arguments that are long\n");
    }
    ASSERT_TRUE(platform::writeLauncher(path, QStringLiteral("Tavelun"),
                                        QStringLiteral("/opt/new/tavelun"), true));
    const QByteArray entry = readAll(path);
    EXPECT_EQ(ts::desktopEntryValue(entry, QStringLiteral("Exec")),
              QStringLiteral("/opt/new/tavelun"));
    // The text "old" occurs nowhere in the new entry, so any match means old content survived.
    EXPECT_FALSE(entry.contains("old"));
    EXPECT_TRUE(QFile::permissions(path) & QFile::ExeOwner);

    const QString plain = root.filePath(QStringLiteral("autostart.desktop"));
    ASSERT_TRUE(platform::writeLauncher(plain, QStringLiteral("Tavelun"),
                                        QStringLiteral("/opt/new/tavelun"), false));
    EXPECT_FALSE(QFile::permissions(plain) & QFile::ExeOwner);
    // Nothing left behind beside them.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(DesktopEntryTest, DesktopFolderByTheUserDirsRules) {
    const QString home = QStringLiteral("/home/ann");
    // desktopFolderFrom takes the user-dirs file content, an environment value and the home
    // folder. A well-formed XDG_DESKTOP_DIR line wins; otherwise an absolute environment value is
    // used; otherwise the result is home plus /Desktop.
    const struct {
        const char* userDirs;
        const char* environment;
        const char* expected;
    } cases[] = {
        {"", "", "/home/ann/Desktop"},
        {"", "/srv/desk", "/srv/desk"},
        {"", "relative/desk", "/home/ann/Desktop"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\n", "/srv/desk", "/home/ann/桌面"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/dl\"\nXDG_DESKTOP_DIR=\"/data/desk top\"\n", "",
         "/data/desk top"},
        {"XDG_DESKTOP_DIR=\"$HOME\"\n", "", "/home/ann"},
        {"XDG_DESKTOP_DIR=\"$HOME/my \\\"desk\\\"\"\n", "", "/home/ann/my \"desk\""},
        // Forms the file may not hold are passed over.
        {"XDG_DESKTOP_DIR=\"relative\"\n", "/srv/desk", "/srv/desk"},
        {"XDG_DESKTOP_DIR=$HOME/unquoted\n", "", "/home/ann/Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOMEX/desk\"\n", "", "/home/ann/Desktop"},
    };
    // Lines that are passed over include a relative value, an unquoted value and $HOME followed by
    // something other than a slash or the end, such as $HOMEX. The result then falls back as if
    // the line were absent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userDirs);
        EXPECT_EQ(formats::desktopFolderFrom(QByteArray(c.userDirs),
                                             QString::fromUtf8(c.environment), home),
                  QString::fromUtf8(c.expected));
    }
}

}  // namespace
