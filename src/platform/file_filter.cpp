/*
 * Turns a "description|pattern|..." filter into Qt name filters, one for each pair that has at
 * least one pattern.
 */
#include "platform/file_filter.h"

namespace platform {

QStringList qtNameFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(u'|');
    // A trailing description with no pattern after it is dropped, so "a|*.txt|b" gives one filter.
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

}  // namespace platform
