/*
 * Maps GBK byte offsets to text positions by summing each character's byte length, and runs the
 * editor's find on decoded GBK.
 */
#include "support/gbk_offsets.h"

#include <QString>

#include "editing/find_text.h"
#include "formats/gbk.h"

namespace testing_support {

qsizetype positionOf(QStringView text, qsizetype byteOffset) {
    qsizetype bytes = 0;
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype len;
        qsizetype units = 1;
        const char16_t c = s[i];
        // A valid surrogate pair advances two units but counts one byte, as do lone surrogates and
        // ASCII.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            len = 1;
            units = 2;
        } else {
            len = (QChar::isSurrogate(c) || c < 0x80) ? 1 : formats::gbk::byteLengthOf(c);
        }
        // A character crossing the offset is not counted: after 中, offset 1 returns 0.
        if (bytes + len > byteOffset) break;
        bytes += len;
        i += units;
    }
    return i;
}

qsizetype findGbk(QByteArrayView text, QByteArrayView pattern) {
    const QString decoded = formats::gbk::decode(text);
    const qsizetype at = editing::findInText(decoded, formats::gbk::decode(pattern));
    return at < 0 ? -1 : formats::gbk::byteOffsetOf(decoded, at);
}

}  // namespace testing_support
