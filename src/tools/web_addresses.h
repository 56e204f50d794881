#pragma once
// Addresses handed to the default handler: the search pages, the chat address.
// Pure text building; touches no OS.

#include <QByteArrayView>
#include <QString>

namespace tools {

// Every byte that is not an ASCII letter or digit, '-', '.', '_' or '~' as %XX
// (upper-case hex). The bytes are GBK and are not converted.
QString percentEncodeQueryValue(QByteArrayView bytes);

enum class Search { Web, Dictionary, Image, Lyrics, Software, Mp3, Knowledge, News };
inline constexpr int kSearchCount = 8;

// "http://" + the row's host + its path and query + the search text (GBK)
// percent-encoded as the value of the last key. A character GBK cannot hold is
// sent as a web form sends it, as a numeric character reference ("&#128512;").
QString searchAddress(Search search, const QString& text);

// The chat address of the number (the document's GBK bytes).
QString qqChatAddress(QByteArrayView number);

}  // namespace tools
