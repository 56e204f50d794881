#include "editing/case_conversion.h"

namespace editing {

namespace {

// The lossless codec gives every GBK character, one byte or two, one unit of
// text, so the single-byte letters are exactly the ASCII letter units.
QString mapLetters(QStringView text, char16_t first, char16_t last, int shift) {
    QString out = text.toString();
    for (QChar& c : out)
        if (c.unicode() >= first && c.unicode() <= last) c = QChar(c.unicode() + shift);
    return out;
}

}  // namespace

QString lowerToUpper(QStringView text) {
    return mapLetters(text, u'a', u'z', 'A' - 'a');
}

QString upperToLower(QStringView text) {
    return mapLetters(text, u'A', u'Z', 'a' - 'A');
}

}  // namespace editing
