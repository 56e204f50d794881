#pragma once
// Settings files in the INI form, read and written one key at a time.

#include <QString>

#include "platform/file_name.h"

namespace formats::ini {

// Through the platform's files: a missing file reads as the empty text, the file
// is created by the first write and replaced atomically.
QString read(const platform::FileName& path, const QString& section, const QString& key);
bool write(const platform::FileName& path, const QString& section, const QString& key,
           const QString& value);

}  // namespace formats::ini
