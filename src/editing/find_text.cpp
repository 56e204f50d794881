#include "editing/find_text.h"

#include "platform/gbk.h"

namespace editing {

namespace {

// Length in bytes of the character starting at i, as the codec reads it.
qsizetype charLengthAt(QByteArrayView text, qsizetype i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x81 || i + 1 >= text.size()) return 1;
    return gbk::isValidPair(lead, static_cast<unsigned char>(text[i + 1])) ? 2 : 1;
}

}  // namespace

qsizetype findGbk(QByteArrayView text, QByteArrayView pattern) {
    qsizetype boundary = 0;  // start of a character, never past a candidate
    for (qsizetype from = 0;;) {
        const qsizetype at = text.indexOf(pattern, from);
        if (at < 0) return -1;
        while (boundary < at) boundary += charLengthAt(text, boundary);
        if (boundary == at) {
            // The occurrence must also end where a character ends.
            qsizetype end = at;
            while (end < at + pattern.size()) end += charLengthAt(text, end);
            if (end == at + pattern.size()) return at;
        }
        from = at + 1;
    }
}

}  // namespace editing
