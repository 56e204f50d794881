#pragma once
// The user's desktop folder and launchers put on it.

#include <QString>

#include "platform/service_slot.h"

namespace platform {

// How a shortcut file's name ends here.
inline const QString kShortcutExtension = QStringLiteral(".desktop");

class Shortcuts {
public:
    virtual ~Shortcuts() = default;
    // The user's desktop folder, ending in a separator.
    virtual QString desktopFolder() = 0;
    // Writes a shortcut named name at path that starts target (a program's full
    // path), replacing one there; false when it could not be made.
    virtual bool create(const QString& path, const QString& name, const QString& target) = 0;
};

inline Shortcuts& shortcuts() {
    return *serviceSlot<Shortcuts>();
}

// The Linux service (linux_shortcuts.cpp): the desktop by the user-dirs rules;
// shortcuts as desktop entries marked trusted, as desktops that ask require.
Shortcuts* linuxShortcuts();

}  // namespace platform
