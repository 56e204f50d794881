/*
 * Checks editing::lowerToUpper and editing::upperToLower, requiring that only single-byte ASCII
 * letters change. Each parameter row gives GBK input and the GBK bytes expected after each
 * conversion. The input is decoded, converted, then encoded again and compared as spaced hex, so a
 * failure shows exactly which byte moved.
 */
#include "editing/case_conversion.h"

#include <gtest/gtest.h>

#include "formats/gbk.h"
#include "support/gbk_bytes.h"

namespace {

// One row: a name for failure messages, GBK input, and the expected GBK bytes after converting to
// upper and to lower case.
struct CaseCase {
    const char* name;
    QByteArray input;  // GBK
    QByteArray upper;
    QByteArray lower;
};

using testing_support::g;

class CaseConversion : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseConversion, ChangesOnlySingleByteLetters) {
    const CaseCase& c = GetParam();
    const QString text = formats::gbk::decode(c.input);
    // Hex with spaces makes a mismatch readable byte by byte.
    EXPECT_EQ(formats::gbk::encode(editing::lowerToUpper(text)).toHex(' '), c.upper.toHex(' '))
        << c.name;
    EXPECT_EQ(formats::gbk::encode(editing::upperToLower(text)).toHex(' '), c.lower.toHex(' '))
        << c.name;
}

// Most rows are built from UTF-8 literals with testing_support::g; the invalid pair is written as
// raw bytes because it has no text form.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaseConversion,
    ::testing::Values(
        CaseCase{"empty", "", "", ""},
        CaseCase{"ascii", "Hello, World 42!", "HELLO, WORLD 42!", "hello, world 42!"},
        CaseCase{"letters around chinese", g("abc中文xyz"), g("ABC中文XYZ"), g("abc中文xyz")},
        // 錒 is E5 48 and 皅 is B0 71: second bytes that look like H and q.
        CaseCase{"trail bytes in letter range", g("錒皅"), g("錒皅"), g("錒皅")},
        CaseCase{"full-width letters stay", g("ａＡ"), g("ａＡ"), g("ａＡ")},
        CaseCase{"greek and cyrillic stay", g("αΩжЖ"), g("αΩжЖ"), g("αΩжЖ")},
        // 0x81 0x30 is no character: both bytes stand alone and the letter after changes.
        CaseCase{"invalid pair then letter", QByteArray("\x81\x30q"), QByteArray("\x81\x30Q"),
                 QByteArray("\x81\x30q")},
        CaseCase{"lines", "ab\ncD", "AB\nCD", "ab\ncd"}));

// Built directly as a QString, not decoded from GBK: the emoji and € pass through while the ASCII
// letters around them change.
TEST(CaseConversionText, CharactersWithoutGbkFormStay) {
    const QString text = QStringLiteral("a😀b€");
    EXPECT_EQ(editing::lowerToUpper(text), QStringLiteral("A😀B€"));
}

}  // namespace
