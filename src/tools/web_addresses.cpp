#include "tools/web_addresses.h"

#include "formats/gbk.h"

namespace tools {
namespace {

const QString kWebSearchHost = QStringLiteral("www.baidu.com");
const QString kImageSearchHost = QStringLiteral("image.baidu.com");
const QString kMusicSearchHost = QStringLiteral("mp3.baidu.com");
const QString kQuestionsHost = QStringLiteral("zhidao.baidu.com");
const QString kNewsHost = QStringLiteral("news.baidu.com");
const QString kSoftwareSiteHost = QStringLiteral("download.pellora.example.com");

struct Row {
    const QString& host;
    const char* pathAndQuery;  // ends in the empty value of the text's key
};

const Row& row(Search search) {
    static const Row rows[kSearchCount] = {
        {kWebSearchHost, "/s?tn=tallowmere&ct=&lm=-1&kw=&word="},
        {kWebSearchHost, "/baidu?ie=gb2312&bs=&sr=&z=&ct=1048576&cl=3&f=8&word="},
        {kImageSearchHost, "/i?tn=tallowmere&ct=201326592&lm=-1&kw=&word="},
        {kMusicSearchHost, "/wstsearch?tn=baidump3lyric&ct=150994944&lm=-1&rn=&word="},
        {kSoftwareSiteHost, "/search.php?sor=00&ss_name="},
        {kMusicSearchHost, "/wstsearch?tn=baidump3&ct=134217728&lm=-1&rn=&word="},
        {kQuestionsHost, "/q?ct=17&pn=0&tn=ikaslist&rn=10&word="},
        {kNewsHost, "/ns?cl=2&rn=20&tn=news&word="},
    };
    return rows[int(search)];
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The text's GBK bytes, as a web form on a GBK page sends them: a character
// GBK cannot hold goes as a numeric character reference ("&#128512;") instead of
// a '?' that would change the query. Raw bytes carried in the text stay themselves.
QByteArray formBytes(QStringView text) {
    QByteArray out;
    qsizetype run = 0;  // start of the characters not yet written that GBK holds
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (formats::gbk::hasForm(c)) continue;
        out += formats::gbk::encode(text.mid(run, i - run));
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i].unicode());
        else if (QChar::isSurrogate(c))
            code = QChar::ReplacementCharacter;  // half of a pair stands for nothing
        out += "&#" + QByteArray::number(uint(code)) + ';';
        run = i + 1;
    }
    return out + formats::gbk::encode(text.mid(run));
}

}  // namespace

QString percentEncodeQueryValue(QByteArrayView bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        if (isUnreserved(c)) {
            out += QLatin1Char(c);
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += QLatin1Char('%');
            out += QLatin1Char(kHex[b >> 4]);
            out += QLatin1Char(kHex[b & 0x0F]);
        }
    }
    return out;
}

QString searchAddress(Search search, const QString& text) {
    const Row& r = row(search);
    return QStringLiteral("http://") + r.host + QLatin1String(r.pathAndQuery) +
           percentEncodeQueryValue(formBytes(text));
}

QString qqChatAddress(QByteArrayView number) {
    return QStringLiteral("tencent://message/?uin=") + percentEncodeQueryValue(number);
}

}  // namespace tools
