#include "support/fake_files.h"

namespace fake {

std::optional<QByteArray> Files::readFile(const platform::FileName& name,
                                          platform::ReadError* why) {
    const QString path = name.text();
    platform::ReadError error = platform::ReadError::None;
    std::optional<QByteArray> bytes;
    if (readErrors.contains(path))
        error = readErrors.value(path);
    else if (unreadable.contains(path))
        error = platform::ReadError::Unreadable;
    else if (const auto it = contents.constFind(path); it != contents.constEnd())
        bytes = it.value();
    else
        error = platform::ReadError::NotFound;
    if (why) *why = error;
    return bytes;
}

bool Files::writeFile(const platform::FileName& name, const QByteArray& bytes) {
    const QString path = name.text();
    if (unwritable.contains(path) || readErrors.contains(path) || path.isEmpty()) return false;
    contents.insert(path, replacedAfterWrite.value(path, bytes));
    writes << path;
    return true;
}

std::optional<qint64> Files::fileSize(const platform::FileName& name) {
    const QString path = name.text();
    if (claimedSizes.contains(path)) return claimedSizes.value(path);
    if (!contents.contains(path)) return std::nullopt;
    return contents.value(path).size();
}

bool Files::fileExists(const platform::FileName& name) {
    const QString path = name.text();
    return contents.contains(path) || unreadable.contains(path) || readErrors.contains(path);
}

}  // namespace fake
