#pragma once
// GBK byte offsets seen from the text, for checking the codec's offsets and the
// find command against the bytes.

#include <QByteArrayView>
#include <QStringView>

namespace testing_support {

// Text position of a byte offset; an offset inside a two-byte character rounds
// down to that character's start.
qsizetype positionOf(QStringView text, qsizetype byteOffset);

// The find command's search run on GBK bytes: the byte offset of the first
// occurrence, or -1.
qsizetype findGbk(QByteArrayView text, QByteArrayView pattern);

}  // namespace testing_support
