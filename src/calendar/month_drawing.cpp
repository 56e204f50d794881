// The month page: header, watermark, day numbers and the text under each day.
#include <QDate>
#include <QLabel>
#include <cmath>

#include "calendar/calendar_window.h"
#include "calendar/festival_table.h"
#include "calendar/month_texts.h"
#include "formats/gbk.h"
#include "platform/platform.h"
#include "widgets/drawing_board.h"
#include "widgets/up_down_edit.h"

namespace {

const QColor kPaleGrey(236, 236, 236);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kViolet(144, 0, 255);

// Pixels left of the column's centre line that centre a 9-point Song text.
int halfWidthOf(const QString& text) {
    // Counts 3 pixels per GBK byte, 6 per Chinese character: a three-character name such as 四月小 is
    // 6 bytes, so it starts 18 pixels left of centre.
    return 3 * static_cast<int>(formats::gbk::byteLength(text));
}

// The first that applies: the lunar day's own text, the festival, the lunar
// month's name on its first day, the lunar day's name.
void drawTextUnderDay(widgets::DrawingBoard* canvas, formats::DateCode code,
                      const formats::lunar::LunarDate& ld, int x, int y) {
    const QString dayText = formats::lunar::lunarDayText(ld.year, ld.month, ld.day, ld.isLeapMonth);
    // Each case returns at once, so a day shows exactly one text under its number.
    if (!dayText.isEmpty()) {
        canvas->setTextColour(kBlue);
        // The fixed 12 equals halfWidthOf for a two-character text, 4 bytes × 3.
        canvas->drawText(x - 12, y, dayText);
        return;
    }
    const QString festival = calendar::festivalNameForDate(code);
    if (!festival.isEmpty()) {
        const QChar category = festival.front();
        canvas->setTextColour(category == u'1' ? kRed : category == u'2' ? kGreen : kBlue);
        // Drawn without its category digit, in red for category 1, green for 2 and blue for
        // anything else.
        canvas->drawText(x - halfWidthOf(festival), y, festival.mid(1));
        return;
    }
    if (ld.day == 1) {
        const QString name = calendar::lunarMonthName(
            ld.month, ld.isLeapMonth,
            formats::lunar::lunarMonthDays(ld.year, ld.month, ld.isLeapMonth));
        canvas->setTextColour(kViolet);
        canvas->drawText(x - halfWidthOf(name), y, name);
        return;
    }
    canvas->setTextColour(Qt::black);
    canvas->drawText(x - 12, y, calendar::lunarDayName(ld.day));
}

}  // namespace

void CalendarWindow::drawCalendarMonth() {
    // Range tests on the truncated numbers, before any conversion to int, so
    // that no typed number can overflow.
    const double year = std::trunc(calendar::boxNumber(yearBox->text()));
    if (!(year >= calendar::kFirstYear && year <= calendar::kLastYear)) {
        headerLabel->setText(QStringLiteral("※※ 年份应在1902-2047之间 ※※"));
        return;
    }
    const double month = std::trunc(calendar::boxNumber(monthBox->text()));
    if (!(month >= 1 && month <= 12)) {
        headerLabel->setText(QStringLiteral("※※ 月份数应在 1-12 之间　※※"));
        return;
    }
    const int shownYear = static_cast<int>(year);
    const int shownMonth = static_cast<int>(month);
    const QDate first(shownYear, shownMonth, 1);
    // The header's lunar year comes from the 1st of the month, so a month that straddles the lunar
    // new year shows the earlier lunar year.
    headerLabel->setText(calendar::headerText(shownYear, formats::lunar::toLunarDate(first)));

    // Qt's Sunday 7 becomes column 0; September 2009 begins on a Tuesday, dayOfWeek 2, so day 1
    // sits in column 2.
    int c = first.dayOfWeek() % 7;  // 0 Sunday
    const int days = first.daysInMonth();
    // That month's 30 days plus 2 leading cells make 32 cells, 5 rows of 270 / 5 = 54 pixels.
    const int h = calendar::rowHeight(calendar::rowsOfMonth(days, c));
    // Centre of column c: 38 + 64 × 2 = 166 for the example.
    int x = 38 + 64 * c;
    int y = 0;
    const QDate today = platform::sys().now().date();

    canvas->clear();
    canvas->setTextColour(kPaleGrey);
    canvas->setFontFace(QStringLiteral("Arial"));
    canvas->setFontSize(60);
    canvas->setFontBold(true);
    canvas->setTextBackground(std::nullopt);
    // The grey year is drawn first as a watermark, so every day drawn after it lies on top.
    canvas->drawText(140, 0, QString::number(shownYear));

    for (int i = 1; i <= days; ++i) {
        const QDate date(shownYear, shownMonth, i);
        // Today's cyan background is set just before its number and cleared right after it, so
        // only the number is highlighted.
        if (date == today) canvas->setTextBackground(kCyan);
        const formats::lunar::LunarDate ld = formats::lunar::toLunarDate(date);
        canvas->setFontFace(QStringLiteral("Arial"));
        canvas->setFontSize(18);
        canvas->setFontBold(true);
        canvas->setTextColour(c == 0 || c == 6 ? kRed : Qt::black);
        // Shifts left by 8 for one digit and 16 for two to centre the number on x.
        canvas->drawText(i < 10 ? x - 8 : x - 16, y, QString::number(i));
        canvas->setTextBackground(std::nullopt);
        canvas->setFontFace(QStringLiteral("宋体"));
        canvas->setFontSize(9);
        canvas->setFontBold(false);
        // The text under the day goes 30 pixels below its number, in 9-point Song.
        drawTextUnderDay(canvas, formats::dateCodeOf(shownYear, shownMonth, i), ld, x, y + 30);
        // After Saturday the next day goes back to column 0, one row lower.
        if (c == 6) {
            c = 0;
            x = 38;
            y += h;
        } else {
            ++c;
            x += 64;
        }
    }
}
