#pragma once
// Starting the system's own utilities and the browser by the names the program
// knows them by ("system32\calc.exe", "cmd", "dfrg.msc", the browser's path, ...).
// Each name stands for a job; the system's table gives the programs that do it.

#include <QString>
#include <QStringList>

#include "platform/service_slot.h"

namespace platform {

// How the name is handed over: as a command line, or opened by the shell.
enum class LaunchVia { CommandLine, Shell };

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the first installed program of the name's row, detached; an unknown
    // name or a row with nothing installed starts nothing (false).
    virtual bool launch(const QString& name, LaunchVia via) = 0;
};

inline ProgramLauncher& programLauncher() {
    return *serviceSlot<ProgramLauncher>();
}

// The command lines that do the named job on this system, best first; empty for
// an unknown name (linux_program_launcher.cpp).
QStringList launchCandidates(const QString& name);

// The Linux service (linux_program_launcher.cpp).
ProgramLauncher* linuxProgramLauncher();

}  // namespace platform
