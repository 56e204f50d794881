#include "editing/martian_script.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/gbk.h"

namespace {

#include "editing/martian_tables.inc"

constexpr qsizetype kTableBytes = 2 * kMartianTableEntries;
static_assert(sizeof(kSimplifiedTableText) == kTableBytes + 1, "Simplified table size");
static_assert(sizeof(kMartianTableText) == kTableBytes + 1, "Martian table size");

// Every two-byte character (lead << 8 | trail) to its converted two bytes, stored in
// memory order so that they are written with one copy. Characters without an entry
// map to themselves; for a character with several entries the first one decides.
struct PairMap {
    std::array<std::uint16_t, 0x10000> to;

    PairMap(const char* source, const char* target) {
        for (int code = 0; code < 0x10000; ++code) {
            const unsigned char bytes[2] = {static_cast<unsigned char>(code >> 8),
                                            static_cast<unsigned char>(code & 0xFF)};
            std::memcpy(&to[code], bytes, 2);
        }
        // Backwards, so that an earlier entry overwrites a later one.
        for (qsizetype i = kTableBytes - 2; i >= 0; i -= 2) {
            const int code = (static_cast<unsigned char>(source[i]) << 8) |
                             static_cast<unsigned char>(source[i + 1]);
            std::memcpy(&to[code], target + i, 2);
        }
    }
};

const PairMap& pairMap(bool toMartian) {
    static const PairMap toMartianMap(kSimplifiedTableText, kMartianTableText);
    static const PairMap toSimplifiedMap(kMartianTableText, kSimplifiedTableText);
    return toMartian ? toMartianMap : toSimplifiedMap;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

bool hasGbkForm(char16_t c) {
    if (c < 0x80 || gbk::isRawByteChar(c)) return true;
    return !QChar::isSurrogate(c) && gbk::byteLengthOf(c) == 2;
}

}  // namespace

QByteArrayView simplifiedCharTable() {
    return QByteArrayView(kSimplifiedTableText, kTableBytes);
}

QByteArrayView martianCharTable() {
    return QByteArrayView(kMartianTableText, kTableBytes);
}

QByteArray convertMartianScript(QByteArrayView gbkText, bool toMartian) {
    const auto& map = pairMap(toMartian).to;
    const qsizetype n = gbkText.size();
    QByteArray out(n, Qt::Uninitialized);
    const auto* s = reinterpret_cast<const unsigned char*>(gbkText.data());
    auto* d = reinterpret_cast<unsigned char*>(out.data());
    qsizetype i = 0;
    while (i + 1 < n) {
        if (s[i] < 0x80) {
            // One-byte characters are copied, eight at a time while there is no lead byte.
            std::uint64_t word;
            while (i + 8 <= n && (std::memcpy(&word, s + i, 8), (word & kHighBits) == 0)) {
                std::memcpy(d + i, &word, 8);
                i += 8;
            }
            while (i < n && s[i] < 0x80) {
                d[i] = s[i];
                ++i;
            }
            continue;
        }
        std::memcpy(d + i, &map[(s[i] << 8) | s[i + 1]], 2);
        i += 2;
    }
    if (i < n) d[i] = s[i];  // a lone last byte stays
    return out;
}

QString convertMartianText(const QString& text, bool toMartian) {
    // Encoding would turn a character without a GBK form into '?', so convert the runs
    // between such characters and keep them. The result is the same as converting
    // the whole text: a lead byte before '?' would not have formed a table character.
    QString out;
    out.reserve(text.size());
    const auto convertRun = [&](qsizetype from, qsizetype to) {
        if (to > from)
            out += gbk::decode(convertMartianScript(
                gbk::encode(QStringView(text).sliced(from, to - from)), toMartian));
    };
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (hasGbkForm(text[i].unicode())) continue;
        convertRun(runStart, i);
        out += text[i];
        runStart = i + 1;
    }
    convertRun(runStart, text.size());
    return out;
}
