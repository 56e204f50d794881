#include "platform/linux_platform.h"

namespace platform {

void installLinuxPlatform() {
    static LinuxDialogs dialogs;
    static LinuxFiles files;
    static LinuxSystem system;
    static LinuxShell shell;
    static LinuxAppearance appearance;
    install({&dialogs, &files, &system, &shell, &appearance});
}

}  // namespace platform
