/*
 * Reads and writes single INI keys through the installed Files service, with formats::ini doing
 * the parsing and editing.
 */
#include "platform/profile_file.h"

#include "formats/ini.h"
#include "platform/platform.h"

namespace formats::ini {

QString read(const platform::FileName& path, const QString& section, const QString& key) {
    const auto bytes = platform::files().readFile(path);
    // A missing or unreadable file, like a missing key, reads as an empty string.
    if (!bytes) return {};
    return formats::ini::readValue(*bytes, section, key).value_or(QString());
}

bool write(const platform::FileName& path, const QString& section, const QString& key,
           const QString& value) {
    const auto existing = platform::files().readFile(path);
    // A file that exists but cannot be read must not be replaced by one key.
    if (!existing && platform::files().fileExists(path)) return false;
    const QByteArray old = existing.value_or(QByteArray());
    const auto updated = formats::ini::writeValue(old, section, key, value);
    if (!updated) return false;
    // An unchanged text is not written again when the file exists; a missing file is still
    // written, so the first write creates it.
    if (*updated == old && platform::files().fileExists(path)) return true;
    return platform::files().writeFile(path, *updated);
}

}  // namespace formats::ini
