#include "platform/linux_platform.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

std::optional<QByteArray> LinuxFiles::readFile(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool LinuxFiles::writeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool LinuxFiles::fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

void installLinuxPlatform() {
    static LinuxDialogs dialogs;
    static LinuxFiles files;
    static LinuxSystem system;
    static LinuxShell shell;
    static LinuxAppearance appearance;
    install({&dialogs, &files, &system, &shell, &appearance});
}

}  // namespace platform
