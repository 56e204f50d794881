#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// "文本文件（*.txt）|*.txt|所有文件|*.* " -> {"文本文件（*.txt） (*.txt)", "所有文件 (*.*)"}.
// Patterns are trimmed: a trailing blank names no other files.
QStringList qtNameFilters(const QString& filter);

// The URL an address opens as: web, mail and chat addresses only; a bare host
// ("www.example.com") is a web page; anything else (files, programs, other
// schemes) gives an invalid URL.
QUrl addressToUrl(const QString& address);

}  // namespace platform
