#pragma once
#include <QByteArrayView>

namespace editing {

// 0-based byte offset of the first occurrence of pattern in text (both GBK
// bytes), bytes compared as they are; -1 when there is none. An occurrence must
// begin and end on character boundaries: the second byte of a two-byte character
// never starts one. An empty pattern is found at 0.
qsizetype findGbk(QByteArrayView text, QByteArrayView pattern);

}  // namespace editing
