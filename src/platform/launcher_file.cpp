/*
 * Builds a launcher entry, writes it through QSaveFile, then optionally adds execute bits.
 */
#include "platform/launcher_file.h"

#include <QFile>
#include <QSaveFile>

#include "formats/desktop_entry.h"

namespace platform {

bool writeLauncher(const QString& path, const QString& name, const QString& program,
                   bool executable) {
    const std::optional<QByteArray> entry = formats::launcherEntry(name, program);
    if (!entry) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // On a short write or failed commit QSaveFile discards the new file, leaving any old one
    // untouched.
    if (file.write(*entry) != entry->size() || !file.commit()) return false;
    if (!executable) return true;
    const QFile::Permissions exec =
        QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    // Execute bits for every class are added to the permissions the committed file already has.
    return QFile::setPermissions(path, QFile::permissions(path) | exec);
}

}  // namespace platform
