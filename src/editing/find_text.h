#pragma once
#include <QByteArrayView>
#include <QStringView>

namespace editing {

// 0-based position (in text units) of the first occurrence of pattern (GBK bytes)
// in editor text, bytes compared as they are; -1 when there is none. The codec
// gives every GBK character, one byte or two, exactly one unit, so this is the
// byte search on character boundaries: the second byte of a two-byte character
// never starts an occurrence. A character that GBK cannot hold (written as '?')
// is part of no occurrence. An empty pattern is found at 0.
qsizetype findInText(QStringView text, QByteArrayView pattern);

// The same search on GBK bytes: the byte offset of the occurrence, or -1.
qsizetype findGbk(QByteArrayView text, QByteArrayView pattern);

}  // namespace editing
