/*
 * Checks the address builders against exact expected strings: raw bytes percent-encoded into a
 * query value, each search kind's fixed prefix with the encoded text appended, text outside GBK
 * turned into numeric character references before encoding, and the chat address built from a
 * number. Every table pairs an input with its full expected output, so a changed prefix or a
 * changed escaping rule shows up as a mismatch.
 */
#include "tools/web_addresses.h"

#include <gtest/gtest.h>

#include "formats/gbk.h"
#include "support/gbk_bytes.h"
#include "support/qstring_printer.h"

using testing_support::g;

namespace {

// Raw input bytes and the exact string the encoder must return for them.
struct EncodeCase {
    QByteArray in;
    const char* out;
};

TEST(PercentEncodeQueryValue, EncodesEveryByteOutsideTheUnreservedSet) {
    // Covers empty input, bytes that pass unchanged, the query delimiters '&' and '=', blanks and
    // line breaks, multi-byte GBK text, every unreserved character, reserved punctuation including
    // '%' itself, and the bytes 00, 7F, 80 and FF.
    const EncodeCase cases[] = {
        {"", ""},
        {"12345", "12345"},
        {"a&b=c", "a%26b%3Dc"},
        {"two words", "two%20words"},
        {"line\r\n", "line%0D%0A"},
        {g("中"), "%D6%D0"},
        {g("搜索 a+b"), "%CB%D1%CB%F7%20a%2Bb"},
        {"ABCXYZabcxyz0189-._~", "ABCXYZabcxyz0189-._~"},
        {"%/?#:@!$'()*,;[]", "%25%2F%3F%23%3A%40%21%24%27%28%29%2A%2C%3B%5B%5D"},
        {QByteArray("\x00\x7F\x80\xFF", 4), "%00%7F%80%FF"},
    };
    // The failure message shows the input as hex, because many inputs here are not printable.
    for (const EncodeCase& c : cases)
        EXPECT_EQ(tools::percentEncodeQueryValue(c.in), c.out) << c.in.toHex().constData();
}

TEST(PercentEncodeQueryValue, EveryByteKeepsOrGetsItsOwnEscape) {
    // The unreserved bytes pass, every other of the 256 becomes %XX of itself.
    for (int b = 0; b < 256; ++b) {
        // For b of 128 and above, char(b) is negative on signed-char platforms, but QByteArray(1,
        // c) still holds the intended byte.
        const char c = char(b);
        const QString out = tools::percentEncodeQueryValue(QByteArray(1, c));
        // Letters and digits are tested on the int b, not the char, so bytes of 128 and above are
        // never counted as unreserved.
        const bool unreserved = QByteArray("-._~").contains(c) || (b >= '0' && b <= '9') ||
                                (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        // In "%%1" only the second '%' belongs to the placeholder, so the first stays literal; the
        // argument is padded to two hex digits and uppercased, so b = 10 expects "%0A" and b = 255
        // expects "%FF".
        EXPECT_EQ(out, unreserved ? QString(QLatin1Char(c))
                                  : QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper())
            << b;
    }
}

// Pairs a search kind with its full prefix, which is everything before the appended value.
struct RowCase {
    tools::Search search;
    const char* address;  // with the text "中 &x"
};

// Each search kind has exactly one address prefix, and the text is only ever appended after it,
// encoded.
TEST(SearchAddress, EveryRowIsItsHostPathAndTheEncodedText) {
    const RowCase rows[] = {
        {tools::Search::Web, "http://www.baidu.com/s?tn=tallowmere&ct=&lm=-1&kw=&word="},
        {tools::Search::Dictionary,
         "http://www.baidu.com/baidu?ie=gb2312&bs=&sr=&z=&ct=1048576&cl=3&f=8&word="},
        {tools::Search::Image,
         "http://image.baidu.com/i?tn=tallowmere&ct=201326592&lm=-1&kw=&word="},
        {tools::Search::Lyrics,
         "http://mp3.baidu.com/wstsearch?tn=baidump3lyric&ct=150994944&lm=-1&rn=&word="},
        {tools::Search::Software, "http://download.pellora.example.com/search.php?sor=00&ss_name="},
        {tools::Search::Mp3,
         "http://mp3.baidu.com/wstsearch?tn=baidump3&ct=134217728&lm=-1&rn=&word="},
        {tools::Search::Knowledge, "http://zhidao.baidu.com/q?ct=17&pn=0&tn=ikaslist&rn=10&word="},
        {tools::Search::News, "http://news.baidu.com/ns?cl=2&rn=20&tn=news&word="},
    };
    // The row count must equal kSearchCount, so adding a search kind without adding its row fails
    // here before the loop runs.
    ASSERT_EQ(std::size(rows), size_t(tools::kSearchCount));
    for (const RowCase& row : rows) {
        const QString prefix = QString::fromLatin1(row.address);
        // Empty text yields the bare prefix with nothing added.
        EXPECT_EQ(tools::searchAddress(row.search, QString()), prefix);
        EXPECT_EQ(tools::searchAddress(row.search, QStringLiteral("Pellora")), prefix + "Pellora");
        // '&' and '=' in the text are escaped, so the text can never add a second query parameter;
        // the CR LF pair is escaped byte by byte.
        EXPECT_EQ(tools::searchAddress(row.search, QString::fromUtf8("中 &x=1\r\n")),
                  prefix + "%D6%D0%20%26x%3D1%0D%0A");
    }
}

// What GBK cannot hold goes as a web form sends it, a numeric character
// reference; everything else as its GBK bytes, raw bytes of the document too.
TEST(SearchAddress, CharactersOutsideGbkGoAsCharacterReferences) {
    // Unicode text and the expected value part only, after the fixed prefix.
    struct Case {
        QString text;
        const char* value;
    } const cases[] = {
        {QStringLiteral("Pellora"), "Pellora"},
        {QString::fromUtf8("中文"), "%D6%D0%CE%C4"},
        {QString::fromUtf8("a😀b"), "a%26%23128512%3Bb"},                     // astral
        {QString::fromUtf8("😀😀"), "%26%23128512%3B%26%23128512%3B"},         // two pairs
        {QString::fromUtf8("한국"), "%26%2354620%3B%26%2344397%3B"},         // Hangul, not in GBK
        {QString::fromUtf8("中한中"), "%D6%D0%26%2354620%3B%D6%D0"},         // between GBK
        {QString::fromUtf8("€"), "%80"},                                     // GBK's single 80
        {QStringLiteral("?"), "%3F"},                                        // a real '?' stays
        {QString(QChar(0xD83D)) + u'x', "%26%2365533%3Bx"},                  // half a pair
        {QString(QChar(0xF7FF)) + QChar(0xF700) + u'a', "%FF%00a"},          // raw bytes
        {formats::gbk::decode(QByteArray("\x81\xFF\x81", 3)), "%81%FF%81"},  // invalid bytes
    };
    // The prefix length is taken from an empty search, so each case compares only the part that
    // the text produced.
    const QString prefix = tools::searchAddress(tools::Search::Web, QString());
    // For example, U+1F600 becomes "&#128512;", and its '&', '#' and ';' are then percent-encoded;
    // a lone high surrogate becomes "&#65533;"; the characters U+F7FF and U+F700 come back out as
    // the single bytes FF and 00.
    for (const Case& c : cases)
        EXPECT_EQ(tools::searchAddress(tools::Search::Web, c.text).mid(prefix.size()),
                  QLatin1String(c.value))
            << c.text.toStdString();
}

// Unlike searchAddress, this takes bytes, so the number is encoded exactly as given, with no
// character-set conversion.
TEST(QqChatAddress, TheTextIsTheOneValueOfUin) {
    const EncodeCase cases[] = {
        {"", "tencent://message/?uin="},
        {"12345678", "tencent://message/?uin=12345678"},
        {"12345678\r\n", "tencent://message/?uin=12345678%0D%0A"},
        {"123&Menu=yes", "tencent://message/?uin=123%26Menu%3Dyes"},
    };
    // The "123&Menu=yes" case shows that a second parameter cannot be slipped in through the
    // number.
    for (const EncodeCase& c : cases) EXPECT_EQ(tools::qqChatAddress(c.in), c.out);
}

}  // namespace
