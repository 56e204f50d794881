/*
 * Tests the calendar window: the place, caption, colours and font of each of its units, the clock
 * label, the header that names the era and lunar year, the year watermark and day grid drawn on
 * its canvas, the messages for out-of-range boxes, the arrows, today's highlight and opening from
 * the tools menu. Each test gets a new modeless window from SetUp, and TearDown closes it and runs
 * pending deferred deletes, so no window is left over for the next test. The fake platform fixes
 * today at 2009-09-13, and tests move its clock to drive the clock tick and the highlight. Most
 * checks read the canvas's list of drawn texts (position, text, colour, font, background) or count
 * coloured pixels in its picture.
 */
#include "calendar/calendar_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "formats/lunar_calendar.h"
#include "support/app_fixture.h"
#include "support/fake_platform.h"
#include "support/qstring_printer.h"
#include "support/screen_checks.h"
#include "widgets/drawing_board.h"
#include "widgets/transparent_label.h"
#include "widgets/up_down_edit.h"

using testing_support::inkPixels;
using testing_support::pixelsNear;

namespace {

// The expected colours: navy is the bar, yellow the header text, light grey the weekday labels,
// pale grey the watermark, red weekends and public holidays, green festivals, blue traditional
// festivals and solar terms, violet the first day of a lunar month, and cyan today's highlight.
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kLightGrey(220, 220, 220);
const QColor kPaleGrey(236, 236, 236);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kViolet(144, 0, 255);
const QColor kBlack(0, 0, 0);

// The exact header texts for a bad year or month. The month message has an ideographic space
// before its closing marks, so a plain space will not match.
const QString kYearMessage = QStringLiteral("※※ 年份应在1902-2047之间 ※※");
const QString kMonthMessage = QStringLiteral("※※ 月份数应在 1-12 之间\u3000※※");

using DrawnText = widgets::DrawingBoard::DrawnText;

// Where a day's number column centre and row top lie, from the calendar itself:
// seven columns from Sunday, 64 pixels apart from 38, rows sharing 270 pixels.
struct Cell {
    int x;
    int y;
};
// For 13 September 2009: the 1st is a Tuesday, so lead is 2, index 14 and rows (2 + 30 + 6) / 7 =
// 5. That gives x 38 + 64 * 0 = 38 and y 14 / 7 * 54 = 108, the cell of the today rectangle below.
Cell cellOf(const QDate& date) {
    const QDate first(date.year(), date.month(), 1);
    // Qt numbers Sunday 7, so % 7 puts Sunday in column 0 and Saturday in column 6, matching the
    // weekday labels.
    const int lead = first.dayOfWeek() % 7;
    const int index = lead + date.day() - 1;
    // The number of rows is (lead + days) / 7 rounded up: 4, 5 or 6.
    const int rows = (lead + date.daysInMonth() + 6) / 7;
    // Integer division gives the row height: 270 / 4 = 67, 270 / 5 = 54, 270 / 6 = 45.
    return {38 + 64 * (index % 7), index / 7 * (270 / rows)};
}

class CalendarWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake platform is a member, so it is built before SetUp opens the window and the
        // window sees its date.
        window = widgets::openWindow<CalendarWindow>(nullptr, widgets::Modality::Modeless);
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        if (window) window->close();
        // Sending DeferredDelete now runs pending deleteLater calls at once, instead of on a later
        // turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString header() const { return window->headerLabel->text(); }
    QImage picture() const { return window->canvas->picture(); }

    // Setting the text redraws without any typing. The watermark is always the first drawn text,
    // so checking it confirms that the canvas was redrawn for the new year.
    void show(int year, int month) {
        window->yearBox->setText(QString::number(year));
        window->monthBox->setText(QString::number(month));
        ASSERT_EQ(window->canvas->drawnTexts().value(0).text, QString::number(year));
    }

    // Replaces the box's text by typing it, one key per character.
    void typeInto(QLineEdit* box, const QString& text) {
        // Select all, then one Backspace, empties the box. keyClicks then sends each character
        // alone, so every partial text, such as "2", "20" and "201", is handled on the way.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // The texts written at a point.
    QStringList textsAt(QPoint topLeft) const {
        QStringList texts;
        for (const DrawnText& t : window->canvas->drawnTexts())
            if (t.topLeft == topLeft) texts << t.text;
        return texts;
    }
    // Returns the first drawn text with this text and row top. The pointer points into the
    // canvas's list, so it is only good until the next redraw.
    const DrawnText* drawn(const QString& text, int row) const {
        for (const DrawnText& t : window->canvas->drawnTexts())
            if (t.text == text && t.topLeft.y() == row) return &t;
        return nullptr;
    }

    fake::Platform fake;  // today is 2009-09-13
    QPointer<CalendarWindow> window;
};

TEST_F(CalendarWindowTest, EveryUnitOfTheDefinition) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("万年日历"));
    // The outer size of 456 x 399 less 8 across and 29 down. Equal minimum and maximum sizes mean
    // the window is fixed in size.
    EXPECT_EQ(window->size(), QSize(456 - 8, 399 - 29));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(window->autoFillBackground());

    // An empty container means the window itself. An invalid colour means the text colour is not
    // checked, and for the background it means the unit must not fill its background.
    struct Unit {
        const char* name;
        const char* container;  // "" for the window
        QRect place;
        const char* caption;
        QColor text;
        QColor background;
    };
    const QColor none;
    const Unit units[] = {
        {"外形框1", "", {2, 4, 446, 24}, "", none, kNavy},
        {"标签1", "外形框1", {8, 0, 32, 24}, "公历", Qt::white, kNavy},
        {"编辑框1", "外形框1", {40, 1, 48, 22}, "2009", kBlack, Qt::white},
        {"标签2", "外形框1", {108, 0, 12, 24}, "年", Qt::white, kNavy},
        {"编辑框2", "外形框1", {132, 1, 24, 22}, "9", kBlack, Qt::white},
        {"标签3", "外形框1", {176, 0, 12, 24}, "月", Qt::white, kNavy},
        {"标签4", "外形框1", {200, 1, 232, 22}, "◆共和国60年◆ 农历 己丑年〖属牛〗", kYellow, kNavy},
        {"外形框2", "", {0, 32, 448, 24}, "", none, Qt::white},
        {"标签5", "外形框2", {8, 0, 56, 24}, "星期日", kRed, kLightGrey},
        {"标签6", "外形框2", {72, 0, 56, 24}, "星期一", kBlack, kLightGrey},
        {"标签7", "外形框2", {136, 0, 56, 24}, "星期二", kBlack, kLightGrey},
        {"标签8", "外形框2", {200, 0, 56, 24}, "星期三", kBlack, kLightGrey},
        {"标签9", "外形框2", {264, 0, 56, 24}, "星期四", kBlack, kLightGrey},
        {"标签10", "外形框2", {328, 0, 56, 24}, "星期五", kBlack, kLightGrey},
        {"标签11", "外形框2", {392, 0, 48, 24}, "星期六", kRed, kLightGrey},
        {"画板1", "", {0, 64, 456, 280}, "", none, Qt::white},
        {"透明标签1", "", {8, 344, 120, 24}, "现在系统时间是：", kBlack, none},
        {"标签12", "", {152, 346, 200, 16}, "", kBlack, Qt::white},
    };
    for (const Unit& u : units) {
        SCOPED_TRACE(u.name);
        auto* unit = window->findChild<QWidget*>(QString::fromUtf8(u.name));
        ASSERT_TRUE(unit);
        const QString container = QString::fromUtf8(u.container);
        EXPECT_EQ(unit->parentWidget(),
                  container.isEmpty() ? window.data() : window->findChild<QWidget*>(container));
        EXPECT_EQ(unit->geometry(), u.place);
        EXPECT_TRUE(unit->isVisible());
        EXPECT_TRUE(unit->isEnabled());
        QString caption;
        // Only labels and line edits have captions; frames and the board must compare equal to "".
        if (auto* label = qobject_cast<QLabel*>(unit)) caption = label->text();
        if (auto* box = qobject_cast<QLineEdit*>(unit)) caption = box->text();
        EXPECT_EQ(caption, QString::fromUtf8(u.caption));
        const QPalette p = unit->palette();
        if (u.text.isValid()) {
            // A line edit keeps its text colour in the Text role, a label in WindowText.
            const bool isBox = qobject_cast<QLineEdit*>(unit);
            EXPECT_EQ(p.color(isBox ? QPalette::Text : QPalette::WindowText), u.text);
        }
        if (u.background.isValid()) {
            // The drawing board holds its background colour as its own property, not in its
            // palette.
            if (auto* board = qobject_cast<widgets::DrawingBoard*>(unit)) {
                EXPECT_EQ(board->backgroundColour(), u.background);
            } else {
                const bool isBox = qobject_cast<QLineEdit*>(unit);
                EXPECT_EQ(p.color(isBox ? QPalette::Base : QPalette::Window), u.background);
                // A label only shows its Window colour when it fills its background; a line edit
                // paints Base by itself.
                EXPECT_TRUE(unit->autoFillBackground() || isBox);
            }
        } else {
            EXPECT_FALSE(unit->autoFillBackground());
        }
    }
    // The caption beside the clock has no background in the table, so it must be a transparent
    // label.
    EXPECT_TRUE(qobject_cast<widgets::TransparentLabel*>(window->clockCaption));

    // Fonts: the bar's Song texts 14 pixels high, the boxes Arial 12 points.
    for (const char* name : {"标签1", "标签2", "标签3", "标签4"}) {
        const QFont font = window->findChild<QLabel*>(QString::fromUtf8(name))->font();
        EXPECT_EQ(font.family(), QStringLiteral("宋体")) << name;
        EXPECT_EQ(font.pixelSize(), 14) << name;
    }
    for (const QLineEdit* box :
         {static_cast<QLineEdit*>(window->yearBox), static_cast<QLineEdit*>(window->monthBox)}) {
        EXPECT_EQ(box->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(box->font().pixelSize(), 16);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    EXPECT_EQ(window->headerLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    for (int n = 5; n <= 11; ++n)
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("标签%1").arg(n))->alignment(),
                  Qt::AlignCenter);
    // The boxes' limits are the same as the ranges in the two messages: 1902 to 2047 and 1 to 12.
    EXPECT_EQ(window->yearBox->minimum(), 1902);
    EXPECT_EQ(window->yearBox->maximum(), 2047);
    EXPECT_EQ(window->monthBox->minimum(), 1);
    EXPECT_EQ(window->monthBox->maximum(), 12);

    // The timer is looked up by its object name and must already be ticking once a second.
    auto* timer = window->findChild<QTimer*>(QStringLiteral("时钟1"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
}

// Month and day have no padding, but the time is zero-padded: 14:05:07.
TEST_F(CalendarWindowTest, ClockLabelIsEmptyUntilTheFirstTick) {
    EXPECT_EQ(window->clockLabel->text(), QString());
    fake.system.clock = QDateTime(QDate(2009, 9, 13), QTime(14, 5, 7));
    window->onClockTimerTick();
    EXPECT_EQ(window->clockLabel->text(), QStringLiteral("2009年9月13日 14:05:07"));
    fake.system.clock = fake.system.clock.addSecs(1);
    window->onClockTimerTick();
    EXPECT_EQ(window->clockLabel->text(), QStringLiteral("2009年9月13日 14:05:08"));
}

TEST_F(CalendarWindowTest, HeaderNamesEraAndTheLunarYearOfTheFirstDay) {
    struct {
        const char* year;
        const char* month;
        const char* header;
    } const cases[] = {
        // The lunar year that began in 1901 is still running on 1 January 1902.
        {"1902", "1", "◆光绪28年◆ 农历 辛丑年〖属牛〗"},
        {"1908", "6", "◆光绪34年◆ 农历 戊申年〖属猴〗"},
        {"1909", "6", "◆宣统元年◆ 农历 己酉年〖属鸡〗"},
        {"1949", "6", "◆民国38年◆ 农历 己丑年〖属牛〗"},
        {"1950", "6", "◆共和国元年◆ 农历 庚寅年〖属虎〗"},
        {"2009", "1", "◆共和国60年◆ 农历 戊子年〖属鼠〗"},
        {"2009", "9", "◆共和国60年◆ 农历 己丑年〖属牛〗"},
        {"2047", "12", "◆共和国98年◆ 农历 丁卯年〖属兔〗"},
        // A fraction is cut off.
        {"2009.7", "9.9", "◆共和国60年◆ 农历 己丑年〖属牛〗"},
    };
    for (const auto& c : cases) {
        window->yearBox->setText(QString::fromUtf8(c.year));
        window->monthBox->setText(QString::fromUtf8(c.month));
        EXPECT_EQ(header(), QString::fromUtf8(c.header)) << c.year << "/" << c.month;
        // The watermark shows the year with its fraction cut off: int(atof("2009.7")) is 2009.
        EXPECT_EQ(textsAt({140, 0}), QStringList{QString::number(int(atof(c.year)))});
    }
}

TEST_F(CalendarWindowTest, WatermarkIsThePaleYearBehindTheGrid) {
    // The watermark is drawn first, so the grid is painted over it. More than 500 pixels within 4
    // of pale grey in its 200 x 80 area shows that it was really painted.
    const DrawnText& mark = window->canvas->drawnTexts().front();
    EXPECT_EQ(mark.topLeft, QPoint(140, 0));
    EXPECT_EQ(mark.text, QStringLiteral("2009"));
    EXPECT_EQ(mark.colour, kPaleGrey);
    EXPECT_FALSE(mark.background);
    EXPECT_EQ(mark.font.face, QStringLiteral("Arial"));
    EXPECT_EQ(mark.font.size, 60);
    EXPECT_EQ(mark.font.bold, 1);
    EXPECT_GT(pixelsNear(picture(), {140, 0, 200, 80}, kPaleGrey, 4), 500);
}

TEST_F(CalendarWindowTest, OutOfRangeBoxesShowTheirMessageAndKeepTheCanvas) {
    struct {
        const char* year;
        const char* month;
        const QString& message;
    } const cases[] = {
        {"1901", "12", kYearMessage},    {"2048", "12", kYearMessage},
        {"", "12", kYearMessage},        {"", "13", kYearMessage},  // the year is tested first
        {"-2009", "12", kYearMessage},   {"abc", "12", kYearMessage},
        {" ", "12", kYearMessage},       {"12345678901234567890", "12", kYearMessage},
        {"1901.99", "12", kYearMessage}, {"2047", "", kMonthMessage},
        {"2047", "0", kMonthMessage},    {"2047", "13", kMonthMessage},
        {"2047", "-", kMonthMessage},    {"2047", "-1", kMonthMessage},
        {"2047", "x12", kMonthMessage},  {"2047", "99999999999999999999", kMonthMessage},
    };
    for (const auto& c : cases) {
        // Each case starts again from a valid December 2047, so the picture kept afterwards is
        // that page.
        show(2047, 12);
        const QImage before = picture();
        const auto drawnBefore = window->canvas->drawnTexts().size();
        // Whichever box changes last, the message stays.
        window->monthBox->setText(QString::fromUtf8(c.month));
        window->yearBox->setText(QString::fromUtf8(c.year));
        EXPECT_EQ(header(), c.message) << c.year << "/" << c.month;
        EXPECT_EQ(picture(), before) << c.year << "/" << c.month;
        // The number of drawn texts does not change, which shows that nothing new was drawn for
        // the rejected input.
        EXPECT_EQ(window->canvas->drawnTexts().size(), drawnBefore);
    }
}

TEST_F(CalendarWindowTest, EveryTypedOrDeletedCharacterRedraws) {
    typeInto(window->yearBox, QStringLiteral("2010"));
    EXPECT_EQ(textsAt({140, 0}), QStringList{QStringLiteral("2010")});
    EXPECT_TRUE(header().startsWith(QStringLiteral("◆共和国61年")));
    const QImage september2010 = picture();

    // Each shorter year is out of range: the message shows, the page stays.
    for (int i = 0; i < 4; ++i) {
        // Backspacing "2010" gives "201", "20", "2" and then "", all out of range. Typing "1999"
        // back goes through "1", "19" and "199" before drawing.
        QTest::keyClick(window->yearBox, Qt::Key_Backspace);
        EXPECT_EQ(header(), kYearMessage);
        EXPECT_EQ(picture(), september2010);
    }
    QTest::keyClicks(window->yearBox, QStringLiteral("1999"));
    EXPECT_EQ(textsAt({140, 0}), QStringList{QStringLiteral("1999")});

    // "1" draws January, "12" December.
    typeInto(window->monthBox, QStringLiteral("1"));
    // 1 January 1999 is a Friday: lead 5, index 35, rows 42 / 7 = 6, so the 31st is at column 0, y
    // 5 * 45 = 225. A two-digit number starts 16 left of its centre, at x 22.
    EXPECT_EQ(textsAt(QPoint(cellOf(QDate(1999, 1, 31)).x - 16, cellOf(QDate(1999, 1, 31)).y)),
              QStringList{QStringLiteral("31")});
    QTest::keyClicks(window->monthBox, QStringLiteral("2"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("12"));
    // The lunar year is the one running on the month's first day. It is 己卯 on 1 December 1999, but
    // 1 January 1999 comes before the lunar new year and is still 戊寅.
    EXPECT_EQ(header(), QStringLiteral("◆共和国50年◆ 农历 己卯年〖属兔〗"));
    QTest::keyClick(window->monthBox, Qt::Key_Backspace);
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("1"));
    EXPECT_EQ(header(), QStringLiteral("◆共和国50年◆ 农历 戊寅年〖属虎〗"));
}

TEST_F(CalendarWindowTest, ArrowsStepEachBoxAlone) {
    show(2047, 12);
    // At the maximum of each box, up does nothing. Down changes only its own box, and at 1902/1
    // down stays at the minimum.
    QTest::mouseClick(window->monthBox->upArrow(), Qt::LeftButton);
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("12"));
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2047"));
    QTest::mouseClick(window->yearBox->upArrow(), Qt::LeftButton);
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2047"));
    QTest::mouseClick(window->monthBox->downArrow(), Qt::LeftButton);
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("11"));
    EXPECT_EQ(header(), QStringLiteral("◆共和国98年◆ 农历 丁卯年〖属兔〗"));
    QTest::mouseClick(window->yearBox->downArrow(), Qt::LeftButton);
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2046"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("11"));
    EXPECT_EQ(textsAt({140, 0}), QStringList{QStringLiteral("2046")});
    show(1902, 1);
    QTest::mouseClick(window->yearBox->downArrow(), Qt::LeftButton);
    QTest::mouseClick(window->monthBox->downArrow(), Qt::LeftButton);
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("1902"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("1"));
}

// A day's number starts 8 left of its column centre for one digit and 16 for two. For 28 February
// 2009: index 27, column 6, x 38 + 384 - 16 = 406; row 3, y 3 * 67 = 201.
TEST_F(CalendarWindowTest, RowsShareTwoHundredSeventyPixels) {
    struct {
        int year, month, day;
        QPoint number;  // top-left of the day's number
    } const cases[] = {
        // February 2009: 28 days from a Sunday, 4 rows of 67 pixels.
        {2009, 2, 1, {30, 0}},
        {2009, 2, 8, {30, 67}},
        {2009, 2, 28, {406, 201}},
        // November 2009: 30 days from a Sunday, 5 rows of 54 pixels.
        {2009, 11, 9, {94, 54}},
        {2009, 11, 29, {22, 216}},
        // August 2009: 31 days from a Saturday, 6 rows of 45 pixels.
        {2009, 8, 1, {414, 0}},
        {2009, 8, 2, {30, 45}},
        {2009, 8, 31, {86, 225}},
    };
    for (const auto& c : cases) {
        show(c.year, c.month);
        EXPECT_EQ(textsAt(c.number), QStringList{QString::number(c.day)})
            << c.year << "-" << c.month << "-" << c.day;
        // The text under a day is drawn 30 pixels lower, and its left edge lies 12 to 24 pixels
        // left of the centre, the same range as the offsets in the next test but one.
        const int centre = c.number.x() + (c.day < 10 ? 8 : 16);
        int under = 0;
        for (const DrawnText& t : window->canvas->drawnTexts())
            if (t.topLeft.y() == c.number.y() + 30 && t.topLeft.x() >= centre - 24 &&
                t.topLeft.x() <= centre - 12)
                ++under;
        EXPECT_EQ(under, 1) << "text under " << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(CalendarWindowTest, WeekendNumbersAreRedOthersBlack) {
    show(2009, 8);
    const QImage page = picture();
    // 1 August 2009 is a Saturday, 2 a Sunday, 3 a Monday.
    const struct {
        int day;
        QColor colour;
    } cases[] = {{1, kRed}, {2, kRed}, {3, kBlack}, {7, kBlack}, {8, kRed}};
    for (const auto& c : cases) {
        const Cell cell = cellOf(QDate(2009, 8, c.day));
        const DrawnText* number = drawn(QString::number(c.day), cell.y);
        ASSERT_TRUE(number) << c.day;
        EXPECT_EQ(number->topLeft, QPoint(cell.x - 8, cell.y));
        EXPECT_EQ(number->colour, c.colour) << c.day;
        EXPECT_EQ(number->font.face, QStringLiteral("Arial"));
        EXPECT_EQ(number->font.size, 18);
        EXPECT_EQ(number->font.bold, 1);
        // More than 10 pixels of the number's colour in its 16 x 28 cell shows that it was
        // painted, not only listed.
        EXPECT_GT(inkPixels(page, {cell.x - 8, cell.y, 16, 28}, c.colour), 10) << c.day;
    }
}

TEST_F(CalendarWindowTest, TextUnderEachDayInItsOrderAndColour) {
    struct {
        QDate date;
        const char* text;
        QColor colour;
        int left;  // pixels left of the column's centre
        const char* why;
    } const cases[] = {
        {{2009, 9, 10}, "教师节", kGreen, 21, "festival of category 2"},
        {{2009, 2, 14}, "情人节", kGreen, 21, "\"2情人节\" is 7 bytes"},
        {{2009, 10, 1}, "国庆节", kRed, 21, "public holiday"},
        {{2009, 1, 26}, "春节", kRed, 15, "festival on a lunar month's first day"},
        {{2009, 10, 26}, "重阳节", kBlue, 21, "traditional festival"},
        {{2009, 9, 7}, "白露", kBlue, 12, "solar term"},
        {{2009, 3, 5}, "惊蛰", kBlue, 12, "solar term before a festival"},
        {{2009, 6, 23}, "闰五月小", kViolet, 24, "first day of a leap month"},
        {{2009, 8, 20}, "七月大", kViolet, 18, "first day of a 30-day month"},
        {{2009, 9, 19}, "八月小", kViolet, 18, "first day of a 29-day month"},
        {{2009, 12, 16}, "十一月大", kViolet, 24, "month eleven"},
        {{2009, 9, 13}, "廿五", kBlack, 12, "lunar day"},
        {{2009, 9, 20}, "初二", kBlack, 12, "lunar day 2"},
        {{2009, 8, 29}, "初十", kBlack, 12, "lunar day 10"},
    };
    // The lunar facts the cases rely on.
    const formats::lunar::LunarDate leap = formats::lunar::toLunarDate(QDate(2009, 6, 23));
    EXPECT_TRUE(leap.isLeapMonth && leap.month == 5 && leap.day == 1);
    // 小 and 大 in the expected texts follow these lengths: the leap fifth month has 29 days, the
    // seventh 30 and the eighth 29.
    EXPECT_EQ(formats::lunar::lunarMonthDays(2009, 5, true), 29);
    EXPECT_EQ(formats::lunar::toLunarDate(QDate(2009, 8, 20)).day, 1);
    EXPECT_EQ(formats::lunar::lunarMonthDays(2009, 7, false), 30);
    EXPECT_EQ(formats::lunar::toLunarDate(QDate(2009, 9, 19)).day, 1);
    EXPECT_EQ(formats::lunar::lunarMonthDays(2009, 8, false), 29);
    EXPECT_EQ(formats::lunar::toLunarDate(QDate(2009, 1, 26)).day, 1);
    EXPECT_EQ(formats::lunar::lunarDayText(2009, 2, 9, false), QStringLiteral("惊蛰"));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        show(c.date.year(), c.date.month());
        const Cell cell = cellOf(c.date);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(textsAt({cell.x - c.left, cell.y + 30}), QStringList{text});
        const DrawnText* under = drawn(text, cell.y + 30);
        ASSERT_TRUE(under);
        EXPECT_EQ(under->colour, c.colour);
        EXPECT_FALSE(under->background);
        EXPECT_EQ(under->font.face, QStringLiteral("宋体"));
        EXPECT_EQ(under->font.size, 9);
        EXPECT_EQ(under->font.bold, 0);
        // The area is centred on the column, 2 * left wide and 14 high, which covers the whole
        // text.
        const QRect area(cell.x - c.left, cell.y + 30, 2 * c.left, 14);
        EXPECT_GT(inkPixels(picture(), area, c.colour), 2);
    }
}

TEST_F(CalendarWindowTest, TodayIsHighlightedOnlyInItsOwnMonth) {
    // 13 September 2009 is the Sunday of the third row.
    const QRect today(22, 2 * 54, 30, 30);
    QImage page = picture();
    const int cyan = pixelsNear(page, page.rect(), kCyan);
    EXPECT_GT(cyan, 100);
    // Every cyan pixel on the page lies inside today's cell.
    EXPECT_EQ(pixelsNear(page, today, kCyan), cyan);
    // Only today's number has a background colour; no other drawn text has one.
    for (const DrawnText& t : window->canvas->drawnTexts())
        EXPECT_EQ(t.background.has_value(), t.topLeft == today.topLeft()) << t.text.toStdString();

    // Neighbouring months and the same month in other years show no cyan at all.
    for (const auto& [year, month] : {std::pair{2009, 8}, {2009, 10}, {2008, 9}, {2010, 9}}) {
        show(year, month);
        page = picture();
        EXPECT_EQ(pixelsNear(page, page.rect(), kCyan), 0) << year << "-" << month;
    }

    // The highlight follows the clock at the next drawing.
    fake.system.clock = QDateTime(QDate(2009, 9, 14), QTime(0, 0));
    show(2009, 9);
    page = picture();
    EXPECT_EQ(pixelsNear(page, today, kCyan), 0);
    // 14 September is the Monday beside it, one column (64 pixels) to the right.
    EXPECT_GT(pixelsNear(page, today.translated(64, 0), kCyan), 100);
}

class CalendarMenuTest : public testing_support::AppTest {};

TEST_F(CalendarMenuTest, ToolsMenuOpensTheCalendarModelessOverTheMainWindow) {
    start();
    // With the clock at the last second of 2047, the boxes open on December 2047, the upper limit.
    fake.system.clock = QDateTime(QDate(2047, 12, 31), QTime(23, 59, 59));
    window->menuItem(QStringLiteral("农历日历"))->trigger();
    auto* calendar = widgets::findOpen<CalendarWindow>();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->parentWidget(), window);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_FALSE(calendar->isModal());
    EXPECT_EQ(calendar->yearBox->text(), QStringLiteral("2047"));
    EXPECT_EQ(calendar->monthBox->text(), QStringLiteral("12"));
    EXPECT_EQ(calendar->headerLabel->text(), QStringLiteral("◆共和国98年◆ 农历 丁卯年〖属兔〗"));
    // The clock stays empty until the timer's first tick, as it does when the window is opened
    // directly.
    EXPECT_EQ(calendar->clockLabel->text(), QString());
    // Chosen again, the open one comes up.
    window->menuItem(QStringLiteral("农历日历"))->trigger();
    // Choosing the item again brings up the same window instead of opening a second one.
    EXPECT_EQ(widgets::findOpen<CalendarWindow>(), calendar);
}

}  // namespace
