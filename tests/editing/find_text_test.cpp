#include "editing/find_text.h"

#include <gtest/gtest.h>

#include "formats/gbk.h"
#include "support/gbk_bytes.h"
#include "support/gbk_offsets.h"

namespace {

struct FindCase {
    const char* name;
    QByteArray text;     // GBK
    QByteArray pattern;  // GBK
    qsizetype expected;
};

using testing_support::g;

class FindGbk : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindGbk, FindsFirstOccurrenceOnCharacterBoundaries) {
    const FindCase& c = GetParam();
    EXPECT_EQ(testing_support::findGbk(c.text, c.pattern), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindGbk,
    ::testing::Values(
        FindCase{"ascii", "hello world", "world", 6}, FindCase{"case matters", "ABC abc", "abc", 4},
        FindCase{"only other case", "ABC", "abc", -1}, FindCase{"absent", "hello", "xyz", -1},
        FindCase{"longer than text", "ab", "abc", -1},
        FindCase{"chinese in bytes", g("ab中文cd"), g("文c"), 4},
        FindCase{"repeated gives first", g("再见再见再见"), g("再见"), 0},
        FindCase{"repeated after text", "x--y--z--", "--", 1},
        // 錒 is E5 48: the 'H' inside it is no character of its own.
        FindCase{"trail byte is no letter", g("錒H"), "H", 2},
        FindCase{"only a trail byte", g("錒"), "H", -1},
        // 中 D6 D0, 文 CE C4: "D0 CE" spans the two characters.
        FindCase{"straddling two characters", g("中文"), QByteArray("\xD0\xCE"), -1},
        // 形 is D0 CE itself: the straddling match is passed over for it.
        FindCase{"straddle skipped, later match", g("中文形"), g("形"), 4},
        FindCase{"ends inside a character", QByteArray("a\xD6\xD0"), QByteArray("a\xD6"), -1},
        FindCase{"raw bytes stand alone", QByteArray("\x81\x30\x30"), QByteArray("\x30"), 1},
        FindCase{"at the very end", g("一二三"), g("三"), 4},
        FindCase{"empty pattern", "abc", "", 0}, FindCase{"empty text", "", "a", -1}));

}  // namespace
