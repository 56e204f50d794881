#include "support/fake_files.h"

namespace fake {

std::optional<QByteArray> Files::readFile(const QString& path, platform::ReadError* why) {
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

bool Files::writeFile(const QString& path, const QByteArray& bytes) {
    if (unwritable.contains(path) || readErrors.contains(path) || path.isEmpty()) return false;
    contents.insert(path, replacedAfterWrite.value(path, bytes));
    writes << path;
    return true;
}

std::optional<qint64> Files::fileSize(const QString& path) {
    if (claimedSizes.contains(path)) return claimedSizes.value(path);
    if (!contents.contains(path)) return std::nullopt;
    return contents.value(path).size();
}

bool Files::fileExists(const QString& path) {
    return contents.contains(path) || unreadable.contains(path) || readErrors.contains(path);
}

}  // namespace fake
