/*
 * Declares a shortcut service that keeps requests in memory: tests set the desktop folder and the
 * success answer, then read the query count and the created list.
 */
#pragma once
#include <QList>
#include <QString>

#include "platform/shortcuts.h"
#include "support/fake_service.h"

namespace fake {

struct Shortcut {
    QString path;
    QString name;
    QString target;
    // Equal only when all three strings match, so tests can compare created with an expected list.
    bool operator==(const Shortcut& other) const {
        return path == other.path && name == other.name && target == other.target;
    }
};

// Records the shortcuts asked for; no file is written.
class Shortcuts : public Installed<platform::Shortcuts> {
public:
    QString desktopFolder() override;
    bool create(const QString& path, const QString& name, const QString& target) override;

    QString desktop = QStringLiteral("/home/user/Desktop/");
    bool succeeds = true;
    int desktopQueries = 0;
    QList<Shortcut> created;
};

}  // namespace fake
