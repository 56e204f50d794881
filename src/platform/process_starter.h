#pragma once
// Starting a program by a command line, without waiting for it.

#include <QString>
#include <QStringList>

#include "platform/service_slot.h"

namespace platform {

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Splits the command line into the program and its arguments (blanks and line
    // breaks separate them, double quotes group them; no shell is involved) and
    // starts the program detached. An empty command line starts nothing.
    // False when nothing was started.
    virtual bool start(const QString& commandLine) = 0;
};

inline ProcessStarter& processStarter() {
    return *serviceSlot<ProcessStarter>();
}

// Program and arguments of a command line; empty for a blank one.
QStringList splitCommandLine(const QString& commandLine);

// The Linux service (linux_process_starter.cpp).
ProcessStarter* linuxProcessStarter();

}  // namespace platform
