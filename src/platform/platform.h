#pragma once
// The only way the program reaches the operating system. Handlers call these
// services; programEntry installs the Linux ones, tests install fakes.

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/appearance.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/system.h"

namespace platform {

struct Services {
    Dialogs* dialogs = nullptr;
    Files* files = nullptr;
    System* system = nullptr;
    Shell* shell = nullptr;
    Appearance* appearance = nullptr;
};

// Set once at start (or by a test); the services are not owned.
void install(const Services& services);
const Services& services();

inline Dialogs& dialogs() {
    return *services().dialogs;
}
inline Files& files() {
    return *services().files;
}
inline System& sys() {
    return *services().system;
}
inline Shell& shell() {
    return *services().shell;
}
inline Appearance& appearance() {
    return *services().appearance;
}

}  // namespace platform
