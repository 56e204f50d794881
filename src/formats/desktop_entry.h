#pragma once
// Launchers in the desktop-entry form that desktops and their log-on starters read.

#include <QString>
#include <optional>

namespace formats {

// The Exec value that starts program with no arguments: quoted and escaped so
// that the desktop hands over exactly this path. None for a path no entry can
// carry (control characters, not absolute).
std::optional<QString> execValueFor(const QString& program);

// The whole entry (UTF-8) of an application named name that starts program.
std::optional<QByteArray> launcherEntry(const QString& name, const QString& program);

// The desktop folder by the user-dirs rules: XDG_DESKTOP_DIR of the user-dirs
// file ("$HOME/..." or an absolute path), else that of the environment, else
// home/Desktop. Touches no OS.
QString desktopFolderFrom(const QByteArray& userDirsFile, const QString& environmentValue,
                          const QString& home);

}  // namespace formats
