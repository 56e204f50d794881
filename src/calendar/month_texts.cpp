/*
 * Builds the Chinese texts of a month page from plain numbers, reads box texts as numbers and
 * counts the grid rows a month needs.
 */
#include "calendar/month_texts.h"

namespace calendar {

namespace {

const QString kNumerals = QStringLiteral("一二三四五六七八九十");

// 1 to 10.
QString numeral(int n) {
    // One character from the ten numerals: 1 gives 一, 10 gives 十.
    return kNumerals.mid(n - 1, 1);
}

}  // namespace

double boxNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    QString number;
    // Builds only the leading numeric part: "  12月" keeps "12", "-" or "." alone has no digit and
    // reads 0, and "+.5" reads 0.5.
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) number += t[i++];
    bool digits = false;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') number += t[i++], digits = true;
    if (i < t.size() && t[i] == u'.') {
        number += t[i++];
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') number += t[i++], digits = true;
    }
    return digits ? number.toDouble() : 0.0;
}

QString eraText(int year) {
    // 1908 gives 光绪34 and 1910 gives 宣统2; each era's first year is written 元.
    if (year < 1909) return QStringLiteral("◆光绪%1").arg(year - 1874);
    if (year == 1909) return QStringLiteral("◆宣统元");
    if (year < 1912) return QStringLiteral("◆宣统%1").arg(year - 1908);
    if (year == 1912) return QStringLiteral("◆民国元");
    if (year < 1950) return QStringLiteral("◆民国%1").arg(year - 1911);
    if (year == 1950) return QStringLiteral("◆共和国元");
    return QStringLiteral("◆共和国%1").arg(year - 1949);
}

QString headerText(int year, const formats::lunar::LunarDate& firstOfMonth) {
    return eraText(year) + QStringLiteral("年◆ 农历 ") +
           formats::lunar::cycleYearName((firstOfMonth.year - 4) % 60 + 1) +
           QStringLiteral("年〖") + formats::lunar::lunarYearText(firstOfMonth.year) +
           QStringLiteral("〗");
}

QString monthNumeral(int month) {
    if (month < 1 || month > 12) return {};
    // 11 and 12 become 十 followed by 一 or 二.
    return month <= 10 ? numeral(month) : QStringLiteral("十") + numeral(month - 10);
}

QString lunarMonthName(int month, bool isLeapMonth, int days) {
    return (isLeapMonth ? QStringLiteral("闰") : QString()) + monthNumeral(month) +
           (days == 30 ? QStringLiteral("月大") : QStringLiteral("月小"));
}

QString lunarDayName(int day) {
    if (day < 2 || day > 30) return {};
    // 5 gives 初五, 15 gives 十五 and 21 gives 廿一.
    if (day <= 10) return QStringLiteral("初") + numeral(day);
    if (day < 20) return QStringLiteral("十") + numeral(day - 10);
    if (day == 20) return QStringLiteral("二十");
    if (day < 30) return QStringLiteral("廿") + numeral(day - 20);
    return QStringLiteral("三十");
}

int rowsOfMonth(int days, int firstColumn) {
    const int cells = days + firstColumn;
    // The ceiling of cells / 7: 31 days from column 6 need 37 cells, so 6 rows.
    return cells / 7 + (cells % 7 != 0 ? 1 : 0);
}

}  // namespace calendar
