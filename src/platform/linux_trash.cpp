// The freedesktop.org trash: each trash folder holds the trashed items in files/
// and one NAME.trashinfo per item in info/. Everything is removed through open
// folder handles with links never followed, so nothing outside a trash folder is
// ever touched.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>
#include <memory>
#include <vector>

#include "platform/dialogs.h"
#include "platform/linux_platform.h"
#include "platform/trash.h"

namespace platform {
namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

QList<QByteArray> entryNames(int folderFd) {
    QList<QByteArray> names;
    const int fd = ::dup(folderFd);
    if (fd < 0) return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    ::closedir(dir);
    return names;
}

bool removeEntry(int parentFd, const QByteArray& name);

// Removes everything inside an open folder.
bool removeContents(int folderFd) {
    bool ok = true;
    for (const QByteArray& name : entryNames(folderFd)) ok = removeEntry(folderFd, name) && ok;
    return ok;
}

// A folder that is not open to its owner (read-only, or closed) is opened up
// first, so that its contents can go too. The folder is held by a handle that
// did not follow a link, and that handle is what is changed.
void openUp(int pathFd, mode_t mode) {
    if ((mode & S_IRWXU) == S_IRWXU) return;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(pathFd);
    ::chmod(self.constData(), (mode & 07777) | S_IRWXU);
}

// A folder another file system (or a bind mount of any folder) is mounted on: what
// it shows is not in the trash.
bool isMountPoint(int parentFd, int folderFd, const struct stat& folder) {
    struct stat parent {};
    if (::fstat(parentFd, &parent) != 0 || parent.st_dev != folder.st_dev) return true;
    struct statx sx {};
    if (::statx(folderFd, "", AT_EMPTY_PATH, 0, &sx) != 0) return false;
    return (sx.stx_attributes_mask & sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

// Removes one entry of a folder: a link or file itself, a folder with all it holds.
// A mount point keeps what is mounted on it, and so stays itself.
bool removeEntry(int parentFd, const QByteArray& name) {
    struct stat st {};
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(parentFd, name.constData(), 0) == 0 || errno == ENOENT;

    bool ok = false;
    {
        const Fd path(
            ::openat(parentFd, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat held {};
        if (path.valid() && ::fstat(path.get(), &held) == 0 && held.st_dev == st.st_dev &&
            held.st_ino == st.st_ino && !isMountPoint(parentFd, path.get(), held)) {
            openUp(path.get(), held.st_mode);
            const Fd folder(::openat(path.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            ok = folder.valid() && removeContents(folder.get());
        }
    }
    return ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0 && ok;
}

bool isOwnRealFolder(const QByteArray& path, bool sticky = false) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (sticky) return (st.st_mode & S_ISVTX) != 0;
    return st.st_uid == ::getuid();
}

// One trash folder, held open, with its files/ and info/ folders and their entries.
struct OpenTrash {
    explicit OpenTrash(const QString& path)
        : root(::open(QFile::encodeName(path).constData(), kOpenFolder)),
          files(root.valid() ? ::openat(root.get(), "files", kOpenFolder) : -1),
          info(root.valid() ? ::openat(root.get(), "info", kOpenFolder) : -1) {
        if (files.valid()) items = entryNames(files.get());
        if (info.valid()) descriptions = entryNames(info.get());
        for (const QByteArray& item : std::as_const(items))
            descriptions.removeOne(item + ".trashinfo");
    }
    Fd root;
    Fd files;
    Fd info;
    QList<QByteArray> items;         // in files/
    QList<QByteArray> descriptions;  // in info/, without an item in files/
};

}  // namespace

QStringList volumeTrashFolders(const QStringList& mountRoots) {
    const QByteArray uid = QByteArray::number(::getuid());
    QStringList folders;
    for (const QString& root : mountRoots) {
        const QByteArray top = QFile::encodeName(root == QLatin1String("/") ? QString() : root);
        const QByteArray shared = top + "/.Trash";
        if (isOwnRealFolder(shared, true) && isOwnRealFolder(shared + '/' + uid))
            folders << QFile::decodeName(shared + '/' + uid);
        if (isOwnRealFolder(top + "/.Trash-" + uid))
            folders << QFile::decodeName(top + "/.Trash-" + uid);
    }
    return folders;
}

QStringList userTrashFolders() {
    QStringList folders{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/Trash")};
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    for (const QString& folder : volumeTrashFolders(roots))
        if (!folders.contains(folder)) folders << folder;
    return folders;
}

void emptyTrashFolders(const QStringList& trashFolders, QWidget* owner, int flags) {
    std::vector<std::unique_ptr<OpenTrash>> open;
    int total = 0;
    for (const QString& path : trashFolders) {
        auto trash = std::make_unique<OpenTrash>(path);
        if (!trash->root.valid()) continue;
        total += int(trash->items.size() + trash->descriptions.size());
        open.push_back(std::move(trash));
    }
    if (total == 0) return;

    const QString title = QStringLiteral("清空回收站");
    if (!(flags & trash_flags::kNoConfirmation) &&
        showMessageBox(owner, QStringLiteral("确实要永久删除回收站中的所有项目吗？"),
                       mb::kYesNo | mb::kIconQuestion, title) != mb::kResultYes)
        return;
    std::unique_ptr<QProgressDialog> progress;
    if (!(flags & trash_flags::kNoProgress)) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("正在清空回收站…"),
                                                     QStringLiteral("取消"), 0, total, owner);
        progress->setWindowTitle(title);
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->setValue(0);
    }
    int done = 0;
    int failed = 0;
    auto goOn = [&] {
        if (!progress) return true;
        progress->setValue(++done);
        return !progress->wasCanceled();
    };
    [&] {
        for (const auto& trash : open) {
            const int failedBefore = failed;
            // An item's description goes only once the whole item has gone: what
            // stays in files/ keeps it, so it is still shown in the trash. A
            // stopped emptying leaves whole items behind.
            for (const QByteArray& name : std::as_const(trash->items)) {
                if (!removeEntry(trash->files.get(), name))
                    ++failed;
                else if (trash->info.valid())
                    removeEntry(trash->info.get(), name + ".trashinfo");
                if (!goOn()) return;
            }
            for (const QByteArray& name : std::as_const(trash->descriptions)) {
                if (!removeEntry(trash->info.get(), name)) ++failed;
                if (!goOn()) return;
            }
            // The cache of the sizes of trashed folders describes nothing any more.
            if (failed == failedBefore) ::unlinkat(trash->root.get(), "directorysizes", 0);
        }
    }();
    // Told where the progress is shown; a silent emptying says nothing.
    progress.reset();
    if (failed > 0 && !(flags & trash_flags::kNoProgress))
        showMessageBox(owner, QStringLiteral("有 %1 项无法删除。").arg(failed),
                       mb::kOk | mb::kIconWarning, title);
}

namespace {

class LinuxTrash : public Trash {
public:
    void empty(QWidget* owner, int flags) override {
        emptyTrashFolders(userTrashFolders(), owner, flags);
    }
};

}  // namespace

Trash* linuxTrash() {
    static LinuxTrash trash;
    return &trash;
}

}  // namespace platform
