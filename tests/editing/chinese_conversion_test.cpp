/*
 * Checks simplified and traditional Chinese conversion in editing::chinese_conversion. Parameter
 * rows must convert both ways and round-trip. Further tests require that a result GBK cannot
 * encode falls back to the original character, and that bytes kept raw by the GBK decoder pass
 * through. They also require that converting in pieces of any length gives the same text as
 * converting it as one piece.
 */
#include "editing/chinese_conversion.h"

#include <gtest/gtest.h>

#include "formats/gbk.h"

namespace {

using editing::ChineseScript;

// The same text in simplified and in traditional form; each side must convert exactly to the
// other.
struct ChineseCase {
    const char* name;
    const char* simplified;
    const char* traditional;
};

class ChineseConversion : public ::testing::TestWithParam<ChineseCase> {};

TEST_P(ChineseConversion, ConvertsBothWays) {
    const ChineseCase& c = GetParam();
    EXPECT_EQ(editing::toTraditionalChinese(QString::fromUtf8(c.simplified)),
              QString::fromUtf8(c.traditional))
        << c.name;
    EXPECT_EQ(editing::toSimplifiedChinese(QString::fromUtf8(c.traditional)),
              QString::fromUtf8(c.simplified))
        << c.name;
}

// Non-Chinese text, punctuation, blank lines and the empty string must come through unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ChineseConversion,
                         ::testing::Values(ChineseCase{"characters", "汉字", "漢字"},
                                           // Phrases decide between 发 -> 發 / 髮.
                                           ChineseCase{"phrases", "头发和发展", "頭髮和發展"},
                                           ChineseCase{"mixed ascii", "Qt 6 的汉字 abc",
                                                       "Qt 6 的漢字 abc"},
                                           ChineseCase{"punctuation and digits",
                                                       "，。！？123;:'\"()", "，。！？123;:'\"()"},
                                           ChineseCase{"lines", "汉\n\n字\n", "漢\n\n字\n"},
                                           ChineseCase{"empty", "", ""}));

TEST(ChineseConversionGbk, ResultsWithoutGbkFormKeepTheOriginalCharacter) {
    // OpenCC turns 鲃 into 䰾, 毶 into U+23BF6 and 鰊 into U+2CDA0: none of them is GBK.
    EXPECT_EQ(editing::toTraditionalChinese(QStringLiteral("鲃鱼毶汉")),
              QStringLiteral("鲃魚毶漢"));
    EXPECT_EQ(editing::toSimplifiedChinese(QStringLiteral("鰊魚漢")), QStringLiteral("鰊鱼汉"));
}

TEST(ChineseConversionGbk, RawBytesAndUnencodableCharactersPassThrough) {
    // Bytes that do not form GBK characters, in whatever form formats::gbk::decode keeps them,
    // followed by an emoji GBK cannot hold and one convertible character.
    const QString text = formats::gbk::decode(QByteArray("\x81\x30\xFF")) + QStringLiteral("😀汉");
    // Everything except 汉 must come out as it went in.
    EXPECT_EQ(editing::toTraditionalChinese(text),
              formats::gbk::decode(QByteArray("\x81\x30\xFF")) + QStringLiteral("😀漢"));
}

TEST(ChineseConversionPieces, PiecesGiveTheOnePieceResult) {
    QString simplified;
    // 300 numbered lines of phrases in which 发 converts differently, then a last line with no
    // break, so piece boundaries fall inside phrases and at the very end.
    for (int i = 0; i < 300; ++i)
        simplified += QStringLiteral("第%1行：头发、发展、汉字和理发店。\n").arg(i);
    simplified += QStringLiteral("最后一行没有换行");
    const QString traditional = editing::toTraditionalChinese(simplified);
    for (ChineseScript to : {ChineseScript::Traditional, ChineseScript::Simplified}) {
        // Traditional text is converted back to simplified, so each direction starts from text
        // that will change.
        const QString& text = to == ChineseScript::Traditional ? simplified : traditional;
        // The whole text as a single piece is the reference result.
        const QString whole = editing::convertChinese(text, to, text.size());
        // If nothing changed, every piece size would match trivially; this proves the reference
        // did real work.
        ASSERT_NE(whole, text);
        // Piece sizes range from a single character to far longer than a line, and each must give
        // the reference result.
        for (qsizetype piece : {1, 7, 100, 4096})
            EXPECT_EQ(editing::convertChinese(text, to, piece), whole) << piece;
    }
}

}  // namespace
