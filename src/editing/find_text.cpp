/*
 * Keeps the last search text in one file-level string and searches case-sensitively from position
 * 0 for the first occurrence.
 */
#include "editing/find_text.h"

namespace editing {
namespace {
QString g_lastFindText;
}

qsizetype findInText(QStringView text, QStringView pattern) {
    return text.indexOf(pattern, 0, Qt::CaseSensitive);
}

const QString& lastFindText() {
    return g_lastFindText;
}

void rememberFindText(const QString& text) {
    g_lastFindText = text;
}

void forgetFindText() {
    g_lastFindText.clear();
}

}  // namespace editing
