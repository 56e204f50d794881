// Simplified <-> Traditional conversion of a 4 MB document, against OpenCC's own
// command-line converter on the same text in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "editing/chinese_conversion.h"
#include "formats/gbk.h"

namespace {

// The size is counted in GBK bytes, not in QString characters.
constexpr qsizetype kDocumentBytes = 4 * 1024 * 1024;  // GBK

// Built once. Each line starts with its own number, and the loop stops at the first line that
// brings the total to at least 4 MiB, so the document ends slightly over.
const QString& simplifiedDocument() {
    static const QString text = [] {
        const QString paragraph = QStringLiteral(
            "这是一个用于测试简体和繁体转换速度的文档。头发、发展、理发店和发现，"
            "里面有汉字、标点符号以及 ASCII text 123，还有后来、干燥、干部和面条。"
            "计算机软件开发人员在网络上发表了许多关于编辑器的文章，说明了这个程序的用法。");
        QString out;
        qsizetype bytes = 0;
        for (int line = 0; bytes < kDocumentBytes; ++line) {
            const QString next = QStringLiteral("%1 ").arg(line) + paragraph + u'\n';
            bytes += formats::gbk::byteLength(next);
            out += next;
        }
        return out;
    }();
    return text;
}

// Made by the library's own conversion of the simplified document, so BM_ToSimplified converts
// back what BM_ToTraditional produces.
const QString& traditionalDocument() {
    static const QString text = editing::toTraditionalChinese(simplifiedDocument());
    return text;
}

// Throughput is the iteration count times the document's GBK length, and document_MB gives that
// length in MiB.
void report(benchmark::State& state, const QString& text) {
    state.SetBytesProcessed(qint64(state.iterations()) * formats::gbk::byteLength(text));
    state.counters["document_MB"] = double(formats::gbk::byteLength(text)) / (1024 * 1024);
}

void BM_ToTraditional(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(editing::toTraditionalChinese(simplifiedDocument()));
    report(state, simplifiedDocument());
}

void BM_ToSimplified(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(editing::toSimplifiedChinese(traditionalDocument()));
    report(state, traditionalDocument());
}

// The library in one piece on one thread, for comparison.
void BM_ToTraditionalOnePiece(benchmark::State& state) {
    // The same text as BM_ToTraditional, with its full length as convertChinese's third argument.
    const QString& text = simplifiedDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            editing::convertChinese(text, editing::ChineseScript::Traditional, text.size()));
    report(state, text);
}

// The input is written once as UTF-8, outside the loop. Each iteration starts an opencc process,
// so the timing includes process start-up and the file reading and writing.
void runCommandLine(benchmark::State& state, const QString& text, const char* config) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    QFile file(in);
    // The checks run in order, so the file is opened only in a valid directory.
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    file.close();
    const QStringList arguments{QStringLiteral("-c"), QString::fromLatin1(config),
                                QStringLiteral("-i"), in,
                                QStringLiteral("-o"), out};
    for (auto _ : state) {
        // Any nonzero result, whether a failed conversion, a crash or an opencc that cannot be
        // started, ends the benchmark with an error and no figures.
        if (QProcess::execute(QStringLiteral("opencc"), arguments) != 0) {
            state.SkipWithError("opencc failed");
            return;
        }
    }
    report(state, text);
}

void BM_OpenccCommandLineToTraditional(benchmark::State& state) {
    runCommandLine(state, simplifiedDocument(), "s2t.json");
}

void BM_OpenccCommandLineToSimplified(benchmark::State& state) {
    runCommandLine(state, traditionalDocument(), "t2s.json");
}

// Real time, because the command-line runs spend their time in a child process and would show
// almost no CPU time in this one.
BENCHMARK(BM_ToTraditional)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToSimplified)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToTraditionalOnePiece)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenccCommandLineToTraditional)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenccCommandLineToSimplified)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Both documents are built before anything is timed.
    traditionalDocument();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
