#include "platform/linux_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// Largest single write call.
constexpr qint64 kWriteChunk = qint64(1) << 30;
// Bytes read between two looks of a read's progress.
constexpr qint64 kReadPiece = qint64(1) << 20;

// Owns a descriptor; close() reports what the kernel says about the close.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A temporary file beside the target; removed unless it was renamed into place.
struct TemporaryFile {
    QByteArray path;
    Descriptor fd;
    ~TemporaryFile() {
        if (!path.isEmpty()) ::unlink(path.constData());
    }
};

bool writeAll(int fd, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 chunk = std::min(bytes.size() - done, kWriteChunk);
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(chunk));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Data on the disk, the size as expected, and a clean close.
bool finish(Descriptor& fd, qint64 size) {
    if (::fsync(fd.get()) != 0) return false;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || st.st_size != size) return false;
    return fd.close();
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

void syncFolder(const QByteArray& folder) {
    Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

// mode: 0666 for a new file (the kernel applies the umask); 0600 where it will
// take an existing file's mode, so no one else can open it before that.
bool createTemporaryBeside(const QByteArray& target, mode_t mode, TemporaryFile& temp) {
    const QByteArray folder = folderOf(target);
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QByteArray path = folder + "/." + base + '.' +
                                QByteArray::number(QRandomGenerator::system()->generate64(), 36) +
                                ".tmp";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            temp.path = path;
            temp.fd.reset(fd);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

enum class Replace { Done, Failed, NotPossible };

// Writes a temporary file and renames it over the target. NotPossible when the
// result would differ from the old file in anything but its content (or the
// folder takes no new file); nothing has been touched then.
Replace replaceAtomically(const QByteArray& target, const struct stat* old,
                          const QByteArray& bytes) {
    TemporaryFile temp;
    if (!createTemporaryBeside(target, old ? 0600 : 0666, temp)) return Replace::NotPossible;
    if (old) {
        struct stat created;
        if (::fstat(temp.fd.get(), &created) != 0) return Replace::NotPossible;
        if ((created.st_uid != old->st_uid || created.st_gid != old->st_gid) &&
            ::fchown(temp.fd.get(), old->st_uid, old->st_gid) != 0)
            return Replace::NotPossible;
        if (::fchmod(temp.fd.get(), old->st_mode & 07777) != 0) return Replace::NotPossible;
    }
    if (!writeAll(temp.fd.get(), bytes) || !finish(temp.fd, bytes.size())) return Replace::Failed;
    if (::rename(temp.path.constData(), target.constData()) != 0) return Replace::NotPossible;
    temp.path.clear();
    syncFolder(folderOf(target));
    return Replace::Done;
}

// Overwrites the file itself. The space for the new content is reserved first, so
// a full disk or a size limit fails before any old byte is overwritten.
bool writeInPlace(const QByteArray& target, const QByteArray& bytes) {
    // Read-write where it may be: without fallocate in the file system, the C
    // library reserves space by reading the file, which a write-only handle cannot.
    Descriptor fd(::open(target.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!fd.valid() && errno == EACCES)
        fd.reset(::open(target.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!fd.valid()) return false;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (bytes.size() > st.st_size) {
        const int error = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()));
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
            // Give back whatever the failed reservation added; the old bytes stay.
            [[maybe_unused]] const int restored = ::ftruncate(fd.get(), st.st_size);
            return false;
        }
    }
    if (!writeAll(fd.get(), bytes)) return false;
    if (bytes.size() < st.st_size && ::ftruncate(fd.get(), off_t(bytes.size())) != 0) return false;
    return finish(fd, bytes.size());
}

// Its bytes unchanged as far as the file system tells: a write or a cut sets the
// modification time. A rename over it or its deletion leaves the bytes read as
// they were.
bool sameVersion(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A regular file's bytes, read to the size it had when opened; with a limit,
// no more than that many (and a file too large to read whole is no error).
std::optional<QByteArray> readRegular(const FileName& path, ReadError* why,
                                      const ReadProgress& progress, qint64 limit) {
    ReadError ignored;
    ReadError& error = why ? *why : ignored;
    error = ReadError::None;
    const auto fail = [&error](ReadError e) {
        error = e;
        return std::nullopt;
    };
    if (path.isEmpty()) return fail(ReadError::NotFound);
    const QByteArray& name = path.bytes();
    // Looked at before opening: opening a device or a FIFO can block or have effects.
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? ReadError::NotFound
                                                        : ReadError::Unreadable);
    if (!S_ISREG(st.st_mode)) return fail(ReadError::NotRegular);
    // Non-blocking, in case it was swapped for a FIFO since.
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) return fail(errno == ENOENT ? ReadError::NotFound : ReadError::Unreadable);
    if (::fstat(fd.get(), &st) != 0) return fail(ReadError::Unreadable);
    if (!S_ISREG(st.st_mode)) return fail(ReadError::NotRegular);
    if (limit < 0 && st.st_size > Files::kMaxReadBytes) return fail(ReadError::TooLarge);
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

    // What grows while it is read is read to the size it had when opened.
    const qint64 size = limit < 0 ? qint64(st.st_size) : std::min<qint64>(st.st_size, limit);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qsizetype got = 0;
    const qint64 piece = progress ? kReadPiece : bytes.size();
    while (got < bytes.size()) {
        const qint64 want = std::min(bytes.size() - got, piece);
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(want));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ReadError::Unreadable);
        if (n == 0) break;  // shrank meanwhile
        got += n;
        if (progress && !progress(QByteArrayView(bytes.constData(), got))) return std::nullopt;
    }
    bytes.truncate(got);
    // Written over, cut or added to meanwhile: what was read may be part old,
    // part new.
    struct stat after;
    if (::fstat(fd.get(), &after) != 0) return fail(ReadError::Unreadable);
    if (limit < 0 && !sameVersion(st, after)) return fail(ReadError::Changed);
    if (limit < 0 && got != size) return fail(ReadError::Changed);
    return bytes;
}

}  // namespace

std::optional<QByteArray> LinuxFiles::readFile(const FileName& path, ReadError* why,
                                               const ReadProgress& progress) {
    return readRegular(path, why, progress, -1);
}

std::optional<QByteArray> LinuxFiles::readFileStart(const FileName& path, qint64 bytes) {
    return readRegular(path, nullptr, {}, std::max<qint64>(bytes, 0));
}

bool LinuxFiles::writeFile(const FileName& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    QByteArray target = path.bytes();
    struct stat st;
    if (::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Written through to the file the link names; the link stays.
        char* real = ::realpath(target.constData(), nullptr);
        if (!real) return writeInPlace(target, bytes);  // a dangling link: its file is created
        target = real;
        std::free(real);
    }
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !S_ISREG(st.st_mode)) return false;
    // A new file put in its place would get round the file's own protection.
    if (exists && ::access(target.constData(), W_OK) != 0) return false;
    // A rename would split a file with several links from the others.
    if (!exists || st.st_nlink == 1) {
        switch (replaceAtomically(target, exists ? &st : nullptr, bytes)) {
            case Replace::Done:
                return true;
            case Replace::Failed:
                return false;
            case Replace::NotPossible:
                break;
        }
    }
    return writeInPlace(target, bytes);
}

std::optional<qint64> regularFileSize(const FileName& path) {
    struct stat st;
    if (path.isEmpty() || ::stat(path.bytes().constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return qint64(st.st_size);
}

std::optional<qint64> LinuxFiles::fileSize(const FileName& path) {
    return regularFileSize(path);
}

bool LinuxFiles::fileExists(const FileName& path) {
    struct stat st;
    return !path.isEmpty() && ::stat(path.bytes().constData(), &st) == 0;
}

}  // namespace platform
