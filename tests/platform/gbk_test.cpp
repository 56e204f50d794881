/*
 * Checks the GBK codec for lossless round trips over arbitrary bytes, for the characters it
 * decodes to, and for its byte counts and offsets. Each single byte or valid lead/trail pair
 * decodes to one character. Bytes that form no character, such as NUL or a lead byte with nothing
 * after it, decode to a reserved character equal to U+F700 plus the byte value, for example U+F7D6
 * for a lone 0xD6. That character encodes back to the same byte. byteLength and byteOffsetOf count
 * the bytes a text encodes to, and positionOf maps a byte offset back to a character position.
 */
#include "formats/gbk.h"

#include <gtest/gtest.h>

#include "support/gbk_bytes.h"
#include "support/gbk_offsets.h"

namespace {

using testing_support::hex;

struct RoundTripCase {
    const char* name;
    QByteArray bytes;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class GbkRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(GbkRoundTrip, DecodeThenEncodeGivesTheSameBytes) {
    const QByteArray& bytes = GetParam().bytes;
    // Comparing spaced hex strings makes a failure print readable byte dumps.
    EXPECT_EQ(formats::gbk::encode(formats::gbk::decode(bytes)).toHex(' '), bytes.toHex(' '));
    // The byte count of the decoded text must equal the input length, so byteLength agrees with
    // encode.
    EXPECT_EQ(formats::gbk::byteLength(formats::gbk::decode(bytes)), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    HostileBytes, GbkRoundTrip,
    ::testing::Values(RoundTripCase{"empty", QByteArray()},
                      RoundTripCase{"ascii", QByteArray("Hello, world\r\n")},
                      RoundTripCase{"chinese", hex("ced2cac7d6d0b9fac8cb")},
                      RoundTripCase{"nul_bytes", QByteArray("a\0b\0\0c", 6)},
                      RoundTripCase{"lone_lead_at_end", hex("41d6d0b9")},
                      RoundTripCase{"invalid_pair_trail_below_40", hex("8120")},
                      RoundTripCase{"invalid_pair_trail_7f", hex("817f41")},
                      RoundTripCase{"byte_80", hex("80")}, RoundTripCase{"byte_ff", hex("ff41ff")},
                      RoundTripCase{"user_defined_fe51", hex("fe51")},
                      RoundTripCase{"user_defined_aaa1_f8a1_a140", hex("aaa1f8a1a140")},
                      RoundTripCase{"gbk_only_a98e", hex("a98e")},
                      RoundTripCase{"crlf_and_lf_and_cr", hex("610d0a620a630d64")},
                      RoundTripCase{"lead_then_nul", hex("d600")},
                      RoundTripCase{"every_byte",
                                    [] {
                                        QByteArray all;
                                        // All 256 bytes in order; neighbours such as 0x81 0x82
                                        // also form lead/trail pairs.
                                        for (int i = 0; i < 256; ++i) all.append(char(i));
                                        return all;
                                    }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gbk, EveryTwoByteCodeRoundTrips) {
    QByteArray all;
    // Leads run from 0x81 to 0xFE and trails from 0x40 to 0xFE without 0x7F, giving 126 × 190 =
    // 23940 pairs.
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            all.append(char(lead)).append(char(trail));
        }
    const QString text = formats::gbk::decode(all);
    // Each pair, user-defined ones included, decodes to exactly one character, so the text has
    // 23940 characters.
    EXPECT_EQ(text.size(), all.size() / 2);  // every pair is one character
    EXPECT_EQ(formats::gbk::encode(text), all);
}

TEST(Gbk, DecodesToTheExpectedCharacters) {
    EXPECT_EQ(formats::gbk::decode(hex("ced2cac7d6d0b9fac8cb")), QStringLiteral("我是中国人"));
    EXPECT_EQ(formats::gbk::decode(hex("fe51")), QString(QChar(0xE816)));
    EXPECT_EQ(formats::gbk::decode(hex("a1ad")), QStringLiteral("…"));
    // Invalid bytes and NUL are carried as reserved characters.
    EXPECT_EQ(formats::gbk::decode(QByteArray("\0", 1)), QString(QChar(0xF700)));
    EXPECT_EQ(formats::gbk::decode(hex("41d6")), QString::fromUtf16(u"A\uF7D6"));
}

// A NUL, an invalid byte or a character amid ASCII at every offset, and a lone
// lead byte as the very last.
TEST(Gbk, SpecialBytesAmidAscii) {
    struct Stop {
        QByteArray bytes;
        QString text;
    } stops[] = {{QByteArray("\0", 1), QString(QChar(0xF700))},
                 {hex("80"), QStringLiteral("€")},
                 {hex("ff"), QString(QChar(0xF7FF))},
                 {hex("d6d0"), QStringLiteral("中")},
                 {hex("d6"), QString(QChar(0xF7D6))}};  // lone lead at the very end
    for (const Stop& stop : stops)
        for (int k = 0; k < 20; ++k) {
            // A lone lead byte is only lone at the very end; a following 'b' would pair with it,
            // so that stop gets no trailing letters.
            const bool last = stop.bytes == hex("d6");
            // Between 0 and 19 'a' bytes put the stop at every offset from 0 to 19.
            const QByteArray bytes =
                QByteArray(k, 'a') + stop.bytes + QByteArray(last ? 0 : 9, 'b');
            const QString text = QString(k, u'a') + stop.text + QString(last ? 0 : 9, u'b');
            EXPECT_EQ(formats::gbk::decode(bytes), text)
                << k << ' ' << stop.bytes.toHex().constData();
            EXPECT_EQ(formats::gbk::encode(text), bytes)
                << k << ' ' << stop.bytes.toHex().constData();
        }
}

// Code page 936's euro: the single byte 0x80, and A2 E3 for the private-use
// character it keeps in place of the euro's GB18030 code.
TEST(Gbk, EuroSignAsWindowsWritesIt) {
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {{hex("80"), QStringLiteral("€")},
                 {hex("a2e3"), QString(QChar(0xE76C))},
                 {hex("bcdbb8f18035"), QStringLiteral("价格€5")},
                 {hex("8080a2e380"), QStringLiteral("€€\uE76C€")},
                 {hex("ff8080d6d0"), QString::fromUtf16(u"\uF7FF€€中")}};
    // byteLength is checked as well, since € counts as one byte here, not two.
    for (const Case& c : cases) {
        EXPECT_EQ(formats::gbk::decode(c.bytes), c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(formats::gbk::encode(c.text), c.bytes) << c.bytes.toHex().constData();
        EXPECT_EQ(formats::gbk::byteLength(c.text), c.bytes.size()) << c.bytes.toHex().constData();
    }
    EXPECT_TRUE(formats::gbk::hasForm(u'€'));
    EXPECT_EQ(formats::gbk::byteLengthOf(u'€'), 1);
    // The reserved character of byte 0x80 still encodes as that byte.
    EXPECT_EQ(formats::gbk::encode(QString(QChar(0xF780))), hex("80"));
}

// Every byte string of up to three bytes decodes to text that encodes back to it.
TEST(Gbk, EveryShortByteStringRoundTrips) {
    char buffer[3];
    for (int length = 0; length <= 3; ++length) {
        // Lengths 0 to 3 give 1, 256, 65536 and 16777216 strings. The bytes of v fill the buffer
        // low byte first.
        const long count = 1L << (8 * length);
        long failures = 0;
        // Stops each length after five failures so that a broken codec does not flood the output.
        for (long v = 0; v < count && failures < 5; ++v) {
            for (int k = 0; k < length; ++k) buffer[k] = char(v >> (8 * k));
            const QByteArrayView bytes(buffer, length);
            const QString text = formats::gbk::decode(bytes);
            if (formats::gbk::encode(text) == bytes && formats::gbk::byteLength(text) == length)
                continue;
            ++failures;
            ADD_FAILURE() << bytes.toByteArray().toHex(' ').constData();
        }
    }
}

TEST(Gbk, CharactersWithoutGbkFormBecomeQuestionMarks) {
    // The emoji is a surrogate pair of two QChars, yet it becomes a single '?' and counts as one
    // byte.
    EXPECT_EQ(formats::gbk::encode(QString::fromUtf8("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(formats::gbk::encode(QString(QChar(0x0E01))), QByteArray("?"));  // Thai
    EXPECT_EQ(formats::gbk::byteLength(QString::fromUtf8("a😀b")), 3);
}

TEST(Gbk, ByteOffsetsAndPositions) {
    const QString text = QStringLiteral("ab中文c");
    struct Case {
        qsizetype pos, bytes;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(formats::gbk::byteOffsetOf(text, c.pos), c.bytes) << c.pos;
        EXPECT_EQ(testing_support::positionOf(text, c.bytes), c.pos) << c.bytes;
    }
    // Inside a two-byte character: its start.
    EXPECT_EQ(testing_support::positionOf(text, 3), 2);
    // A byte offset past the end maps to the text's length.
    EXPECT_EQ(testing_support::positionOf(text, 100), text.size());
    const QString emoji = QString::fromUtf8("😀x");
    // The emoji is two QChars but one '?' byte, so position 2, after both halves, is byte 1, and
    // byte 1 maps back to position 2.
    EXPECT_EQ(formats::gbk::byteOffsetOf(emoji, 2), 1);
    EXPECT_EQ(testing_support::positionOf(emoji, 1), 2);
}

}  // namespace
