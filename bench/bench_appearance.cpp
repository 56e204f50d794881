// Appearance costs: opening the "编辑" menu drawn in the menu colours against the
// same menu in the toolkit's plain style, and putting a 4000 x 3000 skin on the
// main window in each layout (decoding and the first paint), also 8000 x 8000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include "app/main_window.h"
#include "bench_main.h"
#include "options/menu_colour_presets.h"
#include "platform/linux_platform.h"
#include "platform/visual_style.h"

namespace {

MainWindow& mainWindow() {
    static MainWindow* window = [] {
        platform::installLinuxPlatform();
        platform::applyVisualStyle(1);
        auto* w = new MainWindow;
        w->show();
        return w;
    }();
    return *window;
}

// The menu shown and painted once, then closed.
void openMenu(benchmark::State& state, QMenu* menu) {
    for (auto _ : state) {
        menu->popup(QPoint(100, 100));
        benchmark::DoNotOptimize(menu->grab());
        menu->hide();
    }
}

void BM_EditMenuOpen_MenuColours(benchmark::State& state) {
    options::setMenuColourScheme(mainWindow().menuPainter, static_cast<int>(state.range(0)));
    openMenu(state, mainWindow().editMenu);
}
BENCHMARK(BM_EditMenuOpen_MenuColours)->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_EditMenuOpen_PlainStyle(benchmark::State& state) {
    // The same items in a menu of the toolkit's own style.
    static QMenu* plain = [] {
        auto* menu = new QMenu;
        for (QAction* action : mainWindow().editMenu->actions()) menu->addAction(action);
        return menu;
    }();
    openMenu(state, plain);
}
BENCHMARK(BM_EditMenuOpen_PlainStyle)->Unit(benchmark::kMicrosecond);

// A photo-like picture: gradients and noise, so it compresses like one.
QByteArray picture(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / width) ^ (y & 7), (y * 255 / height), ((x + y) * 37) & 255);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

void applySkin(benchmark::State& state, const QByteArray& bytes) {
    MainWindow& w = mainWindow();
    const auto layout = static_cast<widgets::PictureLayout>(state.range(0));
    w.setPictureLayout(layout);
    for (auto _ : state) {
        w.setBackgroundPicture(bytes);  // drops what was decoded before
        benchmark::DoNotOptimize(w.grab());
    }
    w.setBackgroundPicture({});
    state.SetLabel(std::to_string(bytes.size() / 1024) + " KiB");
}

void BM_Skin4000x3000Jpeg(benchmark::State& state) {
    static const QByteArray bytes = picture(4000, 3000, "JPEG");
    applySkin(state, bytes);
}
BENCHMARK(BM_Skin4000x3000Jpeg)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_Skin4000x3000Png(benchmark::State& state) {
    static const QByteArray bytes = picture(4000, 3000, "PNG");
    applySkin(state, bytes);
}
BENCHMARK(BM_Skin4000x3000Png)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_Skin8000x8000Jpeg(benchmark::State& state) {
    static const QByteArray bytes = picture(8000, 8000, "JPEG");
    applySkin(state, bytes);
}
BENCHMARK(BM_Skin8000x8000Jpeg)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// Switching layout on a skin already set: each layout decoded once, then kept.
void BM_SkinRepaint4000x3000(benchmark::State& state) {
    static const QByteArray bytes = picture(4000, 3000, "JPEG");
    MainWindow& w = mainWindow();
    w.setBackgroundPicture(bytes);
    w.setPictureLayout(static_cast<widgets::PictureLayout>(state.range(0)));
    benchmark::DoNotOptimize(w.grab());
    for (auto _ : state) benchmark::DoNotOptimize(w.grab());
    w.setBackgroundPicture({});
}
BENCHMARK(BM_SkinRepaint4000x3000)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// The same paint without a skin, for comparison.
void BM_NoSkinPaint(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(mainWindow().grab());
}
BENCHMARK(BM_NoSkinPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithWindows(argc, argv);
}
