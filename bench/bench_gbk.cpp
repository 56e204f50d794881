// GBK decode and encode of a 40 MB document, against glibc's iconv doing the same
// work (GBK <-> UTF-16LE, the form a QString holds) in the same run.

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "formats/gbk.h"

namespace {

// The size every generated document reaches (41,943,040 bytes). The generator may run one byte
// past it, which is why the buffer reserves two extra bytes.
constexpr qsizetype kDocumentBytes = 40 * 1024 * 1024;

// Deterministic text: the given share of common hanzi (GB2312 level 1), the rest
// ASCII with a CR LF every 60 characters or so.
QByteArray makeDocument(int hanziPercent) {
    QByteArray out;
    out.reserve(kDocumentBytes + 2);
    // A xorshift32 generator with shifts 13, 17 and 5. It never yields zero from a nonzero state,
    // so the same seed always gives the same document.
    std::uint32_t state = 2009;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    static const char ascii[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJ 0123456789 ,.;:!?()-_=+ ";
    while (out.size() < kDocumentBytes) {
        const std::uint32_t r = next();
        // About one draw in 60 becomes a line break. Only the other draws reach the hanzi test, so
        // the hanzi share is a share of the non-break draws.
        if (r % 60 == 0) {
            out.append("\r\n");
        } else if (int(r % 100) < hanziPercent) {
            // Each field uses different bits of r: bits 8 and up pick the lead, bits 16 and up
            // pick the trail (0xA1 + 0..93 gives 0xA1..0xFE).
            out.append(char(0xB0 + (r >> 8) % 39));  // leads B0..D6
            out.append(char(0xA1 + (r >> 16) % 94));
        } else {
            // The minus one drops the string's terminating NUL from the choices.
            out.append(ascii[(r >> 8) % (sizeof ascii - 1)]);
        }
    }
    return out;
}

// Mixed Chinese text (70% hanzi), or mostly ASCII (5%) such as source code.
const QByteArray& document(int hanziPercent) {
    // Function statics are built on the first call, which comes before a benchmark's timed loop,
    // so generation is never timed. Any argument other than 70 selects the 5% document.
    static const QByteArray mixed = makeDocument(70);
    static const QByteArray ascii = makeDocument(5);
    return hanziPercent == 70 ? mixed : ascii;
}

const QString& documentText(int hanziPercent) {
    // The decode from formats::gbk is the reference that the iconv results must match, and the
    // input that the encoders work from.
    static const QString mixed = formats::gbk::decode(document(70));
    static const QString ascii = formats::gbk::decode(document(5));
    return hanziPercent == 70 ? mixed : ascii;
}

// Owns one iconv descriptor. Copying is deleted so that the descriptor is closed exactly once, and
// only if iconv_open succeeded (iconv_open returns (iconv_t)-1 on failure).
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Bytes written, or -1 on a conversion error.
    qsizetype convert(const char* in, qsizetype inSize, char* out, qsizetype outSize) {
        // A call with all null buffers resets the conversion state, so each run starts fresh.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        size_t srcLeft = size_t(inSize);
        char* dst = out;
        size_t dstLeft = size_t(outSize);
        // iconv returns (size_t)-1 on an invalid sequence or when the output is too small.
        // Otherwise the converted length is the distance dst has moved.
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) return -1;
        return dst - out;
    }

private:
    iconv_t cd_;
};

QString iconvDecode(Iconv& cd, const QByteArray& bytes) {
    // A GBK character is one or two bytes and becomes one UTF-16 unit, so one QChar per input byte
    // is enough. The result is then cut to written/2 units, or to empty on error.
    QString out(bytes.size(), Qt::Uninitialized);
    const qsizetype written = cd.convert(bytes.constData(), bytes.size(),
                                         reinterpret_cast<char*>(out.data()), out.size() * 2);
    out.truncate(written < 0 ? 0 : written / 2);
    return out;
}

QByteArray iconvEncode(Iconv& cd, const QString& text) {
    // Each UTF-16 unit becomes at most two GBK bytes. On error the result is empty, so the check
    // in BM_IconvEncode fails.
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    const qsizetype written = cd.convert(reinterpret_cast<const char*>(text.constData()),
                                         text.size() * 2, out.data(), out.size());
    out.truncate(written < 0 ? 0 : written);
    return out;
}

// Throughput in GBK bytes, for decoding and encoding alike.
void report(benchmark::State& state) {
    // For example, 10 iterations over the 40 MB document count about 419 MB, whichever direction
    // was timed.
    state.SetBytesProcessed(int64_t(state.iterations()) * document(state.range(0)).size());
}

void BM_GbkDecode(benchmark::State& state) {
    const QByteArray& bytes = document(state.range(0));
    for (auto _ : state) {
        QString text = formats::gbk::decode(bytes);
        benchmark::DoNotOptimize(text.data());
    }
    report(state);
}

void BM_IconvDecode(benchmark::State& state) {
    const QByteArray& bytes = document(state.range(0));
    Iconv cd("UTF-16LE", "GBK");
    // Checked once before timing. An iconv that fails to open or decodes differently skips the
    // run, so only equal work is compared.
    if (!cd.ok() || iconvDecode(cd, bytes) != documentText(state.range(0))) {
        state.SkipWithError("iconv GBK -> UTF-16LE disagrees");
        return;
    }
    for (auto _ : state) {
        QString text = iconvDecode(cd, bytes);
        benchmark::DoNotOptimize(text.data());
    }
    report(state);
}

void BM_GbkEncode(benchmark::State& state) {
    const QString& text = documentText(state.range(0));
    for (auto _ : state) {
        QByteArray bytes = formats::gbk::encode(text);
        benchmark::DoNotOptimize(bytes.data());
    }
    report(state);
}

void BM_IconvEncode(benchmark::State& state) {
    const QString& text = documentText(state.range(0));
    Iconv cd("GBK", "UTF-16LE");
    if (!cd.ok() || iconvEncode(cd, text) != document(state.range(0))) {
        state.SkipWithError("iconv UTF-16LE -> GBK disagrees");
        return;
    }
    for (auto _ : state) {
        QByteArray bytes = iconvEncode(cd, text);
        benchmark::DoNotOptimize(bytes.data());
    }
    report(state);
}

}  // namespace

// Each benchmark runs once per argument. The argument must be 70 or 5 to match a document in
// document().
BENCHMARK(BM_GbkDecode)->Arg(70)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconvDecode)->Arg(70)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GbkEncode)->Arg(70)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconvEncode)->Arg(70)->Arg(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
