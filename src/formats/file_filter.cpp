#include "formats/file_filter.h"

namespace formats {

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
        const QString description = parts[i].trimmed();
        const QString shown = u'(' + pattern + u')';
        // A description that ends in its own patterns the way Qt reads them
        // ("MP3音频(*.mp3)") is not given them a second time.
        out << (description.endsWith(shown) ? description
                                            : description + QStringLiteral(" ") + shown);
    }
    return out;
}

}  // namespace formats
