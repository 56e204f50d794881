/*
 * Converts between Gregorian and lunar dates through day numbers counted from 1970-01-01. Each
 * table word describes one lunar year: its new year's offset from 1 January, its leap month and
 * the length of each month slot. fromDayNumber walks those slots forward from new year, and
 * dayNumberOf sums them back. Solar terms are found by turning a lunar day back into its Gregorian
 * date and checking that month's byte of term days.
 */
#include "formats/lunar_calendar.h"

#include <QDate>
#include <cstdint>

namespace formats::lunar {
namespace {

#include "formats/lunar_table.inc"

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int daysFromCivil(int y, int m, int d) {
    // Counting the year from March puts any leap day last: for 1970-01-01, y becomes 1969, era 4,
    // yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

constexpr Civil civilFromDays(int z) {
    // Inverse of daysFromCivil: the shift makes day 0 fall on 0000-03-01, and a January or
    // February result moves back into the next year.
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2), m, d};
}

constexpr int kUnixEpochJulianDay = 2440588;
constexpr int kFirstDay = daysFromCivil(kFirstYear, 1, 1);
constexpr int kLastDay = daysFromCivil(kLastYear, 12, 31);
static_assert(kFirstLunarYear == kFirstYear - 1 && kLastLunarYear == kLastYear + 1,
              "the table must hold the lunar years around the Gregorian range");
static_assert(sizeof kLunarYears / sizeof kLunarYears[0] == kLastLunarYear - kFirstLunarYear + 1);
static_assert(kFirstTermYear == kFirstYear && kLastTermYear == kLastYear);

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leapYear ? 29 : kDays[month - 1];
}

// One lunar year of the table: its first day and its months in order, a leap
// month in the slot right after its namesake.
struct Year {
    std::uint32_t word;

    // Bits 13 to 16 hold the leap month, 0 when the year has none; bit s set makes slot s a 30-day
    // month.
    int leapMonth() const { return (word >> 13) & 0xF; }
    int slotDays(int slot) const { return 29 + ((word >> slot) & 1); }
    // -1 when the year has no such month.
    int slotOf(int month, bool isLeap) const {
        if (month < 1 || month > 12) return -1;
        const int leap = leapMonth();
        if (isLeap) return leap == month ? month : -1;
        // With leap month 4, month 4 is slot 3, its leap repetition slot 4 and month 5 slot 5.
        return leap && month > leap ? month : month - 1;
    }
};

// Lunar years with a whole month list; kLastLunarYear only closes kLastYear.
bool holdsYear(int lunarYear) {
    return lunarYear >= kFirstLunarYear && lunarYear < kLastLunarYear;
}

Year yearOf(int lunarYear) {
    return {kLunarYears[lunarYear - kFirstLunarYear]};
}

int newYearDay(int lunarYear) {
    // The bits from 17 up count the days from 1 January of the same Gregorian year to the lunar
    // new year.
    return daysFromCivil(lunarYear, 1, 1) + static_cast<int>(yearOf(lunarYear).word >> 17);
}

LunarDate fromDayNumber(int n) {
    if (n < kFirstDay || n > kLastDay) return {};
    int lunarYear = civilFromDays(n).year;
    // A lunar year starts in January or February, so a date before this year's new year belongs to
    // the lunar year before; hence the table starts one year before kFirstYear.
    if (n < newYearDay(lunarYear)) --lunarYear;
    const Year year = yearOf(lunarYear);
    int offset = n - newYearDay(lunarYear);
    int slot = 0;
    while (offset >= year.slotDays(slot)) offset -= year.slotDays(slot++);
    const int leap = year.leapMonth();
    LunarDate result;
    result.year = lunarYear;
    result.day = offset + 1;
    result.isLeapMonth = leap && slot == leap;
    // Slots from the leap one on are one ahead of their month: with leap month 4, slot 4 is leap
    // month 4 and slot 5 is month 5.
    result.month = leap && slot >= leap ? slot : slot + 1;
    return result;
}

// Day number of a lunar date, or -1 when the table does not hold it.
int dayNumberOf(int lunarYear, int month, int day, bool isLeapMonth) {
    if (!holdsYear(lunarYear)) return -1;
    const Year year = yearOf(lunarYear);
    const int slot = year.slotOf(month, isLeapMonth);
    if (slot < 0 || day < 1 || day > year.slotDays(slot)) return -1;
    int n = newYearDay(lunarYear) + day - 1;
    for (int s = 0; s < slot; ++s) n += year.slotDays(s);
    return n;
}

}  // namespace

LunarDate toLunarDate(int year, int month, int day) {
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month))
        return {};
    return fromDayNumber(daysFromCivil(year, month, day));
}

LunarDate toLunarDate(const QDate& date) {
    if (!date.isValid()) return {};
    // Julian day 2440588 is 1970-01-01, so n is daysFromCivil's count; the range is checked in 64
    // bits before narrowing.
    const qint64 n = date.toJulianDay() - kUnixEpochJulianDay;
    if (n < kFirstDay || n > kLastDay) return {};
    return fromDayNumber(static_cast<int>(n));
}

int lunarMonthDays(int lunarYear, int month, bool isLeapMonth) {
    if (!holdsYear(lunarYear)) return 0;
    const Year year = yearOf(lunarYear);
    const int slot = year.slotOf(month, isLeapMonth);
    return slot < 0 ? 0 : year.slotDays(slot);
}

QString cycleYearName(int k) {
    if (k < 1 || k > 60) return {};
    static constexpr char16_t kStems[] = u"甲乙丙丁戊己庚辛壬癸";
    static constexpr char16_t kBranches[] = u"子丑寅卯辰巳午未申酉戌亥";
    // k = 11 gives stem 0 and branch 10, 甲戌.
    const QChar name[] = {QChar(kStems[(k - 1) % 10]), QChar(kBranches[(k - 1) % 12])};
    return QString(name, 2);
}

QString lunarYearText(int lunarYear) {
    if (lunarYear < 1) return {};
    // Year 4 was a year of the rat.
    static constexpr char16_t kAnimals[] = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";
    // 2024 % 12 + 8 is 16, index 4, the dragon.
    const QChar text[] = {QChar(u'属'), QChar(kAnimals[(lunarYear % 12 + 8) % 12])};
    return QString(text, 2);
}

QString lunarDayText(int lunarYear, int month, int day, bool isLeapMonth) {
    const int n = dayNumberOf(lunarYear, month, day, isLeapMonth);
    if (n < kFirstDay || n > kLastDay) return {};
    const Civil date = civilFromDays(n);
    const std::uint8_t terms = kSolarTermDays[(date.year - kFirstTermYear) * 12 + date.month - 1];
    int index;
    // A month's byte holds the day of its first term in the high four bits and that of its second,
    // less 16, in the low four.
    if (date.day == terms >> 4)
        index = 2 * (date.month - 1);
    else if (date.day == (terms & 0xF) + 16)
        index = 2 * (date.month - 1) + 1;
    else
        return {};
    // In Gregorian order: two terms a month, starting in January.
    static constexpr char16_t kTerms[] =
        u"小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至"
        u"小暑大暑立秋处暑白露秋分寒露霜降立冬小雪大雪冬至";
    // Each name is two UTF-16 units, so term index starts at unit 2 * index.
    return QString(reinterpret_cast<const QChar*>(kTerms + 2 * index), 2);
}

}  // namespace formats::lunar
