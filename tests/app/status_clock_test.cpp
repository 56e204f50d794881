/*
 * Checks app::clockText, which writes a date-time as year, month, day, Chinese weekday and
 * hours:minutes, with no zero padding and no seconds.
 */
#include "app/status_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusClock, TextForEveryWeekdayAndShortNumbers) {
    struct Case {
        QDateTime when;
        const char* text;
    } const cases[] = {
        {{QDate(2009, 9, 13), QTime(14, 5)}, "现在时间是：2009年9月13日星期日14:5"},
        {{QDate(2009, 9, 14), QTime(9, 0)}, "现在时间是：2009年9月14日星期一9:0"},
        {{QDate(2009, 9, 15), QTime(10, 10)}, "现在时间是：2009年9月15日星期二10:10"},
        {{QDate(2009, 9, 16), QTime(23, 59)}, "现在时间是：2009年9月16日星期三23:59"},
        {{QDate(2009, 9, 17), QTime(1, 9)}, "现在时间是：2009年9月17日星期四1:9"},
        {{QDate(2009, 9, 18), QTime(12, 30)}, "现在时间是：2009年9月18日星期五12:30"},
        {{QDate(2009, 9, 19), QTime(7, 7)}, "现在时间是：2009年9月19日星期六7:7"},
        {{QDate(2010, 1, 1), QTime(0, 0)},
         "现在时间是：2010年1月1日星期五0:0"},  // New Year, midnight
        {{QDate(2009, 12, 31), QTime(23, 59, 59)}, "现在时间是：2009年12月31日星期四23:59"},
    };
    // The first seven cases run from Sunday through Saturday; the last drops its 59 seconds and
    // gives 23:59.
    for (const Case& c : cases) EXPECT_EQ(app::clockText(c.when), QString::fromUtf8(c.text));
}

}  // namespace
