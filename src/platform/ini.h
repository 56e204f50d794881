#pragma once
// INI text in the form the Windows profile functions read and write: "[section]"
// header lines, "key=value" lines, names compared without regard to case, values
// trimmed of blanks and of one pair of enclosing quotes. Bytes are GBK.

#include <QByteArray>
#include <QString>
#include <optional>

namespace ini {

// The value, or nullopt when the section or key is missing.
std::optional<QString> readValue(const QByteArray& file, const QString& section,
                                 const QString& key);

// The file with the key set, every other byte unchanged. nullopt when the value
// (or a name) holds a line break or NUL, which would forge other lines.
std::optional<QByteArray> writeValue(const QByteArray& file, const QString& section,
                                     const QString& key, const QString& value);

// Through the platform's files: a missing file reads as the empty text, the file
// is created by the first write and replaced atomically.
QString read(const QString& path, const QString& section, const QString& key);
bool write(const QString& path, const QString& section, const QString& key, const QString& value);

}  // namespace ini
