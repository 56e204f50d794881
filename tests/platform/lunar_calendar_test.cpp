/*
 * Checks the lunar calendar against its table, which covers Gregorian 1902-01-01 to 2047-12-31.
 * The tests cover toLunarDate from a QDate and from plain ints, lunarMonthDays, lunarDayText for
 * solar terms, and the cycle and zodiac year names. Fixed dates pin the range ends, leap months,
 * and new moons or terms that fall within minutes of midnight Beijing time. One test walks every
 * day of the range and checks that each lunar date follows from the one before through the month
 * lengths. Out-of-range and extreme ints must give invalid dates, zero lengths and empty texts.
 */
#include "formats/lunar_calendar.h"

#include <gtest/gtest.h>

#include <QDate>
#include <limits>

#include "support/qstring_printer.h"

namespace formats::lunar {
// Found by gtest in the type's own namespace, so failed comparisons print a date as, for example,
// 2009/leap 5/1 rather than raw bytes.
static void PrintTo(const LunarDate& d, std::ostream* os) {
    *os << d.year << "/" << (d.isLeapMonth ? "leap " : "") << d.month << "/" << d.day;
}
}  // namespace formats::lunar

namespace {

using formats::lunar::LunarDate;

// One Gregorian date, the lunar date it must convert to, and a note printed when the check fails.
struct LunarCase {
    QDate date;
    LunarDate expected;
    const char* why;
};

// Published lunar dates; the near-midnight ones also pin the table's time rules.
TEST(LunarCalendar, ConvertsDatesThatMatter) {
    const LunarCase cases[] = {
        {QDate(1902, 1, 1), {1901, 11, 22, false}, "first day of the range"},
        {QDate(1902, 2, 7), {1901, 12, 29, false}, "eve of the first new year"},
        {QDate(1902, 2, 8), {1902, 1, 1, false}, "first lunar new year in range"},
        {QDate(2047, 1, 25), {2046, 12, 30, false}, "eve of the last new year"},
        {QDate(2047, 1, 26), {2047, 1, 1, false}, "last lunar new year in range"},
        {QDate(2047, 12, 31), {2047, 11, 15, false}, "last day of the range"},
        {QDate(2009, 9, 13), {2009, 7, 25, false}, "after the 2009 leap fifth month"},
        {QDate(2009, 6, 23), {2009, 5, 1, true}, "first day of a leap month"},
        {QDate(2009, 7, 21), {2009, 5, 29, true}, "last day of that leap month"},
        {QDate(2023, 3, 22), {2023, 2, 1, true}, "first day of leap month 2"},
        {QDate(2023, 4, 19), {2023, 2, 29, true}, "last day of leap month 2"},
        {QDate(2023, 4, 20), {2023, 3, 1, false}, "month after a leap month"},
        {QDate(2033, 11, 22), {2033, 11, 1, false}, "month 11 before the 2033 leap"},
        {QDate(2033, 12, 22), {2033, 11, 1, true}, "2033 leap eleventh month starts"},
        {QDate(2034, 1, 19), {2033, 11, 29, true}, "2033 leap eleventh month ends"},
        {QDate(2034, 1, 20), {2033, 12, 1, false}, "month 12 after the leap"},
        {QDate(2034, 2, 19), {2034, 1, 1, false}, "new year after the 2033 leap"},
        {QDate(2018, 11, 7), {2018, 9, 30, false}, "new moon 00:02 the next day"},
        {QDate(2018, 11, 8), {2018, 10, 1, false}, "new moon 00:02 Beijing time"},
        {QDate(2027, 2, 6), {2027, 1, 1, false}, "new moon 23:56 Beijing time"},
        {QDate(2030, 2, 3), {2030, 1, 1, false}, "new moon 00:07 Beijing time"},
        {QDate(1906, 3, 25), {1906, 3, 1, false}, "month 3 of 1906 starts"},
        {QDate(1906, 4, 23), {1906, 3, 30, false}, "new moon 23:52 local mean time, but"},
        {QDate(1906, 4, 24), {1906, 4, 1, false}, "the 1906 almanac starts month 4 here"},
        {QDate(1906, 5, 22), {1906, 4, 29, false}, "month 4 of 1906 ends"},
        {QDate(1917, 3, 23), {1917, 2, 1, true}, "grain rain 00:03: leap month 2"},
        {QDate(1987, 7, 26), {1987, 6, 1, true}, "end-of-heat 00:10: leap month 6"},
    };
    // Both overloads must agree, so the int form cannot drift from the QDate form.
    for (const auto& c : cases) {
        EXPECT_EQ(formats::lunar::toLunarDate(c.date), c.expected) << c.why;
        EXPECT_EQ(formats::lunar::toLunarDate(c.date.year(), c.date.month(), c.date.day()),
                  c.expected)
            << c.why;
    }
}

TEST(LunarCalendar, DatesOutsideTheTableAreInvalid) {
    const QDate outside[] = {QDate(1901, 12, 31), QDate(2048, 1, 1), QDate(1, 1, 1),
                             QDate(9999, 12, 31), QDate()};
    for (const QDate& d : outside) {
        const LunarDate ld = formats::lunar::toLunarDate(d);
        EXPECT_FALSE(ld.isValid()) << d.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(ld, LunarDate{});
    }
    // 2009 is not a Gregorian leap year, so its February 29 is invalid, while 2008's is valid;
    // month 13, April 31 and day 0 are rejected as well.
    EXPECT_FALSE(formats::lunar::toLunarDate(2009, 2, 29).isValid());
    EXPECT_FALSE(formats::lunar::toLunarDate(2009, 13, 1).isValid());
    EXPECT_FALSE(formats::lunar::toLunarDate(2009, 4, 31).isValid());
    EXPECT_FALSE(formats::lunar::toLunarDate(2009, 1, 0).isValid());
    EXPECT_TRUE(formats::lunar::toLunarDate(2008, 2, 29).isValid());
}

TEST(LunarCalendar, MonthLengths) {
    // Counted from the cases above: 2033-11-22 to the leap month's start on 12-22 is 30 days, and
    // 12-22 to 2034-01-20 is 29.
    EXPECT_EQ(formats::lunar::lunarMonthDays(2033, 11, false), 30);
    EXPECT_EQ(formats::lunar::lunarMonthDays(2033, 11, true), 29);
    EXPECT_EQ(formats::lunar::lunarMonthDays(2023, 2, true), 29);
    EXPECT_EQ(formats::lunar::lunarMonthDays(2046, 12, false), 30);
    EXPECT_EQ(formats::lunar::lunarMonthDays(1901, 12, false), 29);
    // 1906 as its almanac has it: month 4 starts a day after the new moon.
    EXPECT_EQ(formats::lunar::lunarMonthDays(1906, 3, false), 30);
    // Month 4 runs from 1906-04-24 to 05-22, which is 29 days; the same year also holds a leap
    // fourth month of 30.
    EXPECT_EQ(formats::lunar::lunarMonthDays(1906, 4, false), 29);
    EXPECT_EQ(formats::lunar::lunarMonthDays(1906, 4, true), 30);
    // Months the table does not hold.
    EXPECT_EQ(formats::lunar::lunarMonthDays(2023, 3, true), 0);
    // A leap flag for a month with no leap month gives 0. For example, 2023's leap month is month
    // 2, not month 3.
    EXPECT_EQ(formats::lunar::lunarMonthDays(2024, 1, true), 0);
    EXPECT_EQ(formats::lunar::lunarMonthDays(2009, 13, false), 0);
    EXPECT_EQ(formats::lunar::lunarMonthDays(2009, 0, false), 0);
    EXPECT_EQ(formats::lunar::lunarMonthDays(1900, 1, false), 0);
    EXPECT_EQ(formats::lunar::lunarMonthDays(2048, 1, false), 0);
}

// Walks every day of the range: lunar dates advance one day at a time through
// months of the lengths lunarMonthDays gives, a leap month right after its
// namesake, the year turning at month 1; every Gregorian month has two terms.
TEST(LunarCalendar, EveryDayFollowsFromThePrevious) {
    // The walk starts from 1902-01-01, which is lunar 1901/11/22. Term counting therefore begins
    // on January 2.
    LunarDate prev = formats::lunar::toLunarDate(QDate(1902, 1, 1));
    int termsThisMonth = 0;
    int newYears = 0;
    for (QDate d(1902, 1, 2); d.year() <= 2047; d = d.addDays(1)) {
        const LunarDate cur = formats::lunar::toLunarDate(d);
        ASSERT_TRUE(cur.isValid()) << d.toString(Qt::ISODate).toStdString();
        const int prevLength =
            formats::lunar::lunarMonthDays(prev.year, prev.month, prev.isLeapMonth);
        ASSERT_TRUE(prevLength == 29 || prevLength == 30);
        // Within a month the day only steps by one. At the month's end, day 1 opens the leap month
        // if the table has one after this month, otherwise the next month, or month 1 of the next
        // year after month 12.
        if (prev.day < prevLength) {
            ASSERT_EQ(cur, (LunarDate{prev.year, prev.month, prev.day + 1, prev.isLeapMonth}));
        } else {
            ASSERT_EQ(cur.day, 1);
            const bool leapFollows = !prev.isLeapMonth && formats::lunar::lunarMonthDays(
                                                              prev.year, prev.month, true) != 0;
            if (leapFollows) {
                ASSERT_EQ(cur, (LunarDate{prev.year, prev.month, 1, true}));
            } else if (prev.month == 12) {
                ASSERT_EQ(cur, (LunarDate{prev.year + 1, 1, 1, false}));
                ASSERT_EQ(cur.year, d.year());
                // Each lunar new year must fall between January 21 and February 20 in the
                // Gregorian year of the same number.
                ASSERT_TRUE(d >= QDate(d.year(), 1, 21) && d <= QDate(d.year(), 2, 20));
                ++newYears;
            } else {
                ASSERT_EQ(cur, (LunarDate{prev.year, prev.month + 1, 1, false}));
            }
        }
        if (!formats::lunar::lunarDayText(cur.year, cur.month, cur.day, cur.isLeapMonth).isEmpty())
            ++termsThisMonth;
        // On the last day of each Gregorian month, exactly two days of that month must have
        // carried a term text; the counter then restarts.
        if (d.day() == d.daysInMonth()) {
            ASSERT_EQ(termsThisMonth, 2) << d.toString(Qt::ISODate).toStdString();
            termsThisMonth = 0;
        }
        prev = cur;
    }
    // 146 new years, one for each Gregorian year from 1902 to 2047, since the range opens before
    // the 1902 new year and closes after the 2047 one.
    EXPECT_EQ(newYears, 2047 - 1902 + 1);
    EXPECT_EQ(prev, (LunarDate{2047, 11, 15, false}));
}

QString termOn(const QDate& d) {
    const LunarDate ld = formats::lunar::toLunarDate(d);
    return formats::lunar::lunarDayText(ld.year, ld.month, ld.day, ld.isLeapMonth);
}

// A term is placed on the Beijing calendar day it falls on, so one at 23:59 stays on that day and
// one at 00:01 starts the next.
TEST(LunarCalendar, SolarTermsFallOnTheirBeijingDay) {
    struct {
        QDate date;
        const char16_t* term;
    } const cases[] = {
        {QDate(2021, 12, 21), u"冬至"},  // 23:59
        {QDate(2021, 12, 22), u""},     {QDate(2008, 5, 20), u""},
        {QDate(2008, 5, 21), u"小满"},  // 00:01
        {QDate(1979, 1, 20), u"大寒"},  // 23:59
        {QDate(1979, 1, 21), u""},      {QDate(1902, 1, 6), u"小寒"},
        {QDate(2047, 12, 22), u"冬至"}, {QDate(2009, 2, 4), u"立春"},
        {QDate(2009, 9, 13), u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(termOn(c.date), QString::fromUtf16(c.term))
            << c.date.toString(Qt::ISODate).toStdString();
}

TEST(LunarCalendar, DayTextOfDaysTheTableDoesNotHoldIsEmpty) {
    EXPECT_TRUE(
        formats::lunar::lunarDayText(1901, 1, 1, false).isEmpty());  // 1901, before the range
    // Lunar 2047/12/30 lies in Gregorian 2048, past the table's end, so it has no text.
    EXPECT_TRUE(formats::lunar::lunarDayText(2047, 12, 30, false).isEmpty());  // in 2048
    EXPECT_TRUE(formats::lunar::lunarDayText(2009, 1, 31, false).isEmpty());
    EXPECT_TRUE(formats::lunar::lunarDayText(2009, 4, 1, true).isEmpty());
    EXPECT_TRUE(formats::lunar::lunarDayText(0, 1, 1, false).isEmpty());
}

TEST(LunarCalendar, CycleNamesAndYearTexts) {
    // Maps a lunar year to a cycle index from 1 to 60. For example, 1984 gives 1980 % 60 + 1 = 1,
    // and 2009 gives 2005 % 60 + 1 = 26.
    auto cycleOf = [](int lunarYear) {
        return formats::lunar::cycleYearName((lunarYear - 4) % 60 + 1);
    };
    EXPECT_EQ(cycleOf(1984), QStringLiteral("甲子"));
    EXPECT_EQ(cycleOf(2009), QStringLiteral("己丑"));
    EXPECT_EQ(cycleOf(1901), QStringLiteral("辛丑"));
    EXPECT_EQ(formats::lunar::cycleYearName(60), QStringLiteral("癸亥"));
    EXPECT_TRUE(formats::lunar::cycleYearName(0).isEmpty());
    EXPECT_TRUE(formats::lunar::cycleYearName(61).isEmpty());
    EXPECT_EQ(formats::lunar::lunarYearText(1984), QStringLiteral("属鼠"));
    EXPECT_EQ(formats::lunar::lunarYearText(2009), QStringLiteral("属牛"));
    EXPECT_EQ(formats::lunar::lunarYearText(2047), QStringLiteral("属兔"));
    EXPECT_TRUE(formats::lunar::lunarYearText(0).isEmpty());
}

// Every int is an answer: nothing overflows or reads outside the table.
TEST(LunarCalendar, IntegersAtTheirExtremes) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // The years include values just inside int's extremes, where arithmetic on the year, month or
    // day would overflow if it were not guarded.
    for (int year : {kMin, kMin + 1, -1, 0, 1900, 2049, kMax - 12, kMax - 8, kMax - 1, kMax}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(formats::lunar::lunarYearText(year).isEmpty(), year < 1);
        for (int month : {kMin, -1, 0, 1, 12, 13, kMax}) {
            for (int day : {kMin, 0, 1, 30, kMax}) {
                // day == 1 is reused as the leap flag so both flags are tried for every year and
                // month.
                EXPECT_EQ(formats::lunar::lunarMonthDays(year, month, day == 1), 0);
                EXPECT_TRUE(formats::lunar::lunarDayText(year, month, day, false).isEmpty());
                EXPECT_FALSE(formats::lunar::toLunarDate(year, month, day).isValid());
            }
        }
    }
    for (int k : {kMin, -1, kMax}) EXPECT_TRUE(formats::lunar::cycleYearName(k).isEmpty());
    // A year's animal repeats every twelve years, up to the largest int.
    EXPECT_EQ(formats::lunar::lunarYearText(kMax), QStringLiteral("属兔"));  // as 2047
    EXPECT_EQ(formats::lunar::lunarYearText(kMax - 3), QStringLiteral("属鼠"));
    // Months and days out of range in a year the table holds.
    for (int month : {kMin, 0, 13, kMax}) {
        EXPECT_EQ(formats::lunar::lunarMonthDays(2009, month, false), 0);
        EXPECT_TRUE(formats::lunar::lunarDayText(2009, month, 1, false).isEmpty());
        EXPECT_FALSE(formats::lunar::toLunarDate(2009, month, 1).isValid());
    }
    for (int day : {kMin, 0, 32, kMax}) {
        EXPECT_TRUE(formats::lunar::lunarDayText(2009, 1, day, false).isEmpty());
        EXPECT_FALSE(formats::lunar::toLunarDate(2009, 1, day).isValid());
    }
}

}  // namespace
