// The multi-view reader with a 40 MB GBK file: opening it into a pane next to the
// main editor's open command on the same file, and the memory that ten panes
// holding it take against one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <cstdio>

#include "app/document_load.h"
#include "app/document_memory.h"
#include "app/document_text.h"
#include "app/main_window.h"
#include "bench_files.h"
#include "formats/gbk.h"
#include "platform/fonts.h"
#include "platform/linux_platform.h"
#include "reader/multi_reader_window.h"
#include "resources/resources.h"

namespace {

using bench::benchFile;
using bench::statusKilobytes;

// The Linux services, but every file dialog chooses the bench file and the
// settings go to a folder of the bench's own.
class BenchDialogs : public platform::LinuxDialogs {
public:
    bool showFileDialog(platform::FileDialogRequest& request, QWidget*) override {
        request.fileName = benchFile(40);
        return true;
    }
};
class BenchSystem : public platform::LinuxSystem {
public:
    platform::FileName programDirectory() override {
        const QString dir = QDir::temp().filePath(QStringLiteral("tavelun_bench_reader"));
        QDir().mkpath(dir);
        return dir;
    }
};

void installBenchPlatform() {
    platform::installLinuxPlatform();
    static BenchDialogs dialogs;
    static BenchSystem system;
    platform::Services services = platform::services();
    services.dialogs = &dialogs;
    services.system = &system;
    platform::install(services);
}

void emptyPane(QPlainTextEdit* box) {
    app::document::setBytes(box, {});
    QApplication::processEvents();
}

void BM_OpenMainEditor(benchmark::State& state) {
    benchFile(40);
    MainWindow window;
    window.show();
    for (auto _ : state) {
        window.onOpenMenuItem();
        app::document::waitForFill(window.documentEditor);
        QApplication::processEvents();
        state.PauseTiming();
        emptyPane(window.documentEditor);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(benchFile(40)).size());
}

// Into the pane on the shown page, as the main editor's is shown.
void BM_OpenReaderPane(benchmark::State& state) {
    benchFile(40);
    MultiReaderWindow reader;
    reader.show();
    for (auto _ : state) {
        reader.onOpenPaneMenuItem(1);
        app::document::waitForFill(reader.pane(1));
        QApplication::processEvents();
        state.PauseTiming();
        emptyPane(reader.pane(1));
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(benchFile(40)).size());
}

// A fresh process opens a reader and loads the file into `panes` panes, then
// reports its peak and its resident memory and its peak address space in
// kilobytes.
struct Memory {
    long peak = 0;
    long resident = 0;
    long addressSpace = 0;
};
Memory measure(int panes) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--panes"), QString::number(panes)});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 3) return {};
    return {figures[0].toLong(), figures[1].toLong(), figures[2].toLong()};
}

int runPanes(int panes) {
    MultiReaderWindow reader;
    reader.show();
    QApplication::processEvents();
    for (int n = 1; n <= panes; ++n) {
        reader.onOpenPaneMenuItem(n);
        app::document::waitForFill(reader.pane(n));
        reader.tabContainer->setCurrentIndex(n - 1);  // each laid out and painted
        QApplication::processEvents();
    }
    std::printf("%ld %ld %ld\n", statusKilobytes("VmHWM:"), statusKilobytes("VmRSS:"),
                statusKilobytes("VmPeak:"));
    return 0;
}

void BM_PeakMemoryTenPanes(benchmark::State& state) {
    benchFile(40);
    Memory none, one, ten;
    for (auto _ : state) {
        none = measure(0);
        one = measure(1);
        ten = measure(10);
    }
    const double onePeak = one.peak - none.peak;
    const double tenPeak = ten.peak - none.peak;
    state.counters["one_pane_peak_MB"] = onePeak / 1024;
    state.counters["ten_panes_peak_MB"] = tenPeak / 1024;
    state.counters["peak_ratio"] = tenPeak / onePeak;
    const double oneHeld = one.resident - none.resident;
    const double tenHeld = ten.resident - none.resident;
    state.counters["one_pane_held_MB"] = oneHeld / 1024;
    state.counters["ten_panes_held_MB"] = tenHeld / 1024;
    state.counters["held_ratio"] = tenHeld / oneHeld;
    // The address space one pane took against what an open counts on for it.
    QFile file(benchFile(40));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const double estimate =
        app::document::textMemory(bytes.size(), app::document::countLines(bytes));
    state.counters["one_pane_address_space_MB"] = (one.addressSpace - none.addressSpace) / 1024.0;
    state.counters["one_pane_estimate_MB"] = estimate / (1 << 20);
}

}  // namespace

BENCHMARK(BM_OpenMainEditor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenReaderPane)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenMainEditor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenReaderPane)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PeakMemoryTenPanes)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    resources::initResources();
    installBenchPlatform();
    if (argc == 3 && qstrcmp(argv[1], "--panes") == 0) return runPanes(QByteArray(argv[2]).toInt());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
