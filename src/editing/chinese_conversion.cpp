#include "editing/chinese_conversion.h"

#include <opencc/opencc.h>

#include <QList>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <memory>

#include "formats/gbk.h"

namespace editing {

namespace {

std::unique_ptr<opencc::SimpleConverter> load(const char* config) {
    try {
        return std::make_unique<opencc::SimpleConverter>(config);
    } catch (...) {
        return nullptr;
    }
}

// Each loaded once, on first use; null when OpenCC's configuration cannot be read.
const opencc::SimpleConverter* converter(ChineseScript to) {
    if (to == ChineseScript::Traditional) {
        static const std::unique_ptr<opencc::SimpleConverter> toTraditional = load("s2t.json");
        return toTraditional.get();
    }
    static const std::unique_ptr<opencc::SimpleConverter> toSimplified = load("t2s.json");
    return toSimplified.get();
}

bool hasGbkForm(char32_t c) {
    if (c > 0xFFFF) return false;
    return formats::gbk::hasForm(static_cast<char16_t>(c));
}

// The code point at i; i moves past it.
char32_t takeCodePoint(QStringView s, qsizetype& i) {
    const char16_t c = s[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() &&
        QChar::isLowSurrogate(s[i + 1].unicode())) {
        const char32_t pair = QChar::surrogateToUcs4(c, s[i + 1].unicode());
        i += 2;
        return pair;
    }
    ++i;
    return c;
}

// Puts back each original character whose conversion GBK cannot hold. The
// dictionaries map every phrase to one of as many characters; a piece where that
// does not hold stays unconverted rather than be patched at the wrong places.
QString keepGbk(QStringView original, QStringView converted) {
    QString out;
    out.reserve(converted.size());
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < original.size() && j < converted.size()) {
        const qsizetype from = i;
        const qsizetype convertedFrom = j;
        const char32_t o = takeCodePoint(original, i);
        const char32_t c = takeCodePoint(converted, j);
        if (o != c && !hasGbkForm(c))
            out += original.sliced(from, i - from);
        else
            out += converted.sliced(convertedFrom, j - convertedFrom);
    }
    if (i != original.size() || j != converted.size()) return original.toString();
    return out;
}

QString convertPiece(const opencc::SimpleConverter& opencc, QStringView piece) {
    const QByteArray utf8 = piece.toUtf8();
    const std::string converted = opencc.Convert(utf8.constData(), size_t(utf8.size()));
    return keepGbk(piece, QString::fromUtf8(converted.data(), qsizetype(converted.size())));
}

// Whole lines of at least pieceChars characters (the last piece may be shorter).
// Phrases never run over a line end, so pieces convert as the whole would.
QList<QStringView> splitIntoPieces(QStringView text, qsizetype pieceChars) {
    QList<QStringView> pieces;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start + pieceChars >= text.size() ? text.size()
                                                          : text.indexOf(u'\n', start + pieceChars);
        end = end < 0 ? text.size() : end + (end < text.size() ? 1 : 0);
        pieces.append(text.sliced(start, end - start));
        start = end;
    }
    return pieces;
}

QString convertWhole(const QString& text, ChineseScript to) {
    // Enough pieces to keep every core busy without slicing small texts.
    constexpr qsizetype kSmallestPiece = 16 * 1024;
    const qsizetype pieces = qsizetype(QThread::idealThreadCount()) * 4;
    return convertChinese(text, to, std::max(kSmallestPiece, text.size() / pieces));
}

}  // namespace

QString convertChinese(QStringView text, ChineseScript to, qsizetype pieceChars) {
    const opencc::SimpleConverter* opencc = converter(to);
    if (!opencc || text.isEmpty()) return text.toString();
    const QList<QStringView> pieces = splitIntoPieces(text, std::max<qsizetype>(1, pieceChars));
    if (pieces.size() == 1) return convertPiece(*opencc, text);
    const QList<QString> converted = QtConcurrent::blockingMapped<QList<QString>>(
        pieces, [opencc](QStringView piece) { return convertPiece(*opencc, piece); });
    QString out;
    qsizetype size = 0;
    for (const QString& piece : converted) size += piece.size();
    out.reserve(size);
    for (const QString& piece : converted) out += piece;
    return out;
}

QString toTraditionalChinese(const QString& text) {
    return convertWhole(text, ChineseScript::Traditional);
}

QString toSimplifiedChinese(const QString& text) {
    return convertWhole(text, ChineseScript::Simplified);
}

}  // namespace editing
