#pragma once
// Byte strings for test tables.
#include <QByteArray>
#include <QString>

#include "formats/gbk.h"

namespace testing_support {

inline QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}

// The GBK bytes of a UTF-8 literal.
inline QByteArray g(const char* utf8) {
    return formats::gbk::encode(QString::fromUtf8(utf8));
}

}  // namespace testing_support
