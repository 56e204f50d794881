#pragma once
#include <QString>
#include <QStringList>

namespace formats {

// "文本文件（*.txt）|*.txt|所有文件|*.* " -> {"文本文件（*.txt） (*.txt)", "所有文件 (*)"}.
// Patterns are trimmed: a trailing blank names no other files. A description
// that already ends in its patterns as Qt reads them is kept as it is:
// "MP3音频(*.mp3)|*.mp3" -> {"MP3音频(*.mp3)"}.
QStringList qtNameFilters(const QString& filter);

}  // namespace formats
