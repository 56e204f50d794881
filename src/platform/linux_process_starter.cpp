/*
 * Starts a command line as a detached process. The line is split into a program and its arguments
 * by Qt's splitting rules, where double quotes group words, and the program runs directly with no
 * shell.
 */
#include <QProcess>

#include "platform/process_starter.h"

namespace platform {

QStringList splitCommandLine(const QString& commandLine) {
    return QProcess::splitCommand(commandLine);
}

namespace {

class LinuxProcessStarter : public ProcessStarter {
public:
    bool start(const QString& commandLine) override {
        QStringList arguments = splitCommandLine(commandLine);
        // An empty or all-blank line gives no program, so nothing starts.
        if (arguments.isEmpty()) return false;
        const QString program = arguments.takeFirst();
        return QProcess::startDetached(program, arguments);
    }
};

}  // namespace

ProcessStarter* linuxProcessStarter() {
    static LinuxProcessStarter starter;
    return &starter;
}

}  // namespace platform
