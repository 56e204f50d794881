// September 2009 on a real screen: kept as a test artefact, every Chinese text
// drawn from its font (no missing-glyph boxes), the canvas and header showing ink.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "calendar/calendar_window.h"
#include "support/app_fixture.h"
#include "support/screen_checks.h"
#include "support/x_session.h"
#include "widgets/drawing_board.h"
#include "widgets/up_down_edit.h"

using testing_support::AppTest;
using testing_support::inkPixels;
using testing_support::missingGlyphs;

namespace {

class CalendarScreenTest : public AppTest {};

TEST_F(CalendarScreenTest, SeptemberTwoThousandNineShowsChinese) {
    start();
    window->menuItem(QStringLiteral("农历日历"))->trigger();
    CalendarWindow* calendar = widgets::findOpen<CalendarWindow>();
    ASSERT_TRUE(calendar);
    ASSERT_EQ(calendar->yearBox->text(), QStringLiteral("2009"));
    ASSERT_EQ(calendar->monthBox->text(), QStringLiteral("9"));
    calendar->onClockTimerTick();
    calendar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar));
    calendar->raise();

    for (QLabel* label : calendar->findChildren<QLabel*>())
        EXPECT_EQ(missingGlyphs(label->font(), label->text()), QString())
            << label->objectName().toStdString();
    for (const auto& drawn : calendar->canvas->drawnTexts())
        EXPECT_EQ(missingGlyphs(formats::toQFont(drawn.font), drawn.text), QString())
            << drawn.text.toStdString();

    // The client area as the screen shows it, once painted.
    QScreen* screen = calendar->screen();
    const QPoint client = calendar->mapToGlobal(QPoint(0, 0));
    const QRect frame = calendar->frameGeometry();
    const QPoint inFrame = client - frame.topLeft();
    QImage shot;
    const auto painted = [&] {
        shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                   .toImage()
                   .convertToFormat(QImage::Format_RGB32);
        // Header in yellow on the bar; a festival in green and a solar term in
        // blue on the canvas (10 September 教师节, 23 September 秋分).
        const QRect header = calendar->headerLabel->geometry().translated(
            calendar->headerLabel->parentWidget()->pos() + inFrame);
        const QPoint canvas = calendar->canvas->pos() + inFrame;
        return inkPixels(shot, header, QColor(255, 255, 0)) > 20 &&
               inkPixels(shot, QRect(canvas + QPoint(273, 84), QSize(42, 14)), QColor(0, 255, 0)) >
                   2 &&
               inkPixels(shot, QRect(canvas + QPoint(218, 192), QSize(24, 14)), QColor(0, 0, 255)) >
                   2;
    };
    EXPECT_TRUE(QTest::qWaitFor(painted, 5000));
    const QString folder = qEnvironmentVariable("TAVELUN_TEST_ARTEFACTS", QDir::tempPath());
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/calendar_september_2009.png");
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

}  // namespace
