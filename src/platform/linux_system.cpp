// The program's place, the clock, the pointer and screen, key presses and ending the run.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

#include "platform/key_press.h"
#include "platform/linux_files.h"
#include "platform/linux_platform.h"

namespace platform {

namespace {

// The executable's path as the system has it: its bytes may not be text, and
// Qt's own answer (decoded) is then empty.
QByteArray executablePath() {
    QByteArray path(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
        if (n < 0) return QFile::encodeName(QCoreApplication::applicationFilePath());
        if (n < path.size()) return path.left(n);
        path.resize(path.size() * 2);
    }
}

// A read-only mount is checked apart: access() alone answers yes to root there.
// A folder others may write (/tmp) is no place for the settings either: someone
// could put a link there under the settings file's name.
bool canWriteFolder(const FileName& folder) {
    const QByteArray& path = folder.bytes();
    struct statvfs fs;
    if (statvfs(path.constData(), &fs) != 0 || (fs.f_flag & ST_RDONLY)) return false;
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || (st.st_mode & (S_IWOTH | S_ISVTX))) return false;
    return access(path.constData(), W_OK | X_OK) == 0;
}

// The user's copy of an installed settings file: its mode, writable by the user.
bool copyForUser(const FileName& installed, const QString& own) {
    LinuxFiles files;
    struct stat st;
    if (::stat(installed.bytes().constData(), &st) != 0) return false;
    const std::optional<QByteArray> bytes = files.readFile(installed);
    if (!bytes || !files.writeFile(own, *bytes)) return false;
    return ::chmod(QFile::encodeName(own).constData(), (st.st_mode & 0777) | S_IWUSR) == 0;
}

}  // namespace

FileName LinuxSystem::programDirectory() {
    const QByteArray path = executablePath();
    return FileName::fromBytes(path.left(path.lastIndexOf('/')));
}

FileName LinuxSystem::executableName() {
    const QByteArray path = executablePath();
    return FileName::fromBytes(path.mid(path.lastIndexOf('/') + 1));
}

FileName settingsFileIn(const FileName& programFolder, const QString& userFolder,
                        const QString& fileName, bool forWriting) {
    const FileName beside = programFolder.entry(fileName);
    if (canWriteFolder(programFolder)) return beside;
    const QString own = userFolder + u'/' + fileName;
    LinuxFiles files;
    // A file beside a program the user cannot change is the installed defaults:
    // read until the user changes a setting, then copied to be changed there.
    if (QFileInfo::exists(own) || !files.fileExists(beside)) {
        if (forWriting) QDir().mkpath(userFolder);
        return own;
    }
    if (!forWriting) return beside;
    QDir().mkpath(userFolder);
    // The copy is the user's to change, however the installed file is protected.
    copyForUser(beside, own);
    return own;
}

FileName LinuxSystem::settingsFilePath(const QString& fileName, bool forWriting) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return settingsFileIn(programDirectory(), config + QStringLiteral("/Tavelun"), fileName,
                          forWriting);
}

QDateTime LinuxSystem::now() {
    return QDateTime::currentDateTime();
}

QPoint LinuxSystem::cursorPosition() {
    return QCursor::pos();
}

QSize LinuxSystem::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void LinuxSystem::pressKey(int virtualKey) {
    sendKeyToFocusWidget(virtualKey);
}

namespace {

// A "Name:  value kB" field of a /proc file, in bytes; -1 when missing.
qint64 procField(const char* file, const QByteArray& name) {
    QFile proc(QString::fromLatin1(file));
    if (!proc.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : proc.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

}  // namespace

qint64 LinuxSystem::availableMemory() {
    qint64 available = procField("/proc/meminfo", "MemAvailable:");
    if (available < 0) available = std::numeric_limits<qint64>::max();
    struct rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const qint64 used = std::max<qint64>(procField("/proc/self/status", "VmSize:"), 0);
        available = std::min(available, qint64(limit.rlim_cur) - used);
    }
    return std::max<qint64>(available, 0);
}

void LinuxSystem::endProgram(int exitCode) {
    // Every running event loop returns, so programEntry ends and the clean-up
    // routine runs as the application object goes.
    QCoreApplication::exit(exitCode);
}

}  // namespace platform
