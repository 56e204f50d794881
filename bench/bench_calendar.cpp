// One digit typed into the calendar's year box, which draws the whole month
// page again, next to a bare QPainter writing the same texts on an image of
// the same size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include "calendar/calendar_window.h"
#include "platform/fonts.h"
#include "platform/linux_platform.h"
#include "widgets/drawing_board.h"
#include "widgets/up_down_edit.h"

namespace {

using DrawnText = widgets::DrawingBoard::DrawnText;

// October 2009 is drawn once the year's last digit comes.
CalendarWindow* openCalendar() {
    // Opens the calendar without a parent and without blocking, then puts it one keystroke away
    // from a full page: month 10 and a three-digit year.
    auto* window = widgets::openWindow<CalendarWindow>(nullptr, widgets::Modality::Modeless);
    window->monthBox->setText(QStringLiteral("10"));
    window->yearBox->setText(QStringLiteral("200"));
    // Lets the pending events run, so the set-up work is done before any key is timed.
    QApplication::processEvents();
    return window;
}

// Each iteration times only the '9' that makes the year 2009 and the redraw it causes. The untimed
// Backspace takes the year back to "200", so every iteration starts from the same state.
void BM_RedrawAfterDigit(benchmark::State& state) {
    CalendarWindow* window = openCalendar();
    for (auto _ : state) {
        QTest::keyClick(window->yearBox, Qt::Key_9);
        QApplication::processEvents();  // the board shows its new picture
        state.PauseTiming();
        QTest::keyClick(window->yearBox, Qt::Key_Backspace);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // One more '9' leaves the 2009 page drawn, so the count below is that page's texts.
    QTest::keyClick(window->yearBox, Qt::Key_9);
    state.counters["texts"] = window->canvas->drawnTexts().size();
    // Closing and letting the events run keeps this window from lingering into the next benchmark.
    window->close();
    QApplication::processEvents();
}

// Takes the texts and the board size from a real 2009 page, closes the window, then times QPainter
// alone drawing them on an image.
void BM_BareTexts(benchmark::State& state) {
    CalendarWindow* window = openCalendar();
    QTest::keyClick(window->yearBox, Qt::Key_9);
    const QList<DrawnText> texts = window->canvas->drawnTexts();
    const QSize size = window->canvas->size();
    window->close();
    QApplication::processEvents();

    // Fonts are built once, outside the timed loop. The pixel size uses integer arithmetic, so 12
    // gives 16 and 10 gives 13.
    QList<QFont> fonts;
    for (const DrawnText& t : texts) {
        QFont font = formats::toQFont(t.font);
        font.setPixelSize(t.font.size * 4 / 3);
        fonts << font;
    }
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        // Clearing the image on every pass makes each iteration paint a blank page.
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int i = 0; i < texts.size(); ++i) {
            const DrawnText& t = texts[i];
            painter.setFont(fonts[i]);
            const QFontMetrics metrics = painter.fontMetrics();
            // The background covers the text's advance by the font height, from the text's
            // top-left corner.
            if (t.background)
                painter.fillRect(
                    QRect(t.topLeft, QSize(metrics.horizontalAdvance(t.text), metrics.height())),
                    *t.background);
            painter.setPen(t.colour);
            // drawText places text on its baseline, so the ascent moves the top-left point down to
            // it.
            painter.drawText(t.topLeft + QPoint(0, metrics.ascent()), t.text);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["texts"] = texts.size();
}

}  // namespace

BENCHMARK(BM_RedrawAfterDigit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTexts)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Runs offscreen unless a platform is already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installLinuxPlatform();
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
