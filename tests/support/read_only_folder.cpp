/*
 * Makes a folder unwritable by trying three ways in turn: mode bits, a read-only bind mount, then
 * the immutable attribute. After each way a probe write shows whether it took, and the first that
 * holds ends the attempt. The destructor undoes the steps recorded in mounted_ and immutable_,
 * then gives the owner full rights again.
 */
#include "support/read_only_folder.h"

#include <QFile>
#include <QProcess>

namespace testing_support {
namespace {

bool run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // Counts as success only when the tool finishes within 10 s, exits normally and returns 0.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : path_(path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (readOnly()) return;
    // A folder must first be bind-mounted onto itself before it can be remounted read-only.
    // mounted_ is set at this point so the destructor unmounts even when the remount fails.
    if (run(QStringLiteral("mount"), {QStringLiteral("--bind"), path, path})) {
        mounted_ = true;
        run(QStringLiteral("mount"),
            {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path});
        if (readOnly()) return;
    }
    immutable_ = run(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (immutable_) run(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
    if (mounted_) run(QStringLiteral("umount"), {path_});
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ReadOnlyFolder::readOnly() const {
    QFile probe(path_ + QStringLiteral("/probe"));
    // A failed open for writing is taken as read-only. A probe that could be made is removed
    // again.
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
}

}  // namespace testing_support
