// The Linux services behind the system tools, for real: the command-line
// starter, the utility launcher and the trash, all inside private folders.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "platform/process_starter.h"
#include "platform/program_launcher.h"
#include "platform/trash.h"
#include "support/editor_fixture.h"
#include "support/modal_driver.h"
#include "support/qstring_printer.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program that writes its arguments, one a line, to the file out; the file
// appears whole, once written.
QString writeRecorder(const QString& path, const QString& out) {
    const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                              QFile::encodeName(out) + ".part' && /bin/mv '" +
                              QFile::encodeName(out) + ".part' '" + QFile::encodeName(out) + "'\n";
    if (!writeFile(path, script)) return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool waitForFile(const QString& path) {
    return QTest::qWaitFor([&] { return QFile::exists(path); }, 10000);
}

TEST(SplitCommandLine, BlanksAndLineBreaksSeparateQuotesGroup) {
    const struct {
        const char* line;
        QStringList parts;
    } cases[] = {
        {"", {}},
        {"  \r\n ", {}},
        {"cmd", {"cmd"}},
        {"a b\r\nc\nd\te", {"a", "b", "c", "d", "e"}},
        {"\"/opt/my tools/run\" \"x  y\" z", {"/opt/my tools/run", "x  y", "z"}},
        {"echo $HOME;ls|wc", {"echo", "$HOME;ls|wc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::splitCommandLine(c.line), c.parts) << c.line;
}

class RealStarterTest : public testing_support::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        previous =
            platform::installService<platform::ProcessStarter>(platform::linuxProcessStarter());
    }
    void TearDown() override {
        if (previous) platform::installService<platform::ProcessStarter>(previous);
        EditorTest::TearDown();
    }
    QTemporaryDir dir;
    platform::ProcessStarter* previous = nullptr;
};

TEST_F(RealStarterTest, RunStartsTheNamedProgramWithExactlyItsArguments) {
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    const QString program = writeRecorder(dir.filePath(QStringLiteral("arg recorder")), out);
    ASSERT_FALSE(program.isEmpty());
    // No shell between: its characters arrive as they are, and nothing else runs.
    const QString marker = dir.filePath(QStringLiteral("touched"));
    setDocument(formats::gbk::encode(
        QStringLiteral("\"%1\" \"first arg\" plain\r\n\"$HOME;touch %2\" \"中  文\"")
            .arg(program, marker)));
    choose("运行");
    ASSERT_TRUE(waitForFile(out));
    EXPECT_EQ(QString::fromUtf8(readFile(out)),
              QStringLiteral("first arg\nplain\n$HOME;touch %1\n中  文\n").arg(marker));
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(ProgramLauncher, TheFirstInstalledProgramOfTheRowStarts) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString out = bin.filePath(QStringLiteral("started"));
    // Two calculators installed; the table prefers kcalc to xcalc.
    ASSERT_FALSE(writeRecorder(bin.filePath(QStringLiteral("xcalc")), out + "-xcalc").isEmpty());
    ASSERT_FALSE(writeRecorder(bin.filePath(QStringLiteral("kcalc")), out + "-kcalc").isEmpty());
    const QStringList calculators =
        platform::launchCandidates(QStringLiteral("SYSTEM32\\Calc.exe"));
    ASSERT_LT(calculators.indexOf(QStringLiteral("kcalc")),
              calculators.indexOf(QStringLiteral("xcalc")));

    // Only the private folder is searched (the recorder needs no search).
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    platform::ProgramLauncher& launcher = *platform::linuxProgramLauncher();
    const bool started =
        launcher.launch(QStringLiteral("system32\\calc.exe"), platform::LaunchVia::CommandLine);
    // Nothing installed for the job, or an unknown name: nothing starts.
    const bool none = launcher.launch(QStringLiteral("taskmgr"), platform::LaunchVia::CommandLine);
    const bool unknown = launcher.launch(QStringLiteral("format.com"), platform::LaunchVia::Shell);
    qputenv("PATH", path);

    EXPECT_TRUE(started);
    EXPECT_FALSE(none);
    EXPECT_FALSE(unknown);
    ASSERT_TRUE(waitForFile(out + "-kcalc"));
    EXPECT_EQ(readFile(out + "-kcalc"), QByteArray());
    EXPECT_FALSE(QFile::exists(out + "-xcalc"));
}

// A trash folder in a private home, filled as a file manager fills it.
class TrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        trash = home.filePath(QStringLiteral("Trash"));
        outside = home.filePath(QStringLiteral("outside"));
        ASSERT_TRUE(QDir().mkpath(trash + "/files") && QDir().mkpath(trash + "/info"));
        ASSERT_TRUE(QDir().mkpath(outside + "/kept"));
        ASSERT_TRUE(writeFile(outside + "/target.txt", "stays"));
        ASSERT_TRUE(writeFile(outside + "/kept/inner.txt", "stays too"));
    }
    void trashed(const QString& name) {
        ASSERT_TRUE(writeFile(
            trash + "/info/" + name + ".trashinfo",
            "[Trash Info]\nPath=/x/" + name.toUtf8() + "\nDeletionDate=2009-09-13T14:05:00\n"));
    }

    void fill() {
        const QString files = trash + "/files/";
        ASSERT_TRUE(writeFile(files + "a file.txt", "x"));
        trashed("a file.txt");
        // Deep folders, some read-only or closed on the way down.
        QString deep = files + "deep";
        for (int i = 0; i < 60; ++i) deep += QStringLiteral("/level%1").arg(i);
        ASSERT_TRUE(QDir().mkpath(deep));
        ASSERT_TRUE(writeFile(deep + "/bottom.txt", "x"));
        ::chmod(QFile::encodeName(files + "deep/level0/level1").constData(), 0500);
        ::chmod(QFile::encodeName(deep).constData(), 0000);
        ::chmod(QFile::encodeName(files + "deep").constData(), 0555);
        trashed("deep");
        ASSERT_TRUE(QDir().mkpath(files + "read-only"));
        ASSERT_TRUE(writeFile(files + "read-only/r.txt", "x"));
        ::chmod(QFile::encodeName(files + "read-only/r.txt").constData(), 0400);
        ::chmod(QFile::encodeName(files + "read-only").constData(), 0500);
        trashed("read-only");
        // Links out of the trash: to a file, to a folder, and one dangling.
        ASSERT_EQ(::symlink(QFile::encodeName(outside + "/target.txt").constData(),
                            QFile::encodeName(files + "link to file").constData()),
                  0);
        trashed("link to file");
        ASSERT_EQ(::symlink(QFile::encodeName(outside + "/kept").constData(),
                            QFile::encodeName(files + "link to folder").constData()),
                  0);
        trashed("link to folder");
        ASSERT_EQ(::symlink("/nonexistent/x", QFile::encodeName(files + "dangling").constData()),
                  0);
        // A description without its item, and the folder-size cache.
        trashed("gone");
        ASSERT_TRUE(writeFile(trash + "/directorysizes", "4096 1 deep\n"));
    }

    // Clicks the message box's button of that text.
    static void press(QMessageBox* box, const char* text) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QString::fromUtf8(text)) return b->click();
        ADD_FAILURE() << "no button " << text;
        box->reject();
    }

    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }

    void expectOutsideUntouched() {
        EXPECT_EQ(readFile(outside + "/target.txt"), QByteArray("stays"));
        EXPECT_EQ(readFile(outside + "/kept/inner.txt"), QByteArray("stays too"));
    }

    QTemporaryDir home;
    QString trash;
    QString outside;
};

TEST_F(TrashTest, SilentEmptyingLeavesFilesAndInfoEmptyAndLinkTargetsAlone) {
    fill();
    ASSERT_EQ(entries(trash + "/files").size(), 6);
    platform::emptyTrashFolders({trash}, nullptr, 7);
    EXPECT_EQ(entries(trash + "/files"), QStringList());
    EXPECT_EQ(entries(trash + "/info"), QStringList());
    EXPECT_FALSE(QFile::exists(trash + "/directorysizes"));
    EXPECT_TRUE(QFileInfo(trash + "/files").isDir());
    EXPECT_TRUE(QFileInfo(trash + "/info").isDir());
    expectOutsideUntouched();

    // An empty trash, and a missing one, are nothing to do.
    platform::emptyTrashFolders({trash, home.filePath(QStringLiteral("none"))}, nullptr, 7);
    EXPECT_TRUE(QFileInfo(trash + "/files").isDir());
}

TEST_F(TrashTest, AFolderReachedThroughALinkIsNotEmptied) {
    // files/ and info/ themselves are links out: not followed.
    QTemporaryDir other;
    ASSERT_TRUE(QDir().mkpath(other.filePath("files")) && QDir().mkpath(other.filePath("info")));
    ASSERT_TRUE(writeFile(other.filePath("files/precious"), "x"));
    ASSERT_TRUE(writeFile(other.filePath("info/precious.trashinfo"), "x"));
    const QString linked = home.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QDir().mkpath(linked));
    ASSERT_EQ(::symlink(QFile::encodeName(other.filePath("files")).constData(),
                        QFile::encodeName(linked + "/files").constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(other.filePath("info")).constData(),
                        QFile::encodeName(linked + "/info").constData()),
              0);
    const QString linkedTrash = home.filePath(QStringLiteral("linked-trash"));
    ASSERT_EQ(::symlink(QFile::encodeName(other.path()).constData(),
                        QFile::encodeName(linkedTrash).constData()),
              0);
    platform::emptyTrashFolders({linked, linkedTrash}, nullptr, 7);
    EXPECT_TRUE(QFile::exists(other.filePath("files/precious")));
    EXPECT_TRUE(QFile::exists(other.filePath("info/precious.trashinfo")));
}

// In a child with mount and user namespaces of its own: a bind mount of a
// folder outside the trash, and a file system mounted in the trash.
TEST_F(TrashTest, WhatIsMountedInTheTrashIsNotEmptied) {
    const QString files = trash + "/files/";
    ASSERT_TRUE(QDir().mkpath(files + "project/bound") && QDir().mkpath(files + "project/mounted"));
    ASSERT_TRUE(writeFile(files + "project/own.txt", "x"));
    trashed("project");
    const QByteArray bound = QFile::encodeName(files + "project/bound");
    const QByteArray mounted = QFile::encodeName(files + "project/mounted");
    const QByteArray kept = QFile::encodeName(outside + "/kept");
    const QByteArray onMount = mounted + "/on-mount.txt";
    constexpr int kNoNamespace = 77;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto put = [](const char* path, const QByteArray& text) {
            QFile f(QString::fromLatin1(path));
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !put("/proc/self/setgroups", "deny") ||
            !put("/proc/self/uid_map",
                 QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
            !put("/proc/self/gid_map",
                 QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1") ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(kept.constData(), bound.constData(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount("none", mounted.constData(), "tmpfs", 0, nullptr) != 0 ||
            !put(onMount.constData(), "x"))
            ::_exit(kNoNamespace);
        platform::emptyTrashFolders({trash}, nullptr, 7);
        ::_exit(::access(onMount.constData(), F_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespace) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the mounted file system was emptied";
    expectOutsideUntouched();
    EXPECT_FALSE(QFile::exists(files + "project/own.txt"));
    // What stays in the trash is still described there.
    EXPECT_TRUE(QFile::exists(trash + "/info/project.trashinfo"));
}

// Lowers this process's limit of open files for as long as it lives, to a few
// above those open now (free numbers below are taken meanwhile): a folder tree
// deeper than that cannot be removed, by root either.
class FewOpenFiles {
public:
    FewOpenFiles() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        int highest = 0;
        for (const QString& fd :
             QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System))
            highest = std::max(highest, fd.toInt());
        int fd = -1;
        while ((fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0) {
            fillers_ << fd;
            if (fd >= highest) break;
        }
        rlimit few = saved_;
        few.rlim_cur = rlim_t(std::max(highest, fd)) + 24;
        ok_ = few.rlim_cur < saved_.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &few) == 0;
    }
    ~FewOpenFiles() {
        ::setrlimit(RLIMIT_NOFILE, &saved_);
        for (const int fd : std::as_const(fillers_)) ::close(fd);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    QList<int> fillers_;
    bool ok_ = false;
};

// An item that cannot be removed keeps its description, so the trash still
// shows it and is not taken for empty; with the dialogs, the user is told how
// many items stayed. Once it can go, it goes.
TEST_F(TrashTest, AnItemThatCannotBeRemovedStaysDescribed) {
    QWidget owner;
    owner.show();
    fill();  // its "deep" folder is 60 levels deep
    QStringList told;
    QPointer<QWidget> toldParent;
    {
        FewOpenFiles limit;
        ASSERT_TRUE(limit.ok());
        platform::emptyTrashFolders({trash}, nullptr, 7);  // silent: nothing said
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(entries(trash + "/files"), QStringList{QStringLiteral("deep")});
        EXPECT_EQ(entries(trash + "/info"), QStringList{QStringLiteral("deep.trashinfo")});

        ASSERT_TRUE(writeFile(trash + "/files/b.txt", "x"));
        trashed("b.txt");
        testing_support::whenModal<QMessageBox>([&](QMessageBox* box) {
            press(box, "是(&Y)");
            testing_support::whenModal<QMessageBox>([&](QMessageBox* report) {
                told << report->windowTitle() << report->text();
                toldParent = report->parentWidget();
                press(report, "确定");
            });
        });
        platform::emptyTrashFolders({trash}, &owner, 0);
        EXPECT_EQ(entries(trash + "/files"), QStringList{QStringLiteral("deep")});
        EXPECT_EQ(entries(trash + "/info"), QStringList{QStringLiteral("deep.trashinfo")});
    }
    EXPECT_EQ(told,
              (QStringList{QStringLiteral("清空回收站"), QStringLiteral("有 1 项无法删除。")}));
    EXPECT_EQ(toldParent, &owner);

    platform::emptyTrashFolders({trash}, nullptr, 7);
    EXPECT_EQ(entries(trash + "/files"), QStringList());
    EXPECT_EQ(entries(trash + "/info"), QStringList());
    expectOutsideUntouched();
    testing_support::cancelPendingActions();
}

TEST_F(TrashTest, WithDialogsTheOwnerIsAskedFirstAndShownTheProgress) {
    QWidget owner;
    owner.show();
    fill();
    QPointer<QWidget> boxParent;
    QStringList buttons;
    testing_support::whenModal<QMessageBox>([&](QMessageBox* box) {
        boxParent = box->parentWidget();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        press(box, "否(&N)");
    });
    platform::emptyTrashFolders({trash}, &owner, 0);
    EXPECT_EQ(boxParent, &owner);
    // The program's own question buttons, as every other question has them.
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")}));
    EXPECT_EQ(entries(trash + "/files").size(), 6);

    QList<QPointer<QProgressDialog>> progress;
    testing_support::whenModal<QMessageBox>([&](QMessageBox* box) {
        // The progress window comes once the answer is given.
        testing_support::whenFound<QProgressDialog>(
            [&]() -> QProgressDialog* { return owner.findChild<QProgressDialog*>(); },
            [&](QProgressDialog* dialog) { progress << dialog; }, 5000);
        press(box, "是(&Y)");
    });
    platform::emptyTrashFolders({trash}, &owner, 0);
    EXPECT_EQ(progress.size(), 1);
    EXPECT_EQ(entries(trash + "/files"), QStringList());
    EXPECT_EQ(entries(trash + "/info"), QStringList());
    expectOutsideUntouched();
    testing_support::cancelPendingActions();
}

TEST(TrashFolders, HomeTrashThenTheUsersRealFoldersOnVolumes) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString uid = QString::number(::getuid());
    const QString a = root.filePath("a"), b = root.filePath("b"), c = root.filePath("c");
    // a: a shared .Trash with the sticky bit and the user's folder in it, and .Trash-UID.
    ASSERT_TRUE(QDir().mkpath(a + "/.Trash/" + uid) && QDir().mkpath(a + "/.Trash-" + uid));
    ::chmod(QFile::encodeName(a + "/.Trash").constData(), 01777);
    // b: a shared .Trash without the sticky bit is not used; .Trash-UID as a link is not either.
    ASSERT_TRUE(QDir().mkpath(b + "/.Trash/" + uid) && QDir().mkpath(c));
    ::chmod(QFile::encodeName(b + "/.Trash").constData(), 0777);
    ASSERT_EQ(::symlink(QFile::encodeName(c).constData(),
                        QFile::encodeName(b + "/.Trash-" + uid).constData()),
              0);
    EXPECT_EQ(platform::volumeTrashFolders({a, b, c}),
              (QStringList{a + "/.Trash/" + uid, a + "/.Trash-" + uid}));

    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
    const QStringList folders = platform::userTrashFolders();
    qputenv("XDG_DATA_HOME", dataHome);
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), root.filePath("data/Trash"));
}

}  // namespace
