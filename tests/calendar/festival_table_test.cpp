/*
 * Checks calendar::festivalNameForDate, which maps an integer year-month-day code to a festival
 * name or to an empty string. The first test feeds it dates where a Gregorian row and a lunar row
 * could both apply and expects the row listed first to win. Before each such lookup it confirms
 * through formats::lunar::toLunarDate that the date really falls on the lunar day the case depends
 * on. The second test covers codes that name no real day, and a date whose lunar conversion is
 * invalid, where only Gregorian rows can still match.
 */
#include "calendar/festival_table.h"

#include <gtest/gtest.h>

#include "formats/lunar_calendar.h"
#include "support/qstring_printer.h"

namespace {

// The cases pin the row order. The children's day row outranks lunar 5/5, the Spring Festival row
// outranks the Valentine row, which in turn outranks the Lantern row, and Gregorian rows such as
// National Day outrank a lunar day that falls on the same date.
TEST(FestivalTable, FirstMatchingRowWins) {
    // The lunar month and day a case relies on (0: none), so that an ordering
    // case cannot pass because its date fell elsewhere in the lunar year.
    struct {
        // Year, month and day digits, e.g. 20090502; it goes straight to festivalNameForDate and,
        // for the lunar check, through formats::dateOfCode.
        int dateCode;
        const char* text;  // UTF-8
        // Printed with the code when the name differs, so a failure says which ordering rule
        // broke.
        const char* why;
        int lunarMonth = 0;
        int lunarDay = 0;
        // The two 端午节 cases differ only in this flag and expect the same name, so the lunar row
        // must match in a leap month too.
        bool leap = false;
    } const cases[] = {
        {20010101, "1元旦", "1 January whatever the lunar date"},
        {20090502, "1劳动节", "inside a Gregorian range"},
        {20090503, "1劳动节", "last day of the range"},
        {20090504, "2青年节", "day after the range"},
        {20011001, "1国庆节", "1 October on lunar 8/15", 8, 15},
        {20221003, "1国庆节", "3 October"},
        {20220910, "2教师节", "10 September on lunar 8/15", 8, 15},
        {20100214, "1春节", "Spring Festival on 14 February", 1, 1},
        {20140214, "2情人节", "lunar 1/15 on 14 February", 1, 15},
        {20090128, "1春节", "lunar 1/3, end of the lunar range", 1, 3},
        {20090129, "", "lunar 1/4", 1, 4},
        {20090209, "3元宵节", "lunar 1/15 on a plain day", 1, 15},
        {19300601, "2国际儿童节", "lunar 5/5 on 1 June", 5, 5},
        {20090625, "2全国土地日", "25 June"},
        {20091121, "2彝族年", "21 November"},
        {20101121, "2彝族年", "21 November, another year"},
        {20100805, "3火把节", "lunar 6/25", 6, 25},
        {20090815, "2抗战胜利", "lunar 6/25 on a Gregorian row's day", 6, 25},
        {20090627, "3端午节", "day 5 of the leap fifth month", 5, 5, true},
        {20090528, "3端午节", "day 5 of the ordinary fifth month", 5, 5, false},
        {20090913, "", "no festival", 7, 25},
        {20260305, "2周恩来诞辰", "a commemoration"},
        {20261226, "2毛泽东诞辰", "the last commemoration"},
        {20091125, "", "24 November is Thanksgiving, not 25"},
    };
    for (const auto& c : cases) {
        // A zero month skips the converter check; only cases that name a lunar day rely on one.
        if (c.lunarMonth != 0) {
            const formats::lunar::LunarDate ld =
                formats::lunar::toLunarDate(formats::dateOfCode(c.dateCode));
            EXPECT_EQ(ld.month, c.lunarMonth) << c.dateCode;
            EXPECT_EQ(ld.day, c.lunarDay) << c.dateCode;
            EXPECT_EQ(ld.isLeapMonth, c.leap) << c.dateCode;
        }
        // An empty text means the date must have no festival at all.
        EXPECT_EQ(calendar::festivalNameForDate(c.dateCode), QString::fromUtf8(c.text))
            << c.dateCode << ": " << c.why;
    }
}

TEST(FestivalTable, CodesOfNoDayAndDaysOutsideTheLunarTable) {
    // None of these is a real day: 30 February, a thirteenth month, zero, a negative code and the
    // largest int must all give an empty name rather than fail.
    EXPECT_TRUE(calendar::festivalNameForDate(20090230).isEmpty());
    EXPECT_TRUE(calendar::festivalNameForDate(20091301).isEmpty());
    EXPECT_TRUE(calendar::festivalNameForDate(0).isEmpty());
    EXPECT_TRUE(calendar::festivalNameForDate(-20090101).isEmpty());
    EXPECT_TRUE(calendar::festivalNameForDate(2147483647).isEmpty());
    // Gregorian rows need no lunar date; lunar rows cannot match without one.
    EXPECT_EQ(calendar::festivalNameForDate(20481225), QStringLiteral("2圣诞节"));
    // ASSERT, not EXPECT: if the converter ever covered this day, the next check would no longer
    // test the path without a lunar date, so it must not run.
    ASSERT_FALSE(formats::lunar::toLunarDate(QDate(1901, 2, 19)).isValid());
    EXPECT_TRUE(calendar::festivalNameForDate(19010219).isEmpty());  // lunar new year 1901
}

}  // namespace
