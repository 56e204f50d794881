#pragma once
// Pure code: touches no OS.
// Lossless GBK codec. Documents, settings and every byte-level algorithm work on
// GBK bytes; the widgets hold Unicode. Any byte string decodes to text that
// encodes back to the very same bytes: a byte that does not start a valid GBK
// character (NUL, 0xFF, a lead byte without a valid trail, a lone last byte)
// decodes to the reserved character U+F700 + byte, which GBK cannot hold. As in
// Windows code page 936, the single byte 0x80 is the euro sign.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace formats::gbk {

// Reserved range carrying raw bytes through the text.
constexpr char16_t kRawByteBase = 0xF700;

inline bool isRawByteChar(char16_t c) {
    return c >= 0xF700 && c <= 0xF7FF;
}

constexpr unsigned char kEuroByte = 0x80;
constexpr char16_t kEuroSign = 0x20AC;

// True when the character has a GBK form of its own (one or two bytes), raw bytes
// included; false for surrogates and characters that encode as '?'.
bool hasForm(char16_t c);

QString decode(QByteArrayView bytes);

// Characters without a GBK form become '?' (as the system's own conversion does).
QByteArray encode(QStringView text);

// Encodes into out, which holds at least 2 * text.size() bytes; returns the count.
qsizetype encodeInto(QStringView text, char* out);

// GBK bytes of one UTF-16 unit (a surrogate half counts as 1 for a high, 0 for a
// low surrogate, so a pair costs the one '?' it encodes to).
int byteLengthOf(char16_t c);

// Number of bytes encode(text) would give.
qsizetype byteLength(QStringView text);

// Byte offset of text position pos (0-based, in UTF-16 units).
qsizetype byteOffsetOf(QStringView text, qsizetype pos);

// True when the two bytes form a valid GBK character.
bool isValidPair(unsigned char lead, unsigned char trail);

}  // namespace formats::gbk
