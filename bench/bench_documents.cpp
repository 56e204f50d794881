// Opening and saving large GBK documents, and one keystroke in a 40 MB document,
// each next to a bare baseline: Qt's own GBK decoder and setPlainText.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <cstdio>

#include "app/document_text.h"
#include "app/main_window.h"
#include "bench_files.h"
#include "platform/gbk.h"
#include "platform/linux_platform.h"

namespace {

using bench::benchFile;
using bench::statusKilobytes;

QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void openBaseline(QPlainTextEdit& editor, const QString& path) {
    QStringDecoder decoder("GBK");
    editor.setPlainText(decoder.decode(readAll(path)));
    QApplication::processEvents();
}

void openOurs(QPlainTextEdit& editor, const QString& path) {
    document::setBytes(&editor, platform::LinuxFiles().readFile(path).value_or(QByteArray()));
    QApplication::processEvents();
}

void runOpen(benchmark::State& state, void (*open)(QPlainTextEdit&, const QString&)) {
    const QString path = benchFile(state.range(0), state.range(1));
    for (auto _ : state) {
        QPlainTextEdit editor;
        editor.resize(780, 584);
        editor.show();
        open(editor, path);
        state.PauseTiming();
        editor.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void BM_OpenBaseline(benchmark::State& state) {
    runOpen(state, openBaseline);
}
void BM_Open(benchmark::State& state) {
    runOpen(state, openOurs);
}

void runSave(benchmark::State& state, bool ours) {
    const QString path = benchFile(state.range(0), state.range(1));
    const QString out = path + QStringLiteral(".saved");
    QPlainTextEdit editor;
    openOurs(editor, path);
    for (auto _ : state) {
        if (ours) {
            platform::LinuxFiles().writeFile(out, document::bytes(&editor));
        } else {
            QStringEncoder encoder("GBK");
            QFile f(out);
            f.open(QIODevice::WriteOnly);
            f.write(encoder.encode(editor.toPlainText()));
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    QFile::remove(out);
}

void BM_SaveBaseline(benchmark::State& state) {
    runSave(state, false);
}
void BM_Save(benchmark::State& state) {
    runSave(state, true);
}

// A key typed in the middle of a 40 MB document: a bare editor, and the main
// window's editor with its content-changed handler.
void runKeystroke(benchmark::State& state, QPlainTextEdit* editor, bool lf = false,
                  Qt::Key key = Qt::Key_A) {
    openOurs(*editor, benchFile(40, lf));
    editor->show();
    editor->setFocus();
    QTextCursor cursor(editor->document());
    cursor.setPosition(editor->document()->characterCount() / 2);
    editor->setTextCursor(cursor);
    for (auto _ : state) QTest::keyClick(editor, key);
}

void BM_KeystrokeBare(benchmark::State& state) {
    MainWindow window;
    QObject::disconnect(window.documentEditor, &QPlainTextEdit::textChanged, &window, nullptr);
    window.show();
    runKeystroke(state, window.documentEditor);
}

void BM_Keystroke(benchmark::State& state) {
    MainWindow window;
    window.show();
    runKeystroke(state, window.documentEditor);
}

// Return in a 40 MB document of LF lines: the new break is set apart as CR LF.
void BM_ReturnKeyInLfDocument(benchmark::State& state) {
    MainWindow window;
    window.show();
    runKeystroke(state, window.documentEditor, true, Qt::Key_Return);
}

// The content-changed handler alone, on a 40 MB document (scroll bars not yet set).
void BM_ContentChangedHandler(benchmark::State& state) {
    MainWindow window;
    openOurs(*window.documentEditor, benchFile(40));
    for (auto _ : state) {
        state.PauseTiming();
        window.documentEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        state.ResumeTiming();
        window.onEditorContentChanged();
    }
}

// Peak memory of opening the 40 MB file, each way in a fresh process, which
// reports its own high-water mark.
long peakKilobytes(const char* mode) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--open-once"), QString::fromLatin1(mode)});
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toLong();
}

void BM_PeakMemory40MB(benchmark::State& state) {
    benchFile(40);
    long baseline = 0, ours = 0;
    for (auto _ : state) {
        baseline = peakKilobytes("baseline");
        ours = peakKilobytes("ours");
    }
    state.counters["baseline_MB"] = double(baseline) / 1024;
    state.counters["ours_MB"] = double(ours) / 1024;
    state.counters["ratio"] = double(ours) / double(baseline);
}

}  // namespace

// Arguments: megabytes, LF lines (1) or CR LF lines (0).
#define SIZES ->Args({4, 0})->Args({40, 0})->Args({40, 1})
BENCHMARK(BM_OpenBaseline) SIZES->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open) SIZES->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveBaseline) SIZES->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save) SIZES->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeystrokeBare)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_ReturnKeyInLfDocument)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_ContentChangedHandler)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_PeakMemory40MB)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installLinuxPlatform();
    if (argc == 3 && qstrcmp(argv[1], "--open-once") == 0) {
        QPlainTextEdit editor;
        editor.resize(780, 584);
        editor.show();
        (qstrcmp(argv[2], "ours") == 0 ? openOurs : openBaseline)(editor, benchFile(40));
        std::printf("%ld\n", statusKilobytes("VmHWM:"));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
