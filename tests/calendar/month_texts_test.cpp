/*
 * Checks the text helpers in calendar/month_texts. These cover era captions for a Gregorian year,
 * lunar month and day names, the number of week rows a month grid needs and the height of each
 * row, and the reading of a number from box text. Each test lists input and expected output pairs
 * and compares them one by one, tagging any failure with its input.
 */
#include "calendar/month_texts.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace {

// The years straddle each change of reign. The first year of an era is written 元 rather than 1,
// and later years count from it, so 2009 gives 2009 - 1950 + 1 = 60.
TEST(MonthTexts, EraOfEveryReign) {
    const std::pair<int, const char*> cases[] = {
        {1902, "◆光绪28"},   {1908, "◆光绪34"},  {1909, "◆宣统元"},   {1910, "◆宣统2"},
        {1911, "◆宣统3"},    {1912, "◆民国元"},  {1913, "◆民国2"},    {1949, "◆民国38"},
        {1950, "◆共和国元"}, {1951, "◆共和国2"}, {2009, "◆共和国60"}, {2047, "◆共和国98"},
    };
    for (const auto& [year, text] : cases)
        EXPECT_EQ(calendar::eraText(year), QString::fromUtf8(text)) << year;
}

TEST(MonthTexts, LunarMonthAndDayNames) {
    // The suffix follows the day count: 30 days gives 大 and 29 gives 小.
    EXPECT_EQ(calendar::lunarMonthName(1, false, 30), QStringLiteral("一月大"));
    EXPECT_EQ(calendar::lunarMonthName(4, true, 29), QStringLiteral("闰四月小"));
    EXPECT_EQ(calendar::lunarMonthName(10, false, 29), QStringLiteral("十月小"));
    EXPECT_EQ(calendar::lunarMonthName(11, false, 30), QStringLiteral("十一月大"));
    EXPECT_EQ(calendar::lunarMonthName(12, false, 30), QStringLiteral("十二月大"));
    // A month the table does not hold (0 days) counts as small.
    EXPECT_EQ(calendar::lunarMonthName(5, false, 0), QStringLiteral("五月小"));

    // Day 1 has an empty name, as do 0 and 31, which lie outside a lunar month; days 21 to 29 are
    // written with 廿 rather than 二十.
    const std::pair<int, const char*> days[] = {
        {1, ""},      {2, "初二"},  {10, "初十"}, {11, "十一"}, {19, "十九"}, {20, "二十"},
        {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {0, ""},      {31, ""},
    };
    for (const auto& [day, name] : days)
        EXPECT_EQ(calendar::lunarDayName(day), QString::fromUtf8(name)) << day;
}

TEST(MonthTexts, RowsAndRowHeights) {
    // February of 28 days from a Sunday; 30 days from a Sunday; 31 from a Saturday.
    EXPECT_EQ(calendar::rowsOfMonth(28, 0), 4);
    // Heights shrink as rows are added, so that rows times height stays near 270: 4 × 67 = 268, 5
    // × 54 = 270 and 6 × 45 = 270.
    EXPECT_EQ(calendar::rowHeight(4), 67);
    EXPECT_EQ(calendar::rowsOfMonth(30, 0), 5);
    EXPECT_EQ(calendar::rowHeight(5), 54);
    // Each count is the leading weekday plus the days, rounded up to whole weeks. 6 + 31 = 37
    // cells needs 6 rows, 5 + 30 = 35 fits in 5, and 6 + 30 = 36 spills into a sixth.
    EXPECT_EQ(calendar::rowsOfMonth(31, 6), 6);
    EXPECT_EQ(calendar::rowHeight(6), 45);
    EXPECT_EQ(calendar::rowsOfMonth(28, 1), 5);
    EXPECT_EQ(calendar::rowsOfMonth(30, 5), 5);
    EXPECT_EQ(calendar::rowsOfMonth(30, 6), 6);
}

TEST(MonthTexts, BoxTextsAsNumbers) {
    // The expected values follow a leading-number read. Blanks before the number are skipped and a
    // sign is taken. Reading stops at the first character that cannot continue the number, and
    // text with no digits gives 0.
    const std::pair<const char*, double> cases[] = {
        {"2009", 2009},     {" 12 ", 12}, {"", 0},
        {"   ", 0},         {"abc", 0},   {"-", 0},
        {"-5", -5},         {"+7", 7},    {"12abc", 12},
        {"2009.9", 2009.9}, {".5", 0.5},  {"12345678901234567890", 12345678901234567890.0},
        {"１２", 0},  // full-width digits are not read
    };
    // EXPECT_DOUBLE_EQ allows rounding, which 2009.9 and the 20-digit case need because neither is
    // exact in a double.
    for (const auto& [text, number] : cases)
        EXPECT_DOUBLE_EQ(calendar::boxNumber(QString::fromUtf8(text)), number) << text;
}

}  // namespace
