#pragma once
// Pure code: touches no OS.
// Chinese lunar calendar for Gregorian dates 1902-01-01 to 2047-12-31 (lunar
// years 1901 to 2047), read from a table computed once from new moons and
// solar longitudes in Beijing time (tools/gen_lunar_table.py).

#include <QString>

class QDate;

namespace formats::lunar {

constexpr int kFirstYear = 1902;  // Gregorian range answered by toLunarDate
constexpr int kLastYear = 2047;

struct LunarDate {
    int year = 0;              // Gregorian year in which this lunar year begins
    int month = 0;             // 1 to 12
    int day = 0;               // 1 to 30
    bool isLeapMonth = false;  // the leap repetition of `month`

    // False for the result of a date outside the table.
    bool isValid() const { return month != 0; }
    friend bool operator==(const LunarDate& a, const LunarDate& b) {
        return a.year == b.year && a.month == b.month && a.day == b.day &&
               a.isLeapMonth == b.isLeapMonth;
    }
};

// Constant time, no allocation. A date outside the range, or no valid date at
// all, gives LunarDate{} (isValid() false).
LunarDate toLunarDate(int year, int month, int day);
LunarDate toLunarDate(const QDate& date);

// 29 or 30; 0 for a month the table does not hold (also a leap flag on a month
// that is not that year's leap month).
int lunarMonthDays(int lunarYear, int month, bool isLeapMonth);

// Element k (1 to 60) of the sixty-year cycle: 1 甲子, 2 乙丑, ... 60 癸亥;
// empty outside 1 to 60.
QString cycleYearName(int k);

// The zodiac animal of a lunar year, "属鼠" for a year of the rat; empty for
// years below 1.
QString lunarYearText(int lunarYear);

// The solar term falling on that lunar day, two characters ("立春"); empty on
// other days and for dates the table does not hold.
QString lunarDayText(int lunarYear, int month, int day, bool isLeapMonth);

}  // namespace formats::lunar
