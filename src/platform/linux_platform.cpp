/*
 * Registers the Linux implementations of the platform services for the program's run. The
 * interface objects and the Mp3 player are function-local statics here; the other services come
 * from their own accessors.
 */
#include "platform/linux_platform.h"

#include <csignal>

#include "platform/linux_mp3_service.h"
#include "platform/log_on_start.h"
#include "platform/picture_converter.h"
#include "platform/power.h"
#include "platform/process_starter.h"
#include "platform/program_launcher.h"
#include "platform/screen_capture.h"
#include "platform/shortcuts.h"
#include "platform/temp_folder.h"
#include "platform/trash.h"
#include "platform/window_finder.h"

namespace platform {

void installLinuxPlatform() {
    // A write past the file-size limit then fails with EFBIG, which a save
    // reports, instead of ending the program with the text unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Function-local statics outlive the call, so the pointers handed to install and
    // installService stay valid for the rest of the run.
    static LinuxDialogs dialogs;
    static LinuxFiles files;
    static LinuxSystem system;
    static LinuxShell shell;
    static LinuxAppearance appearance;
    install({&dialogs, &files, &system, &shell, &appearance});
    installService<Power>(linuxPower());
    installService<ProcessStarter>(linuxProcessStarter());
    installService<ProgramLauncher>(linuxProgramLauncher());
    installService<Trash>(linuxTrash());
    // These accessors return a reference to a static object, so its address is what gets
    // installed.
    installService<ScreenCapture>(&linuxScreenCapture());
    installService<WindowFinder>(&linuxWindowFinder());
    installService<PictureConverter>(&linuxPictureConverter());
    installService<TempFolder>(&linuxTempFolder());
    installService<LogOnStart>(linuxLogOnStart());
    installService<Shortcuts>(linuxShortcuts());
    static LinuxMp3Service mp3;
    installService<Mp3Service>(&mp3);
}

}  // namespace platform
