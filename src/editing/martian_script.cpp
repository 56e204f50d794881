#include "editing/martian_script.h"

#include <QtEndian>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <cstring>

#include "formats/gbk.h"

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

// Bit j set when byte j of the 64 bytes at p is 0x80..0xFF.
std::uint64_t highByteMask(const unsigned char* p) {
    std::uint64_t mask = 0;
    for (int w = 0; w < 8; ++w) {
        const auto word = qFromLittleEndian<quint64>(p + 8 * w);
        mask |= ((word & 0x8080808080808080ull) * 0x02040810204081ull >> 56) << (8 * w);
    }
    return mask;
}

// Lead bytes among 64 bytes that begin at a character start. Every run of high bytes
// begins at a character start too (it follows a one-byte character or a pair's second
// byte), so its first, third, ... bytes lead a pair.
std::uint64_t leadByteMask(std::uint64_t high) {
    constexpr std::uint64_t kEven = 0x5555555555555555ull;
    const std::uint64_t runStarts = high & ~(high << 1);
    // Adding a run's lowest bit carries through the run and clears it.
    const std::uint64_t inOddRuns = (high + (runStarts & kEven)) & high;
    const std::uint64_t inEvenRuns = high & ~inOddRuns;
    return (inEvenRuns & kEven) | (inOddRuns & ~kEven);
}

}  // namespace

QByteArrayView editing::simplifiedCharTable() {
    return QByteArrayView(kSimplifiedTableText, kTableBytes);
}

QByteArrayView editing::martianCharTable() {
    return QByteArrayView(kMartianTableText, kTableBytes);
}

QByteArray editing::convertMartianScript(QByteArrayView gbkText, bool toMartian) {
    const auto& map = pairMap(toMartian).to;
    const qsizetype n = gbkText.size();
    QByteArray out(n, Qt::Uninitialized);
    const auto* s = reinterpret_cast<const unsigned char*>(gbkText.data());
    auto* d = reinterpret_cast<unsigned char*>(out.data());
    const auto convertPair = [&](qsizetype at) {
        std::memcpy(d + at, &map[(s[at] << 8) | s[at + 1]], 2);
    };
    // Blocks of 64 bytes: copied whole, then each pair rewritten. A pair may end one
    // byte past the block; the next block then starts after it.
    qsizetype i = 0;
    while (i + 64 < n) {
        std::memcpy(d + i, s + i, 64);
        std::uint64_t leads = leadByteMask(highByteMask(s + i));
        const qsizetype next = i + 64 + qsizetype(leads >> 63);
        for (; leads != 0; leads &= leads - 1) convertPair(i + qCountTrailingZeroBits(leads));
        i = next;
    }
    while (i + 1 < n) {
        if (s[i] < 0x80) {
            d[i] = s[i];
            ++i;
        } else {
            convertPair(i);
            i += 2;
        }
    }
    if (i < n) d[i] = s[i];  // a lone last byte stays
    return out;
}

QString editing::convertMartianText(const QString& text, bool toMartian) {
    // The euro sign is the one character above ASCII of a single byte: on the bytes it
    // would pair with the next character's first byte, so it is kept like those below.
    const auto keptAsIs = [](char16_t c) {
        return c == formats::gbk::kEuroSign || !formats::gbk::hasForm(c);
    };
    const QByteArray bytes = formats::gbk::encode(text);
    if (bytes.count('?') == text.count(u'?') && !text.contains(QChar(formats::gbk::kEuroSign)))
        return formats::gbk::decode(editing::convertMartianScript(bytes, toMartian));

    // Encoding turned characters without a GBK form into '?'. Convert the runs between
    // them and keep them: the result is otherwise the same, as a lead byte before '?'
    // would not have formed a table character.
    QString out;
    out.reserve(text.size());
    const auto convertRun = [&](qsizetype from, qsizetype to) {
        if (to > from)
            out += formats::gbk::decode(editing::convertMartianScript(
                formats::gbk::encode(QStringView(text).sliced(from, to - from)), toMartian));
    };
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!keptAsIs(text[i].unicode())) continue;
        convertRun(runStart, i);
        out += text[i];
        runStart = i + 1;
    }
    convertRun(runStart, text.size());
    return out;
}
