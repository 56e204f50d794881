#include "options/info_texts.h"

#include <QFile>

#include "app/program_info.h"

namespace options {
namespace {

// A built-in text without the line break that ends its file.
QString builtInText(const QString& name) {
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    while (text.endsWith(u'\n')) text.chop(1);
    return text;
}

}  // namespace

QString helpText() {
    return builtInText(QStringLiteral("help.txt")) + kFeedbackMailAddress;
}

QString changeLog() {
    return builtInText(QStringLiteral("change_log.txt"));
}

QString updateNotice() {
    return builtInText(QStringLiteral("update_notice.txt"));
}

}  // namespace options
