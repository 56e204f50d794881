#pragma once
// Fake services: record every request and answer dialogs from a script, so no test
// opens a browser or waits on a modal box.

#include <QHash>
#include <QStringList>

#include "platform/platform.h"
#include "support/fake_appearance.h"
#include "support/fake_dialogs.h"
#include "support/fake_files.h"
#include "support/fake_log_on_start.h"
#include "support/fake_mp3_service.h"
#include "support/fake_picture_converter.h"
#include "support/fake_power.h"
#include "support/fake_process_starter.h"
#include "support/fake_program_launcher.h"
#include "support/fake_screen_capture.h"
#include "support/fake_shell.h"
#include "support/fake_shortcuts.h"
#include "support/fake_system.h"
#include "support/fake_temp_folder.h"
#include "support/fake_trash.h"
#include "support/fake_window_finder.h"

namespace fake {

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
    Power power;
    ProcessStarter processStarter;
    ProgramLauncher programLauncher;
    Trash trash;
    ScreenCapture screenCapture;
    WindowFinder windowFinder;
    PictureConverter pictureConverter;
    TempFolder tempFolder;
    LogOnStart logOnStart;
    Shortcuts shortcuts;
    Mp3Service mp3;

    // Settings file path: under the fake program directory unless settingsDir is set.
    QString settingsPath() const { return system.settingsFolder() + QStringLiteral("/deploy.ynk"); }

private:
    platform::Services previous_;
};

}  // namespace fake
