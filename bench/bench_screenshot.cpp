// The screenshot tool on the X display named by DISPLAY (scripts/bench gives a
// 1920 x 1080 one): from the region capture's menu item to the frozen screen
// shown, and from the full-screen capture's menu item to the picture in the
// canvas, beside a bare screen grab shown in a window of the same size; the JPG
// save beside `cjpeg -quality 80` of the same picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "formats/picture.h"
#include "platform/linux_platform.h"
#include "platform/picture_converter.h"
#include "platform/screen_capture.h"
#include "screenshot/region_picker_window.h"
#include "screenshot/screenshot_window.h"
#include "widgets/picture_board.h"
#include "widgets/window_state.h"

namespace {

ScreenshotWindow* openTool() {
    auto* tool = widgets::openWindow<ScreenshotWindow>(nullptr, widgets::Modality::Modeless);
    tool->move(0, 0);
    (void)QTest::qWaitForWindowExposed(tool);
    return tool;
}

void restore(ScreenshotWindow* tool) {
    widgets::setDisplayState(tool, widgets::WindowState::Normal);
    (void)QTest::qWaitForWindowExposed(tool);
}

void BM_RegionMenuItemToFrozenScreenShown(benchmark::State& state) {
    ScreenshotWindow* tool = openTool();
    for (auto _ : state) {
        tool->onRegionCaptureMenuItem();
        auto* picker = widgets::findOpen<RegionPickerWindow>();
        (void)QTest::qWaitForWindowExposed(picker);
        picker->repaint();
        state.PauseTiming();
        picker->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        restore(tool);
        state.ResumeTiming();
    }
    tool->close();
}
BENCHMARK(BM_RegionMenuItemToFrozenScreenShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullScreenMenuItemToPictureInCanvas(benchmark::State& state) {
    ScreenshotWindow* tool = openTool();
    for (auto _ : state) {
        tool->onFullScreenCaptureMenuItem();
        (void)QTest::qWaitForWindowExposed(tool);
        tool->canvas->repaint();
    }
    state.counters["width"] = formats::pictureSize(tool->canvas->picture()).width();
    tool->close();
}
BENCHMARK(BM_FullScreenMenuItemToPictureInCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();

// The bare cost: a grab of the whole screen shown in a window of its size.
class Shown : public QWidget {
public:
    Shown() : QWidget(nullptr, Qt::FramelessWindowHint) {}
    QPixmap pixmap;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, pixmap); }
};

void BM_BareGrabShown(benchmark::State& state) {
    QScreen* screen = QGuiApplication::primaryScreen();
    Shown shown;
    shown.setGeometry(screen->geometry());
    for (auto _ : state) {
        shown.pixmap = screen->grabWindow(0);
        shown.show();
        (void)QTest::qWaitForWindowExposed(&shown);
        shown.repaint();
        state.PauseTiming();
        shown.hide();
        QTest::qWait(20);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareGrabShown)->Unit(benchmark::kMillisecond)->UseRealTime();

struct JpgFiles {
    QTemporaryDir folder;
    QString bmp = folder.filePath(QStringLiteral("screen.bmp"));
    QString jpg = folder.filePath(QStringLiteral("screen.jpg"));

    // A busy 1920 x 1080 picture: gradients, shapes and text, as a desktop shows.
    JpgFiles() {
        QImage image(1920, 1080, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 1920, 1080);
        gradient.setColorAt(0, QColor(20, 60, 160));
        gradient.setColorAt(1, QColor(240, 200, 120));
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 400; ++i) {
            painter.setPen(QColor::fromHsv((i * 37) % 360, 200, 220));
            painter.drawEllipse((i * 97) % 1900, (i * 53) % 1060, 20 + i % 180, 20 + i % 120);
            painter.drawText((i * 131) % 1800, (i * 71) % 1080,
                             QStringLiteral("截图工具 screenshot %1").arg(i));
        }
        painter.end();
        QFile file(bmp);
        file.open(QIODevice::WriteOnly);
        file.write(formats::bmpBytes(image));
    }
};

JpgFiles& jpgFiles() {
    static JpgFiles files;
    return files;
}

void BM_JpgSave(benchmark::State& state) {
    JpgFiles& f = jpgFiles();
    for (auto _ : state)
        platform::linuxPictureConverter().convertBmpToJpg(f.bmp, f.jpg, false, 80, true, 0);
    state.counters["bytes"] = double(QFile(f.jpg).size());
}
BENCHMARK(BM_JpgSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CjpegQuality80(benchmark::State& state) {
    JpgFiles& f = jpgFiles();
    for (auto _ : state) {
        QProcess cjpeg;
        cjpeg.start(QStringLiteral("cjpeg"), {QStringLiteral("-quality"), QStringLiteral("80"),
                                              QStringLiteral("-outfile"), f.jpg, f.bmp});
        if (!cjpeg.waitForFinished() || cjpeg.exitCode() != 0) {
            state.SkipWithError("cjpeg failed (libjpeg-turbo-progs)");
            break;
        }
    }
    state.counters["bytes"] = double(QFile(f.jpg).size());
}
BENCHMARK(BM_CjpegQuality80)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Screen capture needs the X display, whatever platform the other benchmarks use.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_screenshot: no X display\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    platform::installLinuxPlatform();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
