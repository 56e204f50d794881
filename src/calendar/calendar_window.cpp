/*
 * Builds the perpetual calendar's units at fixed pixel places and wires them up. A navy top bar
 * holds the year and month boxes and the header label, a grey weekday row labels the seven
 * 64-pixel columns, and the drawing board below receives each month from drawCalendarMonth. Every
 * text change in either box redraws the month, and a one-second timer refreshes the clock line.
 * onCreated fills both boxes with today's year and month before its own drawing.
 */
#include "calendar/calendar_window.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "app/unit_factory.h"
#include "platform/platform.h"
#include "widgets/drawing_board.h"
#include "widgets/make_unit.h"
#include "widgets/transparent_label.h"
#include "widgets/up_down_edit.h"

namespace {

const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kLightGrey(220, 220, 220);
const QColor kRed(255, 0, 0);

// Sets text and background for both the window and the input roles, so frames, labels and edit
// boxes alike take them; autofill makes the background actually get painted.
void setColours(QWidget* unit, const QColor& text, const QColor& background) {
    QPalette p = unit->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    unit->setPalette(p);
    unit->setAutoFillBackground(true);
}

QFont songFont(int pixels) {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixels);
    return font;
}

QFrame* makeFrame(QWidget* parent, const QString& name, QRect place, const QColor& colour) {
    auto* frame = widgets::makeUnit<QFrame>(parent, name, place);
    frame->setFrameShape(QFrame::NoFrame);
    setColours(frame, Qt::black, colour);
    return frame;
}

QLabel* makePlainLabel(QWidget* parent, const QString& name, QRect place, const QString& caption,
                       const QColor& text, const QColor& background) {
    auto* label = widgets::makeUnit<QLabel>(parent, name, place, caption);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAccessibleName(caption);
    setColours(label, text, background);
    return label;
}

widgets::UpDownEdit* makeNumberBox(QWidget* parent, const QString& name, QRect place, int minimum,
                                   int maximum) {
    auto* box = widgets::makeUnit<widgets::UpDownEdit>(parent, name, place, minimum, maximum);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);  // 12 points
    box->setFont(arial);
    box->setAlignment(Qt::AlignCenter);
    // With no text margins the 24-pixel month box keeps its whole width for the digits.
    box->setTextMargins(0, 0, 0, 0);
    setColours(box, Qt::black, Qt::white);
    return box;
}

}  // namespace

CalendarWindow::CalendarWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("万年日历"));
    setOuterSize(456, 399);
    setColours(this, Qt::black, Qt::white);
    buildUnits();
    // QLineEdit::textChanged also fires on setText, so each of onCreated's two setText calls
    // redraws before its own explicit drawing.
    connect(yearBox, &QLineEdit::textChanged, this, &CalendarWindow::onYearBoxChanged);
    connect(monthBox, &QLineEdit::textChanged, this, &CalendarWindow::onMonthBoxChanged);
    connect(clockTimer, &QTimer::timeout, this, &CalendarWindow::onClockTimerTick);
}

void CalendarWindow::buildUnits() {
    topBar = makeFrame(this, QStringLiteral("外形框1"), {2, 4, 446, 24}, kNavy);
    const QFont barFont = songFont(14);
    const auto barLabel = [&](const QString& name, QRect place, const QString& caption) {
        QLabel* label = makePlainLabel(topBar, name, place, caption, Qt::white, kNavy);
        label->setFont(barFont);
        return label;
    };
    barLabel(QStringLiteral("标签1"), {8, 0, 32, 24}, QStringLiteral("公历"));
    // The box's range, 1902 to 2047, is the one drawCalendarMonth checks again against kFirstYear
    // and kLastYear.
    yearBox = makeNumberBox(topBar, QStringLiteral("编辑框1"), {40, 1, 48, 22}, 1902, 2047);
    barLabel(QStringLiteral("标签2"), {108, 0, 12, 24}, QStringLiteral("年"));
    monthBox = makeNumberBox(topBar, QStringLiteral("编辑框2"), {132, 1, 24, 22}, 1, 12);
    barLabel(QStringLiteral("标签3"), {176, 0, 12, 24}, QStringLiteral("月"));
    headerLabel =
        makePlainLabel(topBar, QStringLiteral("标签4"), {200, 1, 232, 22}, {}, kYellow, kNavy);
    headerLabel->setFont(barFont);
    headerLabel->setAlignment(Qt::AlignCenter);

    weekdayRow = makeFrame(this, QStringLiteral("外形框2"), {0, 32, 448, 24}, Qt::white);
    static const char* const kWeekdays[] = {"星期日", "星期一", "星期二", "星期三",
                                            "星期四", "星期五", "星期六"};
    for (int c = 0; c < 7; ++c) {
        const bool weekend = c == 0 || c == 6;
        // Column c starts at 8 + 64c, the same 64-pixel pitch as the days; Saturday, c = 6, starts
        // at 392 and is cut to 48 pixels to end at 440 inside the 448-pixel row, and the names run
        // 标签5 to 标签11.
        QLabel* label = makePlainLabel(
            weekdayRow, QStringLiteral("标签%1").arg(5 + c), {8 + 64 * c, 0, c == 6 ? 48 : 56, 24},
            QString::fromUtf8(kWeekdays[c]), weekend ? kRed : Qt::black, kLightGrey);
        label->setAlignment(Qt::AlignCenter);
    }

    canvas = widgets::makeUnit<widgets::DrawingBoard>(this, "画板1", {0, 64, 456, 280});
    canvas->setBackgroundColour(Qt::white);
    // Cleared after the background colour is set so that the board starts white.
    canvas->clear();

    clockCaption = app::makeLabel(this, QStringLiteral("透明标签1"), {8, 344, 120, 24},
                                  QStringLiteral("现在系统时间是："));
    clockLabel = makePlainLabel(this, QStringLiteral("标签12"), {152, 346, 200, 16}, {}, Qt::black,
                                Qt::white);

    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("时钟1"));
    clockTimer->setInterval(1000);
    // Started here, so the clock label stays empty until the first tick one second after
    // construction.
    clockTimer->start();
}

void CalendarWindow::onCreated() {
    const QDate today = platform::sys().now().date();
    yearBox->setText(QString::number(today.year()));
    monthBox->setText(QString::number(today.month()));
    drawCalendarMonth();
}

void CalendarWindow::onYearBoxChanged() {
    drawCalendarMonth();
}

void CalendarWindow::onMonthBoxChanged() {
    drawCalendarMonth();
}

void CalendarWindow::onClockTimerTick() {
    // Month and day without leading zeros, time on the 24-hour clock with two digits each.
    clockLabel->setText(platform::sys().now().toString(QStringLiteral("yyyy年M月d日 HH:mm:ss")));
}
