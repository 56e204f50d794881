#include "platform/linux_platform.h"

#include "platform/log_on_start.h"
#include "platform/power.h"
#include "platform/process_starter.h"
#include "platform/program_launcher.h"
#include "platform/shortcuts.h"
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
    installLogOnStart(linuxLogOnStart());
    installShortcuts(linuxShortcuts());
}

}  // namespace platform
