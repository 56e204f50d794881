#include "platform/file_filter.h"

namespace platform {

QStringList qtNameFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        patterns.removeAll(QString());
        if (patterns.isEmpty()) continue;
        QString pattern = patterns.join(u' ');
        if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        out << parts[i].trimmed() + QStringLiteral(" (") + pattern + u')';
    }
    return out;
}

QUrl addressToUrl(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty()) return {};
    static const QStringList allowed = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("mailto"), QStringLiteral("tencent")};
    const qsizetype colon = text.indexOf(u':');
    const QString scheme = colon > 0 ? text.left(colon).toLower() : QString();
    if (!scheme.isEmpty() && allowed.contains(scheme)) {
        QUrl url(text, QUrl::TolerantMode);
        return url.isValid() ? url : QUrl();
    }
    // A bare host, optionally with a path: a web page.
    if (!text.startsWith(u'/') && !text.startsWith(u'.') && !text.startsWith(u'~') &&
        !text.contains(u'\\') && !text.contains(QLatin1String("://"))) {
        QUrl url(QStringLiteral("http://") + text, QUrl::TolerantMode);
        if (url.isValid() && url.host().contains(u'.')) return url;
    }
    return {};
}

}  // namespace platform
