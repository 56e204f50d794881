#pragma once
// The program's place, the clock, the pointer and screen, key presses, ending the run.

#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>

#include "platform/file_name.h"

namespace platform {

class System {
public:
    virtual ~System() = default;
    // Where the program runs from, without a trailing separator, and its file's
    // name, as the system spells them (see FileName::isText).
    virtual FileName programDirectory() = 0;
    virtual FileName executableName() = 0;
    // Where the settings file of that name is read, or written when forWriting:
    // beside the executable where that folder can be written, else in the user's
    // configuration folder for the program.
    virtual FileName settingsFilePath(const QString& fileName, bool forWriting) = 0;
    virtual QDateTime now() = 0;
    virtual QPoint cursorPosition() = 0;
    virtual QSize screenSize() = 0;
    // One press and release of a key given by its virtual-key code (46 Delete),
    // sent to the widget that has the keyboard focus.
    virtual void pressKey(int virtualKey) = 0;
    // Bytes the program can still take: what the system has available, less
    // where the process's own address-space limit comes first.
    virtual qint64 availableMemory() = 0;
    // Ends the program at once with the exit code; the clean-up routine still runs.
    virtual void endProgram(int exitCode) = 0;
};

}  // namespace platform
