// The desktop folder and launchers on it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "formats/desktop_entry.h"
#include "platform/launcher_file.h"
#include "platform/shortcuts.h"

namespace platform {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

// File managers that show desktop launchers run only those marked trusted;
// where gio is missing, or has no metadata store, the mode bit stands alone.
void markTrusted(const QString& path) {
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty()) return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(gio, {QStringLiteral("set"), path, QStringLiteral("metadata::trusted"),
                        QStringLiteral("true")});
    if (!process.waitForFinished(3000)) process.kill();
}

class LinuxShortcuts : public Shortcuts {
public:
    QString desktopFolder() override {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString folder =
            formats::desktopFolderFrom(fileBytes(config + QStringLiteral("/user-dirs.dirs")),
                                       qEnvironmentVariable("XDG_DESKTOP_DIR"), QDir::homePath());
        return QDir::cleanPath(folder) + u'/';
    }

    bool create(const QString& path, const QString& name, const QString& target) override {
        if (!writeLauncher(path, name, target, true)) return false;
        markTrusted(path);
        return true;
    }
};

}  // namespace

Shortcuts* linuxShortcuts() {
    static LinuxShortcuts service;
    return &service;
}

}  // namespace platform
