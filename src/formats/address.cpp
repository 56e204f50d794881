#include "formats/address.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>

namespace formats {
namespace {

bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QUrl webUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

// Only keys a mail program fills a new message from; attachments and the like are
// refused.
QUrl mailUrl(const QString& text) {
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.path().isEmpty() || url.hasFragment() || !url.host().isEmpty())
        return {};
    static const QStringList kKeys = {QStringLiteral("subject"), QStringLiteral("body"),
                                      QStringLiteral("cc"), QStringLiteral("bcc")};
    for (const auto& [key, value] : QUrlQuery(url).queryItems())
        if (!kKeys.contains(key, Qt::CaseInsensitive)) return {};
    return url;
}

// The one form the chat command builds: nothing but unreserved characters and
// percent escapes in the value, so it cannot carry another key or a path.
QUrl chatUrl(const QString& text) {
    static const QRegularExpression kForm(
        QStringLiteral("^tencent://message/\\?uin=(?:[A-Za-z0-9._~-]|%[0-9A-Fa-f]{2})*$"),
        QRegularExpression::CaseInsensitiveOption);
    if (!kForm.match(text).hasMatch()) return {};
    return QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
}

}  // namespace

QUrl addressToUrl(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty()) return {};
    const qsizetype colon = text.indexOf(u':');
    const QString scheme = colon > 0 ? text.left(colon).toLower() : QString();
    if (isWebScheme(scheme)) return webUrl(text);
    if (scheme == QLatin1String("mailto")) return mailUrl(text);
    if (scheme == QLatin1String("tencent")) return chatUrl(text);
    // A bare host, optionally with a path: a web page.
    if (!text.startsWith(u'/') && !text.startsWith(u'.') && !text.startsWith(u'~') &&
        !text.contains(u'\\') && !text.contains(QLatin1String("://"))) {
        QUrl url(QStringLiteral("http://") + text, QUrl::TolerantMode);
        if (url.isValid() && url.host().contains(u'.')) return url;
    }
    return {};
}

}  // namespace formats
