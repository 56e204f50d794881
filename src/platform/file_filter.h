#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// "文本文件（*.txt）|*.txt|所有文件|*.* " -> {"文本文件（*.txt） (*.txt)", "所有文件 (*.*)"}.
// Patterns are trimmed: a trailing blank names no other files.
QStringList qtNameFilters(const QString& filter);

}  // namespace platform
