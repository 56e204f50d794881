#pragma once
// The program's lasting settings: deploy.ynk beside the executable (or, where that
// folder cannot be written, in the user's configuration folder), read and written
// one key at a time; a missing file, section or key reads as empty.

#include <QString>

namespace settings {

// Logical values as stored.
inline const QString kOn = QStringLiteral("真");
inline const QString kOff = QStringLiteral("假");

// Where the settings are read from.
QString filePath();

}  // namespace settings

QString readSetting(const QString& section, const QString& key);
// False when the value could not be stored; the stored value then stays. Refused:
// a value with a line break, and one GBK cannot hold (it would read back changed).
bool writeSetting(const QString& section, const QString& key, const QString& value);
