#include "formats/gbk.h"

#include <array>
#include <cstdint>

namespace formats::gbk {
namespace {

constexpr int kTrailCount = 191;  // 0x40..0xFE
constexpr int kLeadCount = 126;   // 0x81..0xFE

const std::uint16_t kPairToUnicode[kLeadCount * kTrailCount] = {
#include "formats/gbk_table.inc"
};

// The two-byte code (lead << 8 | trail) of table index i.
constexpr std::uint16_t codeAt(int i) {
    return std::uint16_t(((0x81 + i / kTrailCount) << 8) | (0x40 + i % kTrailCount));
}

// Unicode -> GBK, built once: 0 where the character has no GBK form; ASCII and the
// euro sign map to their one byte, two-byte codes are stored lead << 8 | trail.
struct EncodeTable {
    std::array<std::uint16_t, 0x10000> code{};
    EncodeTable() {
        for (int c = 0; c < 0x80; ++c) code[c] = std::uint16_t(c);
        code[kEuroSign] = kEuroByte;
        for (int i = 0; i < kLeadCount * kTrailCount; ++i) {
            const std::uint16_t u = kPairToUnicode[i];
            if (u == 0) continue;
            code[u] = codeAt(i);
        }
    }
};

// GBK -> Unicode by lead << 8 | trail: 0 for every byte pair that is no character.
struct DecodeTable {
    std::array<std::uint16_t, 0x10000> unicode{};
    DecodeTable() {
        for (int i = 0; i < kLeadCount * kTrailCount; ++i) unicode[codeAt(i)] = kPairToUnicode[i];
    }
};

const DecodeTable& decodeTable() {
    static const DecodeTable table;
    return table;
}

const EncodeTable& encodeTable() {
    static const EncodeTable table;
    return table;
}

// The character of a byte that starts no pair.
char16_t singleByteChar(unsigned b) {
    return b - 1 < 0x7F ? char16_t(b) : b == kEuroByte ? kEuroSign : char16_t(kRawByteBase + b);
}

}  // namespace

bool isValidPair(unsigned char lead, unsigned char trail) {
    return decodeTable().unicode[lead << 8 | trail] != 0;
}

QString decode(QByteArrayView bytes) {
    const auto& pairs = decodeTable().unicode;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QString out(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    char16_t* const start = d;
    qsizetype i = 0;
    while (i + 1 < n) {
        const unsigned b = p[i];
        if (b - 1 < 0x7F) {  // ASCII but NUL
            *d++ = char16_t(b);
            ++i;
            continue;
        }
        const std::uint16_t u = pairs[b << 8 | p[i + 1]];
        if (u != 0) {
            *d++ = u;
            i += 2;
        } else {
            *d++ = singleByteChar(b);
            ++i;
        }
    }
    if (i < n) *d++ = singleByteChar(p[i]);
    out.truncate(d - start);
    return out;
}

qsizetype encodeInto(QStringView text, char* out) {
    const auto& table = encodeTable().code;
    const qsizetype n = text.size();
    auto* d = reinterpret_cast<unsigned char*>(out);
    auto* const start = d;
    const char16_t* s = text.utf16();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = s[i++];
        if (c - 1u < 0x7Fu) {  // ASCII but NUL
            *d++ = static_cast<unsigned char>(c);
            continue;
        }
        const std::uint16_t code = table[c];
        if (code > 0xFF) {
            *d++ = static_cast<unsigned char>(code >> 8);
            *d++ = static_cast<unsigned char>(code & 0xFF);
        } else if (code != 0) {  // the euro sign
            *d++ = static_cast<unsigned char>(code);
        } else if (isRawByteChar(c)) {
            *d++ = static_cast<unsigned char>(c - kRawByteBase);
        } else if (c == 0) {
            *d++ = 0;
        } else {
            // No GBK form: one '?', also for a surrogate pair.
            if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(s[i])) ++i;
            *d++ = '?';
        }
    }
    return d - start;
}

QByteArray encode(QStringView text) {
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    out.truncate(encodeInto(text, out.data()));
    return out;
}

int byteLengthOf(char16_t c) {
    if (c < 0x80 || isRawByteChar(c)) return 1;
    if (QChar::isHighSurrogate(c)) return 1;
    if (QChar::isLowSurrogate(c)) return 0;
    return encodeTable().code[c] > 0xFF ? 2 : 1;
}

bool hasForm(char16_t c) {
    return c < 0x80 || isRawByteChar(c) || (!QChar::isSurrogate(c) && encodeTable().code[c] != 0);
}

qsizetype byteLength(QStringView text) {
    return byteOffsetOf(text, text.size());
}

qsizetype byteOffsetOf(QStringView text, qsizetype pos) {
    if (pos > text.size()) pos = text.size();
    qsizetype bytes = 0;
    const char16_t* s = text.utf16();
    for (qsizetype i = 0; i < pos; ++i) {
        const char16_t c = s[i];
        if (c < 0x80) {
            ++bytes;
        } else if (QChar::isLowSurrogate(c) && i > 0 && QChar::isHighSurrogate(s[i - 1])) {
            // second half of a pair: counted with the first
        } else {
            bytes += (QChar::isSurrogate(c) || isRawByteChar(c)) ? 1 : byteLengthOf(c);
        }
    }
    return bytes;
}

}  // namespace formats::gbk
