#include "editing/find_text.h"

#include "platform/gbk.h"

namespace editing {
namespace {
QString g_lastFindText;
}

qsizetype findInText(QStringView text, QStringView pattern) {
    return text.indexOf(pattern, 0, Qt::CaseSensitive);
}

qsizetype findGbk(QByteArrayView text, QByteArrayView pattern) {
    const QString decoded = platform::gbk::decode(text);
    const qsizetype at = findInText(decoded, platform::gbk::decode(pattern));
    return at < 0 ? -1 : platform::gbk::byteOffsetOf(decoded, at);
}

const QString& lastFindText() {
    return g_lastFindText;
}

void rememberFindText(const QString& text) {
    g_lastFindText = text;
}

void forgetFindText() {
    g_lastFindText.clear();
}

}  // namespace editing
