#include "support/fake_platform.h"

namespace fake {

std::optional<QByteArray> Files::readFile(const QString& path) {
    if (unreadable.contains(path)) return std::nullopt;
    auto it = contents.find(path);
    if (it == contents.end()) return std::nullopt;
    return it.value();
}

bool Files::writeFile(const QString& path, const QByteArray& bytes) {
    if (unwritable.contains(path) || path.isEmpty()) return false;
    contents.insert(path, replacedAfterWrite.value(path, bytes));
    writes << path;
    return true;
}

bool Files::fileExists(const QString& path) {
    return contents.contains(path) || unreadable.contains(path);
}

Platform::Platform() : previous_(platform::services()) {
    platform::install({&dialogs, &files, &system, &shell, &appearance});
}

Platform::~Platform() {
    platform::install(previous_);
}

}  // namespace fake
