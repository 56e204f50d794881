#pragma once
// Lets GoogleTest show QString values as UTF-8 in failure messages.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

#include "platform/file_name.h"

namespace platform {
// File names as their bytes.
inline void PrintTo(const FileName& name, std::ostream* os) {
    *os << '"' << name.bytes().toStdString() << '"';
}
}  // namespace platform
