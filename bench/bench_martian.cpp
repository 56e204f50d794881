// Martian script conversion of a 40 MB document in both directions, next to a plain
// copy of the same bytes (the least any conversion into a new text can cost).
#include <benchmark/benchmark.h>

#include <random>

#include "editing/martian_script.h"
#include "formats/gbk.h"

namespace {

constexpr qsizetype kDocumentBytes = 40 * 1024 * 1024;

// Lines of Chinese from the table (so most characters have a Martian form), full-width
// punctuation, ASCII words and numbers, CR LF line ends.
QByteArray makeMixedDocument() {
    const QByteArrayView hanzi = editing::simplifiedCharTable();
    const QByteArray punctuation = formats::gbk::encode(u"，。、：；！？“”（）");
    const char* const words[] = {"Hello", "Tavelun", "GBK", "2024", "x = 42;", "OK", "ABC123"};
    std::mt19937 random(20240101);
    QByteArray text;
    text.reserve(kDocumentBytes + 256);
    while (text.size() < kDocumentBytes) {
        const int tokens = 10 + int(random() % 40);
        for (int t = 0; t < tokens; ++t) {
            const unsigned kind = random() % 10;
            if (kind < 7) {
                text.append(hanzi.sliced(2 * (random() % kMartianTableEntries), 2));
            } else if (kind < 8) {
                text.append(punctuation.sliced(2 * (random() % (punctuation.size() / 2)), 2));
            } else {
                text.append(' ').append(words[random() % std::size(words)]).append(' ');
            }
        }
        text.append("\r\n");
    }
    text.truncate(kDocumentBytes);
    return text;
}

const QByteArray& simplifiedDocument() {
    static const QByteArray text = makeMixedDocument();
    return text;
}

const QByteArray& martianDocument() {
    static const QByteArray text = editing::convertMartianScript(simplifiedDocument(), true);
    return text;
}

void finish(benchmark::State& state, qsizetype bytes) {
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_PlainCopy(benchmark::State& state) {
    const QByteArray& text = simplifiedDocument();
    for (auto _ : state) {
        QByteArray copy(text.constData(), text.size());
        benchmark::DoNotOptimize(copy.data());
    }
    finish(state, text.size());
}

void BM_Convert(benchmark::State& state, bool toMartian) {
    const QByteArray& text = toMartian ? simplifiedDocument() : martianDocument();
    for (auto _ : state) {
        QByteArray out = editing::convertMartianScript(text, toMartian);
        benchmark::DoNotOptimize(out.data());
    }
    finish(state, text.size());
}

// Editor text in and out: GBK encoding and decoding around the conversion.
void BM_EditorTextToMartian(benchmark::State& state) {
    const QString text = formats::gbk::decode(simplifiedDocument());
    for (auto _ : state) {
        QString out = editing::convertMartianText(text, true);
        benchmark::DoNotOptimize(out.data());
    }
    finish(state, simplifiedDocument().size());
}

}  // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, ToMartian, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, ToSimplified, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorTextToMartian)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
