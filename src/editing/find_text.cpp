#include "editing/find_text.h"

#include "platform/gbk.h"

namespace editing {

qsizetype findInText(QStringView text, QByteArrayView pattern) {
    return text.indexOf(gbk::decode(pattern), 0, Qt::CaseSensitive);
}

qsizetype findGbk(QByteArrayView text, QByteArrayView pattern) {
    const QString decoded = gbk::decode(text);
    const qsizetype at = findInText(decoded, pattern);
    return at < 0 ? -1 : gbk::byteOffsetOf(decoded, at);
}

}  // namespace editing
