/*
 * Maps a date code to its festival text by testing a fixed table of 54 rows, each a month and an
 * inclusive day range in either the Gregorian or the lunar calendar. festivalNameForDate converts
 * the code once to a QDate and once to a lunar date, then walks the rows in order and returns the
 * first whose month matches and whose day lies in the range.
 */
#include "calendar/festival_table.h"

#include <iterator>

#include "formats/lunar_calendar.h"

namespace {

// Chooses which date a row is tested against: the QDate's month and day or the lunar date's.
enum class Calendar { Gregorian, Lunar };

// One table row; its text begins with the category digit, which the month drawing strips before
// showing it.
struct Festival {
    QString text;
    Calendar calendar;
    int month;
    int firstDay;
    int lastDay;
};

// Tested in this order; the first match wins. The order matters only between
// the calendars: New Year, Labour Day and National Day come before the Spring
// Festival, which comes before the other Gregorian rows, and every Gregorian
// row before the remaining lunar festivals.
using C = Calendar;
// Because the Spring Festival row precedes the Gregorian observances, a 14 February that is also
// lunar 1-1 to 1-3 shows 春节, not 情人节.
const Festival kRows[] = {
    {QStringLiteral("1元旦"), C::Gregorian, 1, 1, 1},
    {QStringLiteral("1劳动节"), C::Gregorian, 5, 1, 3},
    {QStringLiteral("1国庆节"), C::Gregorian, 10, 1, 3},
    {QStringLiteral("1春节"), C::Lunar, 1, 1, 3},
    {QStringLiteral("2情人节"), C::Gregorian, 2, 14, 14},
    {QStringLiteral("2周恩来诞辰"), C::Gregorian, 3, 5, 5},
    {QStringLiteral("2妇女节"), C::Gregorian, 3, 8, 8},
    {QStringLiteral("2植树节"), C::Gregorian, 3, 12, 12},
    {QStringLiteral("2消费者权益日"), C::Gregorian, 3, 15, 15},
    {QStringLiteral("2愚人节"), C::Gregorian, 4, 1, 1},
    {QStringLiteral("2世界卫生日"), C::Gregorian, 4, 7, 7},
    {QStringLiteral("2世界地球日"), C::Gregorian, 4, 22, 22},
    {QStringLiteral("2青年节"), C::Gregorian, 5, 4, 4},
    {QStringLiteral("2世界红十字日"), C::Gregorian, 5, 8, 8},
    {QStringLiteral("2国际护士节"), C::Gregorian, 5, 12, 12},
    {QStringLiteral("2国际家庭日"), C::Gregorian, 5, 15, 15},
    {QStringLiteral("2国际电信日"), C::Gregorian, 5, 17, 17},
    {QStringLiteral("2国际儿童节"), C::Gregorian, 6, 1, 1},
    {QStringLiteral("2世界环境保护日"), C::Gregorian, 6, 5, 5},
    {QStringLiteral("2全国爱眼日"), C::Gregorian, 6, 6, 6},
    {QStringLiteral("2全国土地日"), C::Gregorian, 6, 25, 25},
    {QStringLiteral("2香港回归中共诞辰"), C::Gregorian, 7, 1, 1},
    {QStringLiteral("2抗战纪念日"), C::Gregorian, 7, 7, 7},
    {QStringLiteral("2建军节"), C::Gregorian, 8, 1, 1},
    {QStringLiteral("2抗战胜利"), C::Gregorian, 8, 15, 15},
    {QStringLiteral("2毛泽东逝世"), C::Gregorian, 9, 9, 9},
    {QStringLiteral("2国际扫盲日"), C::Gregorian, 9, 8, 8},
    {QStringLiteral("2教师节"), C::Gregorian, 9, 10, 10},
    {QStringLiteral("2世界旅游日"), C::Gregorian, 9, 27, 27},
    {QStringLiteral("2孔子诞辰"), C::Gregorian, 9, 28, 28},
    {QStringLiteral("2老人节"), C::Gregorian, 10, 6, 6},
    {QStringLiteral("2世界邮政日"), C::Gregorian, 10, 9, 9},
    {QStringLiteral("2世界标准日"), C::Gregorian, 10, 14, 14},
    {QStringLiteral("2世界粮食日"), C::Gregorian, 10, 16, 16},
    {QStringLiteral("2联合国日"), C::Gregorian, 10, 24, 24},
    {QStringLiteral("2彝族年"), C::Gregorian, 11, 20, 22},
    {QStringLiteral("2孙中山诞辰"), C::Gregorian, 11, 12, 12},
    {QStringLiteral("2国际志愿人员日"), C::Gregorian, 12, 5, 5},
    {QStringLiteral("2澳门回归"), C::Gregorian, 12, 20, 20},
    {QStringLiteral("2圣诞节"), C::Gregorian, 12, 25, 25},
    {QStringLiteral("2毛泽东诞辰"), C::Gregorian, 12, 26, 26},
    {QStringLiteral("2母亲节"), C::Gregorian, 5, 20, 20},
    {QStringLiteral("2父亲节"), C::Gregorian, 6, 30, 30},
    {QStringLiteral("2被奴国周"), C::Gregorian, 7, 30, 30},
    {QStringLiteral("2感恩节"), C::Gregorian, 11, 24, 24},
    {QStringLiteral("3元宵节"), C::Lunar, 1, 15, 15},
    {QStringLiteral("3端午节"), C::Lunar, 5, 5, 5},
    {QStringLiteral("3火把节"), C::Lunar, 6, 24, 26},
    {QStringLiteral("3七夕情人节"), C::Lunar, 7, 7, 7},
    {QStringLiteral("3中元节"), C::Lunar, 7, 15, 15},
    {QStringLiteral("3中秋节"), C::Lunar, 8, 15, 15},
    {QStringLiteral("3重阳节"), C::Lunar, 9, 9, 9},
    {QStringLiteral("3腊八节"), C::Lunar, 12, 8, 8},
    {QStringLiteral("3小年"), C::Lunar, 12, 24, 24},
};
// Pins the row count; adding or removing a row fails the build until this number changes too.
static_assert(std::size(kRows) == 54);

}  // namespace

QString calendar::festivalNameForDate(formats::DateCode dateCode) {
    const QDate date = formats::dateOfCode(dateCode);
    // An invalid code yields no text, before any lunar conversion is tried.
    if (!date.isValid()) return {};
    // A leap month matches the rows of its namesake; outside the lunar table
    // the month stays 0 and no lunar row matches.
    const formats::lunar::LunarDate ld = formats::lunar::toLunarDate(date);
    int y = 0, gregorianMonth = 0, gregorianDay = 0;
    date.getDate(&y, &gregorianMonth, &gregorianDay);
    for (const Festival& row : kRows) {
        const bool lunarRow = row.calendar == Calendar::Lunar;
        const int month = lunarRow ? ld.month : gregorianMonth;
        const int day = lunarRow ? ld.day : gregorianDay;
        // A lunar row reads ld.month and ld.day instead: lunar 6-25 matches 火把节 because 24 ≤ 25 ≤
        // 26.
        if (month == row.month && day >= row.firstDay && day <= row.lastDay) return row.text;
    }
    // No row matched, which the drawing treats as no festival.
    return {};
}
