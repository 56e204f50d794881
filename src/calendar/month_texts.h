#pragma once
// The texts and numbers of a month page of the calendar. Pure: no OS, no widgets.

#include <QString>

#include "formats/lunar_calendar.h"

namespace calendar {

constexpr int kFirstYear = 1902;
constexpr int kLastYear = 2047;

// A box text read as a number: leading blanks, a sign, digits and a fraction;
// whatever follows is ignored, and a text without digits reads 0.
double boxNumber(const QString& text);

// "◆共和国60" for 2009, "◆宣统元" for 1909: the era and the year within it.
QString eraText(int year);

// The header line: era, cycle year and year text of the lunar year L1 lies in.
QString headerText(int year, const formats::lunar::LunarDate& firstOfMonth);

// "一" to "十二".
QString monthNumeral(int month);
// "一月大", "闰四月小": the name of a lunar month of `days` days.
QString lunarMonthName(int month, bool isLeapMonth, int days);
// "初二" ... "三十"; empty for day 1 and days outside 2 to 30.
QString lunarDayName(int day);

// Rows of a month of `days` days whose 1st falls in column `firstColumn`
// (0 Sunday), and the height of a row in a 270-pixel grid.
int rowsOfMonth(int days, int firstColumn);
inline int rowHeight(int rows) {
    return 270 / rows;
}

}  // namespace calendar
