// The line-end model at length: thousands of generated files, each with a long
// random edit script through a real editor, checked against the byte-level model
// after every step. Figures: files per second; mismatches must stay 0 (each one
// is printed with its seed, for TAVELUN_LINE_END_SEED in the tests).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>

#include "support/line_end_model.h"

namespace {

void BM_LineEndModel(benchmark::State& state) {
    QPlainTextEdit editor;
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.resize(400, 300);
    editor.show();
    const int steps = int(state.range(0));
    // Seeds past the ones the tests run.
    quint32 seed = 100000 * quint32(steps);
    int mismatches = 0;
    for (auto _ : state) {
        const line_end_model::Run run = line_end_model::run(seed, steps, &editor);
        if (!run.failure.isEmpty()) {
            ++mismatches;
            std::fprintf(stderr, "%s\n\n", qPrintable(line_end_model::describe(seed, run)));
        }
        ++seed;
    }
    state.counters["files"] = double(state.iterations());
    state.counters["mismatches"] = mismatches;
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_LineEndModel)->Arg(40)->Iterations(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineEndModel)->Arg(300)->Iterations(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
