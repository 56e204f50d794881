#pragma once
// Emptying the user's trash.

#include <QString>
#include <QStringList>

#include "platform/service_slot.h"

class QWidget;

namespace platform {

// Flags of an emptying, as bits: without them the user is asked first and
// shown the progress.
namespace trash_flags {
constexpr int kNoConfirmation = 1;
constexpr int kNoProgress = 2;
constexpr int kNoSound = 4;
}  // namespace trash_flags

class Trash {
public:
    virtual ~Trash() = default;
    // Empties every trash folder of the user; the question and the progress
    // window, when the flags ask for them, belong to owner.
    virtual void empty(QWidget* owner, int flags) = 0;
};

inline Trash& trash() {
    return *serviceSlot<Trash>();
}

// --- linux_trash.cpp

// The user's trash folders: the home trash, then those of the mounted volumes.
QStringList userTrashFolders();

// Trash folders of the user on volumes mounted at the given roots: root/.Trash/UID
// where .Trash is a real folder with the sticky bit, and root/.Trash-UID; each
// only where it is a real folder of the user.
QStringList volumeTrashFolders(const QStringList& mountRoots);

// Empties files/ and info/ of the trash folders (a missing one is skipped),
// links removed and never followed. As the flags ask, the user is asked first
// (no: nothing is removed) and a progress window is shown, both owned by owner.
// An item that cannot be removed whole keeps its description; where the progress
// is shown, the user is then told how many items stayed.
void emptyTrashFolders(const QStringList& trashFolders, QWidget* owner, int flags);

// The Linux service: emptyTrashFolders(userTrashFolders(), ...).
Trash* linuxTrash();

}  // namespace platform
