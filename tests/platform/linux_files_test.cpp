#include "platform/linux_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>

#include "support/write_limits.h"

using platform::ReadError;
using testing_support::runInChild;

namespace {

constexpr uid_t kNobody = 65534;

struct stat statOf(const QString& path, bool followLinks = true) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st), 0)
        << path.toStdString();
    return st;
}

// Becomes the unprivileged user when running as root; true when this process can
// no longer write what it does not own.
bool dropPrivileges() {
    if (::geteuid() != 0) return true;
    return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

class LinuxFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Reachable by another user, for the tests that drop privileges.
        ASSERT_TRUE(QFile::setPermissions(
            dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                            QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    void put(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray content(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // Names in a folder: a failed or finished write leaves no temporary file.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // In the system's own temporary folder (and removed with the test): another
    // user must reach it, and the test's build folder may lie under a private one.
    QTemporaryDir dir{QStringLiteral("/tmp/tavelun_files_XXXXXX")};
    platform::LinuxFiles files;
};

TEST_F(LinuxFilesTest, WriteKeepsModeOwnerLinksAndSymbolicLinks) {
    struct Case {
        const char* name;
        mode_t mode;
        bool hardLink;
        bool symbolicLink;  // written through a link to the file
        bool otherOwner;    // needs root to set up
    } const cases[] = {
        {"private file", 0600, false, false, false},
        {"group readable, two names", 0640, true, false, false},
        {"through a symbolic link", 0604, false, true, false},
        {"owned by another user", 0664, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherOwner && ::geteuid() != 0) continue;  // cannot make such a file
        const QString folder = path(QString::fromUtf8(c.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/笔记.txt");
        put(file, QByteArray(5000, 'o'));
        const QByteArray name = QFile::encodeName(file);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        if (c.otherOwner) {
            ASSERT_EQ(::chown(name.constData(), 12345, 23456), 0);
        }
        const QString second = folder + QStringLiteral("/second.txt");
        if (c.hardLink) {
            ASSERT_EQ(::link(name.constData(), QFile::encodeName(second)), 0);
        }
        const QString link = folder + QStringLiteral("/link.txt");
        if (c.symbolicLink) {
            ASSERT_TRUE(QFile::link(file, link));
        }
        const QStringList before = entries(folder);
        const struct stat old = statOf(file);

        const QByteArray bytes("new\r\ncontent");
        ASSERT_TRUE(files.writeFile(c.symbolicLink ? link : file, bytes));

        EXPECT_EQ(content(file), bytes);
        const struct stat now = statOf(file);
        EXPECT_EQ(now.st_mode & 07777, c.mode);
        EXPECT_EQ(now.st_uid, old.st_uid);
        EXPECT_EQ(now.st_gid, old.st_gid);
        EXPECT_EQ(now.st_nlink, old.st_nlink);
        if (c.hardLink) {
            EXPECT_EQ(content(second), bytes);
            EXPECT_EQ(statOf(second).st_ino, now.st_ino);
        }
        if (c.symbolicLink) {
            EXPECT_TRUE(S_ISLNK(statOf(link, false).st_mode));
        }
        EXPECT_EQ(entries(folder), before);
    }
}

TEST_F(LinuxFilesTest, NewFileGetsTheDefaultMode) {
    const mode_t previous = ::umask(027);
    const QString file = path(QStringLiteral("new.txt"));
    const bool written = files.writeFile(file, "fresh");
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(content(file), QByteArray("fresh"));
    EXPECT_EQ(statOf(file).st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("new.txt")});
}

// A write that runs out of room fails, and the old file stays byte for byte, both
// where it is replaced whole and where it has to be written in place (a file with
// a second name).
TEST_F(LinuxFilesTest, WriteThatRunsOutOfRoomLeavesTheOldFile) {
    enum class Limit { FileSize, FullDisk };
    struct Case {
        const char* name;
        Limit limit;
        bool inPlace;
    } const cases[] = {
        {"file size limit, replaced whole", Limit::FileSize, false},
        {"file size limit, in place", Limit::FileSize, true},
        {"full disk, replaced whole", Limit::FullDisk, false},
        {"full disk, in place", Limit::FullDisk, true},
    };
    int fullDiskCases = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(QString::fromUtf8(c.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        std::optional<testing_support::SmallDisk> disk;
        if (c.limit == Limit::FullDisk) {
            disk.emplace(folder, 16);
            if (!disk->mounted()) continue;
            ++fullDiskCases;
        }
        const QString file = folder + QStringLiteral("/doc.txt");
        QByteArray old(3000, 'a');
        old.append("\r\nold end");
        put(file, old);
        if (c.inPlace) {
            ASSERT_EQ(::link(QFile::encodeName(file), QFile::encodeName(folder + "/other")), 0);
        }
        if (disk) {
            ASSERT_TRUE(disk->fill());
        }
        const QStringList before = entries(folder);

        const QByteArray bytes(8000, 'n');
        const int result = runInChild([&] {
            if (c.limit == Limit::FileSize) testing_support::limitFileSize(4096, true);
            return files.writeFile(file, bytes) ? 1 : 0;
        });

        EXPECT_EQ(result, 0) << "the write reported success";
        EXPECT_EQ(content(file), old);
        EXPECT_EQ(entries(folder), before);
    }
    if (fullDiskCases == 0) std::printf("No tmpfs could be mounted here: full disk not tried.\n");
}

// Where no new file can be made beside it, or a new one would change its owner,
// the file is written in place.
TEST_F(LinuxFilesTest, WritesInPlaceWhereTheFileCannotBeReplaced) {
    const QString locked = path(QStringLiteral("locked"));
    const QString shared = path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(QDir().mkpath(shared));
    const QString inLocked = locked + QStringLiteral("/mine.txt");
    const QString othersFile = shared + QStringLiteral("/theirs.txt");
    put(inLocked, "the old text, longer than the new one");
    put(othersFile, "old");
    const bool root = ::geteuid() == 0;
    // As root the work below is done by an unprivileged user: the folder is root's,
    // the file that user's. Otherwise the folder is simply made read-only.
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(inLocked), kNobody, kNobody), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(shared), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(othersFile), 0666), 0);
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(locked), 0555), 0);
    }
    const struct stat lockedBefore = statOf(inLocked);
    const struct stat othersBefore = statOf(othersFile);

    const int result = runInChild([&] {
        if (!dropPrivileges()) return 10;
        int failures = 0;
        failures += !files.writeFile(inLocked, "new text");
        failures += root && !files.writeFile(othersFile, "written by nobody, kept as root's");
        return failures;
    });
    ::chmod(QFile::encodeName(locked), 0755);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(content(inLocked), QByteArray("new text"));
    EXPECT_EQ(statOf(inLocked).st_ino, lockedBefore.st_ino);
    EXPECT_EQ(entries(locked), QStringList{QStringLiteral("mine.txt")});
    if (!root) return;
    EXPECT_EQ(content(othersFile), QByteArray("written by nobody, kept as root's"));
    const struct stat othersNow = statOf(othersFile);
    EXPECT_EQ(othersNow.st_uid, othersBefore.st_uid);
    EXPECT_EQ(othersNow.st_gid, othersBefore.st_gid);
    EXPECT_EQ(entries(shared), QStringList{QStringLiteral("theirs.txt")});
}

// A file its owner may not write is refused, even where the folder would take a
// new file in its place.
TEST_F(LinuxFilesTest, WriteRefusesAFileThatMayNotBeWritten) {
    const QString folder = path(QStringLiteral("own folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/protected.txt");
    put(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    if (::geteuid() == 0) {
        // Done by an unprivileged user who owns both, as root may write anything.
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), kNobody, kNobody), 0);
    }
    const int result = runInChild([&] {
        if (!dropPrivileges()) return 10;
        return files.writeFile(file, "new") ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(content(file), QByteArray("old"));
    EXPECT_EQ(statOf(file).st_mode & 07777, 0444u);
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("protected.txt")});
}

TEST_F(LinuxFilesTest, OnlyRegularFilesAreRead) {
    const QString fifo = path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0644), 0);
    const QString socketPath = path(QStringLiteral("socket"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const QString huge = path(QStringLiteral("huge"));
    {
        QFile f(huge);  // sparse: takes no room
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(platform::Files::kMaxReadBytes + 1));
    }
    const QString unreadable = path(QStringLiteral("closed"));
    put(unreadable, "secret");
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFile::WriteOwner));

    struct Case {
        QString path;
        ReadError error;
    } const cases[] = {
        {fifo, ReadError::NotRegular},
        {QStringLiteral("/dev/zero"), ReadError::NotRegular},
        {dir.path(), ReadError::NotRegular},
        {socketPath, ReadError::NotRegular},
        {path(QStringLiteral("missing")), ReadError::NotFound},
        {path(QStringLiteral("missing/deeper")), ReadError::NotFound},
        {QString(), ReadError::NotFound},
        {huge, ReadError::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ReadError why = ReadError::None;
        EXPECT_FALSE(files.readFile(c.path, &why));
        EXPECT_EQ(why, c.error);
    }
    // Neither is a FIFO written (it would wait for a reader) nor a device.
    EXPECT_FALSE(files.writeFile(fifo, "x"));
    EXPECT_FALSE(files.writeFile(QStringLiteral("/dev/zero"), "x"));
    ::close(sock);

    const int result = runInChild([&] {
        if (!dropPrivileges()) return 10;
        ReadError why = ReadError::None;
        const bool read = files.readFile(unreadable, &why).has_value();
        return read ? 1 : why == ReadError::Unreadable ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
}

// A file another program keeps appending to: the read ends however long the
// writer goes on, and says the file changed under it.
TEST_F(LinuxFilesTest, GrowingFileIsReadToItsSizeAtOpeningAndToldChanged) {
    const QString file = path(QStringLiteral("log"));
    const QByteArray start(4 << 20, 's');
    put(file, start);
    std::atomic<bool> reading{true};
    std::thread writer([&] {
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const QByteArray more(64 << 10, 'g');
        while (reading && fd >= 0)
            if (::write(fd, more.constData(), size_t(more.size())) < 0) break;
        if (fd >= 0) ::close(fd);
    });
    platform::ReadError why = platform::ReadError::None;
    const std::optional<QByteArray> bytes = files.readFile(file, &why);
    reading = false;
    writer.join();
    EXPECT_FALSE(bytes);
    EXPECT_EQ(why, platform::ReadError::Changed);
}

// A file written to while it is read is never given as one text: the read
// says it changed. One replaced by a rename, or deleted, is read as it was.
TEST_F(LinuxFilesTest, FileWrittenDuringItsReadIsToldChangedNeverMixed) {
    const QString file = path(QStringLiteral("doc.txt"));
    const QByteArray old(4 << 20, 'o');
    const QByteArray other(4 << 20, 'n');
    const QByteArray name = QFile::encodeName(file);
    const auto writeAt = [&name](const QByteArray& bytes, int flags, off_t at) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | flags);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), at), bytes.size());
        ::close(fd);
    };
    struct Case {
        const char* name;
        std::function<void()> write;
        std::optional<QByteArray> read;
    } const cases[] = {
        {"written in place", [&] { writeAt(QByteArray(1000, 'n'), 0, 3 << 20); }, std::nullopt},
        {"copied over", [&] { writeAt(other, O_TRUNC, 0); }, std::nullopt},
        {"added to", [&] { writeAt("more", O_APPEND, 0); }, std::nullopt},
        {"cut short", [&] { ASSERT_EQ(::truncate(name.constData(), 2 << 20), 0); }, std::nullopt},
        {"renamed over",
         [&] {
             put(file + QStringLiteral(".new"), other);
             ASSERT_EQ(::rename(QFile::encodeName(file + QStringLiteral(".new")).constData(),
                                name.constData()),
                       0);
         },
         old},
        {"deleted", [&] { ASSERT_EQ(::unlink(name.constData()), 0); }, old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(file, old);
        bool written = false;
        platform::ReadError why = platform::ReadError::None;
        const std::optional<QByteArray> bytes =
            files.readFile(file, &why, [&](QByteArrayView soFar) {
                // Once the first megabyte is in, another program writes.
                if (!written && soFar.size() >= (1 << 20)) {
                    written = true;
                    c.write();
                }
                return true;
            });
        ASSERT_TRUE(written);
        EXPECT_EQ(bytes, c.read);
        EXPECT_EQ(why, c.read ? platform::ReadError::None : platform::ReadError::Changed);
    }
}

// The start of a file: its first bytes only, however large it is; and, as for
// a whole read, nothing from what is no regular file.
TEST_F(LinuxFilesTest, StartOfAFileIsItsFirstBytesOfRegularFilesOnly) {
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i) bytes.append(char(i * 7 % 256));
    const QString file = path(QStringLiteral("bytes.bin"));
    put(file, bytes);
    const QString huge = path(QStringLiteral("huge"));
    {
        QFile f(huge);  // sparse: takes no room
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(platform::Files::kMaxReadBytes + 1));
    }
    const QString fifo = path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0644), 0);
    struct Case {
        QString path;
        qint64 bytes;
        std::optional<QByteArray> start;
    } const cases[] = {
        {file, 1000, bytes.left(1000)},
        {file, 100000, bytes},
        {file, 0, QByteArray()},
        {huge, 4096, QByteArray(4096, '\0')},
        {fifo, 4096, std::nullopt},
        {QStringLiteral("/dev/zero"), 4096, std::nullopt},
        {path(QStringLiteral("missing")), 4096, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(files.readFileStart(c.path, c.bytes), c.start);
    }
}

TEST_F(LinuxFilesTest, ReadsWhatWasWrittenExactly) {
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i) bytes.append(char(i * 7 % 256));
    const QString file = path(QStringLiteral("bytes.bin"));
    ASSERT_TRUE(files.writeFile(file, bytes));
    EXPECT_EQ(files.readFile(file), bytes);
    ASSERT_TRUE(files.writeFile(file, {}));
    ReadError why = ReadError::NotFound;
    EXPECT_EQ(files.readFile(file, &why), QByteArray());
    EXPECT_EQ(why, ReadError::None);
}

}  // namespace
