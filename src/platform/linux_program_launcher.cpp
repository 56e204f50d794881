/*
 * Maps a fixed set of program names to lists of Linux desktop programs that do the same job. Names
 * are compared after trimming and lower-casing. The launcher starts the first of those candidates
 * found on the search path as a detached process. An unknown name gives an empty list, so launch
 * returns false.
 */
#include <QProcess>
#include <QStandardPaths>

#include "platform/program_launcher.h"

namespace platform {
namespace {

struct Row {
    // The request is trimmed and lower-cased before an exact match against this name, so an
    // upper-case letter here could never match.
    const char* name;  // lower case
    QStringList programs;
};

// The programs that do each job on a Linux desktop, best first.
const QList<Row>& launchTable() {
    // Built once on the first call and shared by every later lookup.
    static const QList<Row> rows = {
        {"system32\\calc.exe",
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}},
        {"system32\\magnify.exe", {"magnus", "kmag", "xzoom", "xmag"}},
        {"cmd",
         {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "mate-terminal",
          "lxterminal", "xterm"}},
        {"cleanmgr", {"bleachbit", "baobab", "filelight", "qdirstat"}},
        {"dfrg.msc", {"gnome-disks", "partitionmanager", "gparted"}},
        {"system32\\notepad.exe",
         {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad",
          "leafpad"}},
        {"regedit", {"dconf-editor"}},
        {"gpedit.msc",
         {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "mate-control-center",
          "lxqt-config"}},
        {"taskmgr",
         {"gnome-system-monitor", "plasma-systemmonitor", "ksysguard", "xfce4-taskmanager",
          "mate-system-monitor", "lxtask", "qps"}},
        // The user's default browser: Debian's chooser honours $BROWSER and the
        // x-www-browser alternative.
        {"c:\\program files\\internet explorer\\iexplore.exe",
         {"sensible-browser", "x-www-browser", "firefox-esr", "firefox", "chromium"}},
    };
    return rows;
}

class LinuxProgramLauncher : public ProgramLauncher {
public:
    // The way of launching is ignored: the program always starts with no arguments.
    bool launch(const QString& name, LaunchVia) override {
        for (const QString& program : launchCandidates(name)) {
            const QString path = QStandardPaths::findExecutable(program);
            // Only the first installed candidate is tried. If it fails to start, later ones are
            // not tried, and the result is that one start's.
            if (!path.isEmpty()) return QProcess::startDetached(path, {});
        }
        return false;
    }
};

}  // namespace

QStringList launchCandidates(const QString& name) {
    const QString key = name.trimmed().toLower();
    for (const Row& row : launchTable())
        if (key == QLatin1String(row.name)) return row.programs;
    return {};
}

ProgramLauncher* linuxProgramLauncher() {
    static LinuxProgramLauncher launcher;
    return &launcher;
}

}  // namespace platform
