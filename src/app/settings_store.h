#pragma once
// The program's lasting settings: deploy.ynk beside the executable, read and
// written one key at a time; a missing file, section or key reads as empty.

#include <QString>

namespace settings {

// Logical values as stored.
inline const QString kOn = QStringLiteral("真");
inline const QString kOff = QStringLiteral("假");

QString filePath();

}  // namespace settings

QString readSetting(const QString& section, const QString& key);
// False when the value could not be stored (it is refused when it holds a line break).
bool writeSetting(const QString& section, const QString& key, const QString& value);
