#pragma once
// Pure code: touches no OS; platform/profile_file.h reads and writes the file.
// INI text in the form the Windows profile functions read and write: "[section]"
// header lines, "key=value" lines, names compared without regard to case, values
// trimmed of blanks and of one pair of enclosing quotes. Bytes are GBK.

#include <QByteArray>
#include <QString>
#include <optional>

namespace formats::ini {

// The value, or nullopt when the section or key is missing.
std::optional<QString> readValue(const QByteArray& file, const QString& section,
                                 const QString& key);

// The file with the key set, every other byte unchanged. Names are trimmed of
// blanks. nullopt when the lines to write would not read back as written: a line
// break or NUL in the value or a name (it would forge other lines), a ']' in the
// section, a '=' in the key, a key line that reads as a header.
std::optional<QByteArray> writeValue(const QByteArray& file, const QString& section,
                                     const QString& key, const QString& value);

}  // namespace formats::ini
