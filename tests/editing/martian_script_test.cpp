/*
 * Checks the two parallel tables of 7233 two-byte GBK entries that the Martian conversion pairs by
 * index, and the conversion built on them. Small helpers slice an entry, pack a pair into a 16-bit
 * code and index each code's first entry, since the first occurrence of a code decides every
 * conversion and duplicates make round trips lossy. Byte cases, prefix padding and a step-by-step
 * reference run on random texts check that output length equals input and that pairs stay aligned
 * across block boundaries. QString cases cover line ends, characters kept as they are and stray
 * bytes.
 */
#include "editing/martian_script.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <random>

#include "formats/gbk.h"
#include "support/gbk_bytes.h"

namespace {

// Builds expected bytes with the program's own GBK encoder rather than hand-written hex, except
// where a form has no character to type.
QByteArray gbkOf(const QString& text) {
    return formats::gbk::encode(text);
}
using testing_support::hex;

// Entry i occupies bytes 2i and 2i+1 of a table, so entry 3 is bytes 6 and 7; the copy lets it be
// compared with QByteArray results.
QByteArray entry(QByteArrayView table, int i) {
    return table.sliced(2 * i, 2).toByteArray();
}

// Packs a pair with the lead byte high, so B0 A1 gives 0xB0A1; casting each byte to uchar first
// keeps a negative char from sign-extending into the high bits.
quint16 code(QByteArrayView pair) {
    return quint16(uchar(pair[0]) << 8 | uchar(pair[1]));
}

// The GB2312 hanzi area has leads B0..F7 and trails A1..FE, 72 × 94 = 6768 pairs, and dropping the
// five D7 FA..FE leaves the 6763 asserted below.
bool isGb2312Hanzi(QByteArrayView pair) {
    const uchar lead = uchar(pair[0]), trail = uchar(pair[1]);
    if (lead < 0xB0 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE) return false;
    return !(lead == 0xD7 && trail > 0xF9);  // D7 FA..FE are unassigned
}

// Distinct entries of a table, each with the number of its first occurrence.
QHash<quint16, int> firstOccurrences(QByteArrayView table) {
    QHash<quint16, int> first;
    for (int i = 0; i < kMartianTableEntries; ++i) {
        const quint16 c = code(table.sliced(2 * i, 2));
        // Only the first index is kept, so a later duplicate never replaces it; this is the entry
        // every conversion test below expects to decide.
        if (!first.contains(c)) first.insert(c, i);
    }
    return first;
}

TEST(MartianTables, HoldTwoByteEntriesOfTheExpectedKinds) {
    const QByteArrayView simplified = editing::simplifiedCharTable();
    const QByteArrayView martian = editing::martianCharTable();
    // Both tables hold 7233 two-byte entries paired by index: entry i of the simplified table
    // becomes entry i of the Martian one.
    ASSERT_EQ(simplified.size(), 2 * 7233);
    ASSERT_EQ(martian.size(), 2 * 7233);

    int level1 = 0;
    for (int i = 0; i < kMartianTableEntries; ++i) {
        const QByteArray s = entry(simplified, i);
        EXPECT_TRUE(isGb2312Hanzi(s)) << "entry " << i << " " << s.toHex().constData();
        // Leads up to D7 form the first GB2312 level; the 4106 counts entries, duplicates
        // included.
        if (uchar(s[0]) <= 0xD7) ++level1;
        EXPECT_TRUE(formats::gbk::isValidPair(uchar(martian[2 * i]), uchar(martian[2 * i + 1])))
            << "Martian entry " << i;
    }
    EXPECT_EQ(level1, 4106);
    // 6719 is the 6763 hanzi minus the 44 components checked in the next test; the Martian table
    // has fewer distinct codes because several characters share one form.
    EXPECT_EQ(firstOccurrences(simplified).size(), 6719);
    EXPECT_EQ(firstOccurrences(martian).size(), 6519);
}

TEST(MartianTables, HoldEveryGb2312HanziButTheFortyFourComponents) {
    const QString absent = QStringLiteral(
        "丨丿丶匚刂冂亻勹亠冫冖讠卩阝廴凵艹廾尢扌呒嗯囗彡犭夂饣忄丬氵宀辶彐屮纟攵灬礻肀钅疒衤虍筮");
    // Guards the literal, since a lost or doubled character would throw off the set arithmetic
    // below.
    ASSERT_EQ(absent.size(), 44);
    QSet<quint16> expected;
    for (int lead = 0xB0; lead <= 0xF7; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const char pair[2] = {char(lead), char(trail)};
            if (isGb2312Hanzi(QByteArrayView(pair, 2)))
                expected.insert(code(QByteArrayView(pair, 2)));
        }
    ASSERT_EQ(expected.size(), 6763);
    const QHash<quint16, int> first = firstOccurrences(editing::simplifiedCharTable());
    for (QChar c : absent) {
        const QByteArray pair = gbkOf(QString(c));
        ASSERT_TRUE(isGb2312Hanzi(pair)) << QString(c).toStdString();
        EXPECT_FALSE(first.contains(code(pair))) << QString(c).toStdString();
        // Once the absent ones are removed, expected must equal the distinct simplified codes
        // exactly: 6763 − 44 = 6719.
        expected.remove(code(pair));
    }
    const QList<quint16> present = first.keys();
    EXPECT_EQ(QSet<quint16>(present.begin(), present.end()), expected);
}

// An empty martian value skips the Martian check for that row; index 7232 is the last of the 7233
// entries.
struct KnownRow {
    int index;  // -1: anywhere in the table
    const char16_t* simplified;
    QByteArray martian;
};

TEST(MartianTables, HoldTheKnownRows) {
    const KnownRow rows[] = {
        {0, u"啊", gbkOf("錒")},  {1, u"阿", gbkOf("阿")},  {2, u"呵", gbkOf("哬")},
        {3, u"吖", gbkOf("吖")},  {4, u"锕", gbkOf("锕")},  {5, u"嗄", gbkOf("嗄")},
        {6, u"腌", QByteArray()}, {7, u"爱", gbkOf("噯")},  {8, u"矮", QByteArray()},
        {9, u"挨", QByteArray()}, {10, u"哎", gbkOf("砹")}, {20, u"呆", gbkOf("槑")},
        {31, u"安", gbkOf("侒")}, {39, u"厂", gbkOf("廠")}, {78, u"八", gbkOf("ハ")},
        {-1, u"大", hex("fe51")}, {-1, u"的", gbkOf("の")}, {-1, u"好", gbkOf("ぬ")},
        {-1, u"书", gbkOf("お")}, {-1, u"了", gbkOf("ㄋ")}, {-1, u"女", gbkOf("ㄝ")},
        {-1, u"你", gbkOf("伱")}, {-1, u"是", gbkOf("媞")}, {-1, u"我", gbkOf("涐")},
        {-1, u"一", gbkOf("①")},  {-1, u"三", gbkOf("③")},  {-1, u"十", gbkOf("⑩")},
        {-1, u"这", gbkOf("這")}, {-1, u"说", gbkOf("說")}, {-1, u"汉", gbkOf("漢")},
        {-1, u"正", gbkOf("㊣")}, {-1, u"中", gbkOf("ф")},  {-1, u"包", gbkOf("苞")},
        {-1, u"苞", gbkOf("苞")}, {-1, u"砹", gbkOf("砹")}, {7232, u"柞", gbkOf("柞")},
    };
    const QHash<quint16, int> first = firstOccurrences(editing::simplifiedCharTable());
    for (const KnownRow& row : rows) {
        const QString name = QString::fromUtf16(row.simplified);
        const QByteArray s = gbkOf(name);
        ASSERT_TRUE(first.contains(code(s))) << name.toStdString();
        // A row with index -1 is found through its first occurrence, the entry a conversion uses.
        const int i = row.index >= 0 ? row.index : first.value(code(s));
        EXPECT_EQ(entry(editing::simplifiedCharTable(), i), s) << name.toStdString();
        if (!row.martian.isEmpty()) {
            EXPECT_EQ(entry(editing::martianCharTable(), i).toHex(), row.martian.toHex())
                << name.toStdString();
        }
    }
}

TEST(MartianTables, GiveEveryOccurrenceOfACharacterOneMartianForm) {
    // Maps each simplified code to the Martian form of its first entry; every later duplicate of
    // the code must carry the same form.
    QHash<quint16, quint16> formOf;
    int equalEntries = 0;
    for (int i = 0; i < kMartianTableEntries; ++i) {
        const quint16 s = code(entry(editing::simplifiedCharTable(), i));
        const quint16 m = code(entry(editing::martianCharTable(), i));
        if (s == m) ++equalEntries;
        const auto known = formOf.constFind(s);
        if (known == formOf.constEnd())
            formOf.insert(s, m);
        else
            EXPECT_EQ(*known, m) << "entry " << i;
    }
    // 5168 of the 7233 entries map a character to itself.
    EXPECT_EQ(equalEntries, 5168);
    int changing = 0;
    // Counts distinct characters, not entries: 1885 of the 6719 change, so 4834 keep their own
    // form.
    for (auto it = formOf.cbegin(); it != formOf.cend(); ++it) changing += it.key() != it.value();
    EXPECT_EQ(changing, 1885);
}

struct ConversionCase {
    const char* name;
    QByteArray text;
    bool toMartian;
    QByteArray expected;
};

// Names each parameterised case in failure output instead of printing the byte arrays.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class MartianConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(MartianConversion, GivesTheExpectedBytes) {
    const ConversionCase& c = GetParam();
    const QByteArray out = editing::convertMartianScript(c.text, c.toMartian);
    EXPECT_EQ(out.toHex(' '), c.expected.toHex(' '));
    // A pair is swapped for two bytes and every other byte is copied, so the length never changes.
    EXPECT_EQ(out.size(), c.text.size());
}

// Long texts are converted in blocks: the same case at every offset within a block.
TEST_P(MartianConversion, GivesTheSameBytesAfterAnyPrefix) {
    const ConversionCase& c = GetParam();
    // Prefixes of 1 to 130 ASCII bytes move each case across block boundaries; ASCII is copied
    // byte by byte, so the expected output is the same prefix followed by the expected bytes.
    for (int pad = 1; pad <= 130; ++pad) {
        const QByteArray prefix(pad, 'x');
        ASSERT_EQ(editing::convertMartianScript(prefix + c.text, c.toMartian).toHex(' '),
                  (prefix + c.expected).toHex(' '))
            << "after " << pad << " bytes";
    }
}

ConversionCase to(const char* name, const QByteArray& text, const QByteArray& expected) {
    return {name, text, true, expected};
}
ConversionCase back(const char* name, const QByteArray& text, const QByteArray& expected) {
    return {name, text, false, expected};
}

// Round trips follow the first-occurrence rule: 砹 is the form of 哎 at entry 10 before its own
// entry, so it comes back as 哎; and 80 D6 is read as one pair, found nowhere and copied, leaving
// D0 41 and 42 unchanged too.
INSTANTIATE_TEST_SUITE_P(
    Examples, MartianConversion,
    ::testing::Values(to("sentence", gbkOf("我是中国人"), gbkOf("涐媞ф啯亽")),
                      back("sentence_back", gbkOf("涐媞ф啯亽"), gbkOf("我是中国人")),
                      to("full_width_punctuation_stays", gbkOf("你好，这是一个测试。"),
                         gbkOf("伱ぬ，這媞①嗰測試。")),
                      back("full_width_punctuation_back", gbkOf("伱ぬ，這媞①嗰測試。"),
                           gbkOf("你好，这是一个测试。")),
                      to("ascii_part_untouched", gbkOf("Hello 世界 123"), gbkOf("Hello 丗堺 123")),
                      to("private_use_form", gbkOf("大"), hex("fe51")),
                      back("private_use_form_back", hex("41fe5142"), gbkOf("A大B")),
                      // Converting there and back does not always restore the text.
                      to("shared_form_there", gbkOf("汉字"), gbkOf("漢牸")),
                      back("shared_form_back", gbkOf("漢牸"), gbkOf("汗字")),
                      to("spring_there", gbkOf("春天"), gbkOf("舂迗")),
                      back("spring_back", gbkOf("舂迗"), gbkOf("舂天")),
                      to("fortune_there", gbkOf("幸福"), gbkOf("啈冨")),
                      back("fortune_back", gbkOf("啈冨"), gbkOf("幸富")),
                      to("earlier_form_there", gbkOf("察"), gbkOf("嚓")),
                      back("earlier_form_back", gbkOf("嚓"), gbkOf("嚓")),
                      to("self_form_there", gbkOf("砹"), gbkOf("砹")),
                      back("self_form_back", gbkOf("砹"), gbkOf("哎")),
                      // Their bytes also occur earlier, across two neighbouring entries.
                      to("whole_entries_compared", gbkOf("卑潮财"), gbkOf("萆謿財")),
                      to("not_in_the_table", gbkOf("漢丨嗯の㊣"), gbkOf("漢丨嗯の㊣")),
                      // A byte 0x80..0xFF always takes the next one, whatever it is.
                      to("lead_takes_ascii_byte", hex("b041"), hex("b041")),
                      back("lead_takes_ascii_byte_back", hex("e548"), gbkOf("啊")),
                      // 80 D6 | D0 41 | 42: the bytes of 中 are split and stay.
                      to("stray_byte_shifts_the_pairs", hex("80") + gbkOf("中AB"),
                         hex("80") + gbkOf("中AB")),
                      to("lone_last_byte", gbkOf("我") + hex("b0"), gbkOf("涐") + hex("b0")),
                      back("lone_last_byte_back", gbkOf("涐") + hex("d6"), gbkOf("我") + hex("d6")),
                      to("lone_byte_only", hex("ff"), hex("ff")),
                      to("pure_ascii", QByteArray("Hello,\tworld\r\n123\0~", 20),
                         QByteArray("Hello,\tworld\r\n123\0~", 20)),
                      back("pure_ascii_back", QByteArray("abc\r\n"), QByteArray("abc\r\n")),
                      to("empty", QByteArray(), QByteArray()),
                      back("empty_back", QByteArray(), QByteArray())),
    [](const auto& info) { return std::string(info.param.name); });

// Every entry of either table converted alone and all of them at once, against the
// first whole entry that equals it.
TEST(MartianConversion, FirstWholeEntryDecidesForEveryCharacter) {
    // Source is the table converted from and target the one converted to, swapped for the way
    // back.
    for (const bool toMartian : {true, false}) {
        const QByteArrayView source =
            toMartian ? editing::simplifiedCharTable() : editing::martianCharTable();
        const QByteArrayView target =
            toMartian ? editing::martianCharTable() : editing::simplifiedCharTable();
        const QHash<quint16, int> first = firstOccurrences(source);
        QByteArray expectedAll;
        for (int i = 0; i < kMartianTableEntries; ++i) {
            // Entry i converts to the target entry at the first index holding the same code, which
            // differs from target entry i whenever the code repeats earlier.
            const QByteArray expected = entry(target, first.value(code(source.sliced(2 * i, 2))));
            expectedAll += expected;
            ASSERT_EQ(editing::convertMartianScript(source.sliced(2 * i, 2), toMartian).toHex(),
                      expected.toHex())
                << "entry " << i << (toMartian ? " to Martian" : " back");
        }
        // The whole table converted at once must equal the single-entry results joined, which
        // holds only while every pair is read from its own even offset.
        EXPECT_EQ(editing::convertMartianScript(source, toMartian), expectedAll);
    }
}

// The conversion step by step as defined, for comparison on long texts.
QByteArray referenceConversion(QByteArrayView text, bool toMartian) {
    const QByteArrayView target =
        toMartian ? editing::martianCharTable() : editing::simplifiedCharTable();
    // Static, so the indexes of 7233 entries are built once across the 600 calls of the random
    // test.
    static const QHash<quint16, int> firstSimplified =
        firstOccurrences(editing::simplifiedCharTable());
    static const QHash<quint16, int> firstMartian = firstOccurrences(editing::martianCharTable());
    const QHash<quint16, int>& first = toMartian ? firstSimplified : firstMartian;
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        // A byte below 0x80 or a final lone byte is copied as it is; any other byte takes the next
        // one as its pair, whatever that is, as in the case b0 41.
        if (uchar(text[i]) < 0x80 || i + 1 == text.size()) {
            out += text[i++];
            continue;
        }
        const QByteArrayView pair = text.sliced(i, 2);
        const auto found = first.constFind(code(pair));
        // A pair that matches no whole entry of the source table is copied unchanged.
        out += found == first.constEnd() ? pair : target.sliced(2 * *found, 2);
        i += 2;
    }
    return out;
}

// Texts of table characters, ASCII runs and stray high bytes in random order, so that
// pairs and lone bytes fall on every block boundary.
TEST(MartianConversion, LongTextsMatchTheStepByStepConversion) {
    // A fixed seed keeps the 300 random texts the same on every run, so a failing round can be
    // reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        QByteArray text;
        const int length = int(random() % 400);
        while (text.size() < length) {
            switch (random() % 4) {
                case 0:
                    text += entry(editing::simplifiedCharTable(), random() % kMartianTableEntries);
                    break;
                case 1:
                    text += entry(editing::martianCharTable(), random() % kMartianTableEntries);
                    break;
                case 2:
                    text += QByteArray(int(random() % 12), char('a' + random() % 26));
                    break;
                default:
                    // A lone byte 0x80..0xFF takes the following byte as its pair, shifting how
                    // everything after it is paired.
                    text += char(0x80 + random() % 0x80);
                    break;
            }
        }
        // Both directions run on the same text, so characters from either table appear both as
        // text to convert and as text to leave.
        for (const bool toMartian : {true, false}) {
            ASSERT_EQ(editing::convertMartianScript(text, toMartian).toHex(' '),
                      referenceConversion(text, toMartian).toHex(' '))
                << "round " << round << (toMartian ? " to Martian" : " back");
        }
    }
}

// The whole-entry cases above only mean something while the bytes do straddle entries.
TEST(MartianConversion, WholeEntryExamplesStraddleNeighbouringEntries) {
    // An odd offset means the first place these two bytes appear spans the end of one entry and
    // the start of the next, so a plain byte search would stop there instead of at the character's
    // own entry.
    for (const char* c : {"卑", "潮"}) {
        const QByteArray pair = gbkOf(QString::fromUtf8(c));
        const qsizetype at = editing::simplifiedCharTable().indexOf(pair);
        EXPECT_EQ(at % 2, 1) << c;
    }
}

TEST(MartianText, ConvertsEditorText) {
    // CRLF and ASCII come through untouched while the Chinese converts.
    EXPECT_EQ(editing::convertMartianText(QStringLiteral("我是中国人\r\nOK"), true),
              QStringLiteral("涐媞ф啯亽\r\nOK"));
    EXPECT_EQ(editing::convertMartianText(QStringLiteral("涐媞ф啯亽"), false),
              QStringLiteral("我是中国人"));
    EXPECT_EQ(editing::convertMartianText(QString(), true), QString());
}

TEST(MartianText, KeepsCharactersWithoutAGbkForm) {
    // Kept characters sit between converted ones, showing one of them doesn't stop the rest from
    // converting.
    EXPECT_EQ(editing::convertMartianText(QStringLiteral("中😀国€好"), true),
              QStringLiteral("ф😀啯€ぬ"));
    EXPECT_EQ(editing::convertMartianText(QStringLiteral("ф😀啯"), false), QStringLiteral("中😀国"));
    EXPECT_EQ(editing::convertMartianText(QStringLiteral("中?😀?"), true), QStringLiteral("ф?😀?"));
}

TEST(MartianText, KeepsBytesThatAreNotGbk) {
    // A stray byte before a character, and a lone lead byte before a non-GBK one.
    const QString stray = formats::gbk::decode(hex("ff") + gbkOf("中AB"));
    // The result equals the input, so 中 after the stray byte also stays unconverted here.
    EXPECT_EQ(editing::convertMartianText(stray, true), stray);
    const QString loneLead = formats::gbk::decode(hex("b0")) + QStringLiteral("😀我");
    // The lone lead byte and the emoji are kept, and 我 after them still converts.
    EXPECT_EQ(editing::convertMartianText(loneLead, true),
              formats::gbk::decode(hex("b0")) + QStringLiteral("😀涐"));
}

}  // namespace
