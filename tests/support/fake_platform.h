#pragma once
// Fake services: record every request and answer dialogs from a script, so no test
// opens a browser or waits on a modal box.

#include <QHash>
#include <QStringList>

#include "platform/platform.h"
#include "support/fake_appearance.h"
#include "support/fake_dialogs.h"
#include "support/fake_shell.h"
#include "support/fake_system.h"

namespace fake {

class Files : public platform::Files {
public:
    std::optional<QByteArray> readFile(const QString& path) override;
    bool writeFile(const QString& path, const QByteArray& bytes) override;
    bool fileExists(const QString& path) override;

    QHash<QString, QByteArray> contents;
    QStringList unreadable;  // exist, but reading fails
    QStringList unwritable;  // writing fails, the old content stays
    QStringList writes;      // paths, in order
    // Content another writer puts in place right after a write of that path.
    QHash<QString, QByteArray> replacedAfterWrite;
};

// All fakes together; installs itself on construction and puts the previous
// services back when destroyed.
class Platform {
public:
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Dialogs dialogs;
    Files files;
    System system;
    Shell shell;
    Appearance appearance;

    // Settings file path under the fake program directory.
    QString settingsPath() const { return system.programDir + QStringLiteral("/deploy.ynk"); }

private:
    platform::Services previous_;
};

}  // namespace fake
