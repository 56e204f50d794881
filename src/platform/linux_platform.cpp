#include "platform/linux_platform.h"

#include "platform/power.h"
#include "platform/process_starter.h"
#include "platform/program_launcher.h"
#include "platform/trash.h"

namespace platform {

void installLinuxPlatform() {
    static LinuxDialogs dialogs;
    static LinuxFiles files;
    static LinuxSystem system;
    static LinuxShell shell;
    static LinuxAppearance appearance;
    install({&dialogs, &files, &system, &shell, &appearance});
    installPower(linuxPower());
    installProcessStarter(linuxProcessStarter());
    installProgramLauncher(linuxProgramLauncher());
    installTrash(linuxTrash());
}

}  // namespace platform
