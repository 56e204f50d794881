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
#include "platform/linux_platform.h"

namespace platform {

QString LinuxSystem::programDirectory() {
    return QCoreApplication::applicationDirPath();
}

QString LinuxSystem::executableName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

namespace {

// A read-only mount is checked apart: access() alone answers yes to root there.
// A folder others may write (/tmp) is no place for the settings either: someone
// could put a link there under the settings file's name.
bool canWriteFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs fs;
    if (statvfs(path.constData(), &fs) != 0 || (fs.f_flag & ST_RDONLY)) return false;
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || (st.st_mode & (S_IWOTH | S_ISVTX))) return false;
    return access(path.constData(), W_OK | X_OK) == 0;
}

}  // namespace

QString settingsFileIn(const QString& programFolder, const QString& userFolder,
                       const QString& fileName, bool forWriting) {
    const QString beside = programFolder + u'/' + fileName;
    if (canWriteFolder(programFolder)) return beside;
    const QString own = userFolder + u'/' + fileName;
    // A file beside a program the user cannot change is the installed defaults:
    // read until the user changes a setting, then copied to be changed there.
    if (QFileInfo::exists(own) || !QFileInfo::exists(beside)) {
        if (forWriting) QDir().mkpath(userFolder);
        return own;
    }
    if (!forWriting) return beside;
    QDir().mkpath(userFolder);
    // The copy is the user's to change, however the installed file is protected.
    if (QFile::copy(beside, own))
        QFile::setPermissions(own, QFile::permissions(own) | QFile::WriteOwner);
    return own;
}

QString LinuxSystem::settingsFilePath(const QString& fileName, bool forWriting) {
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
