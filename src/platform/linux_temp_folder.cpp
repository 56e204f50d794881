/*
 * Gives a private temporary folder with a trailing slash. XDG_RUNTIME_DIR is used when it is a
 * real folder of this user that is closed to others. Otherwise a tavelun-UID folder under the
 * system temp location is used, created with mode 0700. When neither qualifies, the answer is an
 * empty string.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

#include "platform/temp_folder.h"

namespace platform {
namespace {

// A real folder (not a link) of this user that no one else can enter.
bool isPrivateFolder(const QString& path) {
    struct stat st {};
    // lstat does not follow a link, so a link pointing at a private folder is refused.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

class LinuxTempFolder : public TempFolder {
public:
    QString temporaryFolder() override {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (isPrivateFolder(runtime)) return withSeparator(runtime);
        const QString own = QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                            QStringLiteral("/tavelun-") + QString::number(::getuid());
        ::mkdir(QFile::encodeName(own).constData(), 0700);
        return isPrivateFolder(own) ? withSeparator(own) : QString();
    }

private:
    static QString withSeparator(const QString& folder) {
        return folder.endsWith(u'/') ? folder : folder + u'/';
    }
};

}  // namespace

TempFolder& linuxTempFolder() {
    static LinuxTempFolder folder;
    return folder;
}

}  // namespace platform
