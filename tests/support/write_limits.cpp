/*
 * Puts real Linux limits on tests. It mounts a size-limited tmpfs over a folder and lowers soft
 * file-size and address-space limits through setrlimit and prlimit. It reads memory figures from
 * /proc and runs code in a forked child, so a limit set there leaves the test process alone. Each
 * limit change rewrites only the soft limit and keeps the hard one, so the limit can be raised
 * again later.
 */
#include "support/write_limits.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <csignal>

namespace testing_support {

SmallDisk::SmallDisk(const QString& folder, int kilobytes) : folder_(folder) {
    // For example, 64 kilobytes gives "size=64k,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                       options.constData()) == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH unmounts lazily, so this goes through even while files on the disk are still
    // open.
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallDisk::fill() {
    const QByteArray filler = QFile::encodeName(folder_ + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Smaller pieces once a whole block no longer fits, down to a single byte.
    const QByteArray block(4096, 'f');
    qsizetype piece = block.size();
    bool full = true;
    // Each full write of a piece repeats at the same size, and each ENOSPC halves the piece: 4096,
    // 2048, …, 1, then 0 ends the loop with full still true. Any other error ends the loop with
    // false.
    while (piece > 0) {
        if (::write(fd, block.constData(), size_t(piece)) >= 0) continue;
        if (errno != ENOSPC) {
            full = false;
            break;
        }
        piece /= 2;
    }
    ::close(fd);
    return full;
}

void SmallDisk::makeRoom() {
    QFile::remove(folder_ + QStringLiteral("/filler"));
}

void limitFileSize(long bytes, bool ignoreSignal) {
    ::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes.
    limit.rlim_cur = rlim_t(bytes);  // the hard limit stays, so it can be lifted again
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

bool liftFileSizeLimit(qint64 processId) {
    rlimit limit{};
    // The current limits are read first so the hard limit can be written back unchanged.
    if (::prlimit(pid_t(processId), RLIMIT_FSIZE, nullptr, &limit) != 0) return false;
    limit.rlim_cur = limit.rlim_max;
    return ::prlimit(pid_t(processId), RLIMIT_FSIZE, &limit, nullptr) == 0;
}

namespace {
// A figure in kB of a process's status (0: this process), in bytes; -1 when
// unknown.
qint64 statusBytes(qint64 processId, const QByteArray& field) {
    const QString status = processId ? QStringLiteral("/proc/%1/status").arg(processId)
                                     : QStringLiteral("/proc/self/status");
    QFile file(status);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // A line such as "VmRSS:   5120 kB" yields 5120 after the name and colon, and 5120 × 1024 =
    // 5242880 bytes. A number that does not parse gives 0, not -1.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}
}  // namespace

qint64 addressSpace(qint64 processId) {
    return statusBytes(processId, "VmSize");
}

qint64 residentMemory(qint64 processId) {
    return statusBytes(processId, "VmRSS");
}

bool limitAddressSpace(qint64 processId, qint64 bytes) {
    rlimit limit{};
    if (::prlimit(pid_t(processId), RLIMIT_AS, nullptr, &limit) != 0) return false;
    limit.rlim_cur = rlim_t(bytes);  // the hard limit stays
    return ::prlimit(pid_t(processId), RLIMIT_AS, &limit, nullptr) == 0;
}

int runInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    // The child leaves through _exit with the body's result, so atexit handlers and stdio buffers
    // copied from the parent are not run or flushed twice. Only the low 8 bits of that result
    // reach the parent.
    if (child == 0) ::_exit(body());
    int status = 0;
    // waitpid is called again when a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
