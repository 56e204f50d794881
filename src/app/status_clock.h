#pragma once
#include <QDateTime>
#include <QString>

namespace app {

// "现在时间是：2009年9月13日星期日14:5": numbers without leading zeros, the
// weekday as 日 or a Chinese numeral.
QString clockText(const QDateTime& now);

}  // namespace app
