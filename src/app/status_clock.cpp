/*
 * Formats a date-time as one Chinese sentence: year, month and day through arg, then the weekday
 * text, then hour and minute.
 */
#include "app/status_clock.h"

QString app::clockText(const QDateTime& now) {
    static const QString numerals[] = {QStringLiteral("一"), QStringLiteral("二"),
                                       QStringLiteral("三"), QStringLiteral("四"),
                                       QStringLiteral("五"), QStringLiteral("六")};
    const QDate date = now.date();
    const QTime time = now.time();
    // Qt counts Monday 1 .. Sunday 7.
    const int dayOfWeek = date.dayOfWeek();
    // Sunday, 7, has its own text; Wednesday, 3, takes numerals[2].
    const QString weekday = dayOfWeek == 7 ? QStringLiteral("日星期日")
                                           : QStringLiteral("日星期") + numerals[dayOfWeek - 1];
    return QStringLiteral("现在时间是：%1年%2月%3")
               .arg(date.year())
               .arg(date.month())
               .arg(date.day()) +
           weekday + QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute());
}
