// Log-on start through the desktops' autostart folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "formats/desktop_entry.h"
#include "platform/launcher_file.h"
#include "platform/log_on_start.h"
#include "platform/shortcuts.h"

namespace platform {
namespace {

// The entry file is the autostart folder, a slash, the name as given and the shortcut extension.
QString entryPath(const QString& name) {
    return autostartFolder() + u'/' + name + kShortcutExtension;
}

class LinuxLogOnStart : public LogOnStart {
public:
    bool add(const QString& name, const QString& program) override {
        // mkpath creates missing parent folders and also succeeds when the folder already exists.
        if (!QDir().mkpath(autostartFolder())) return false;
        return writeLauncher(entryPath(name), name, program, false);
    }

    bool remove(const QString& name) override {
        const QString path = entryPath(name);
        // A link is removed itself, never what it points to.
        if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path)) return false;
        return QFile::remove(path);
    }
};

}  // namespace

// GenericConfigLocation is the user's configuration folder, so this is its autostart subfolder,
// where desktops look for log-on entries.
QString autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

LogOnStart* linuxLogOnStart() {
    // One instance, built on the first call and kept until the program exits.
    static LinuxLogOnStart service;
    return &service;
}

}  // namespace platform
