#pragma once
// Memory set aside for texts on their way into an editor. A long text fills its
// editor slice by slice, so the system's own figure of what is left shows only
// what has arrived so far; what is set aside and has not arrived yet counts as
// taken when the next open is weighed. Usable from any thread.

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace app::document {

// What a shown text takes in address space, measured with some room to spare
// (bench_reader): per byte of its file and per line (a short line costs more
// than its bytes), and for the thread that decodes it (its stack and its own
// heap). Resident memory is about half.
constexpr qint64 kMemoryPerFileByte = 8;
constexpr qint64 kMemoryPerLine = 160;
constexpr qint64 kMemoryPerFill = qint64(72) << 20;
// A line too long to wrap is laid out whole and its shaping kept: per byte of
// such a line, this besides kMemoryPerFileByte (56 a byte in all). Measured
// (bench_documents, BM_OneLongLineMemory: one line laid out once and painted in
// an unwrapped editor following its long lines), address space per byte of the
// line at its peak, then held after:
//   'x'      1 MB 48.6, 44.6   5 MB 47.3, 43.7   20 MB 46.5, 43.3   60 MB 41.7, 38.6
//   Chinese  1 MB 24.6, 21.3   5 MB 25.5, 21.9   20 MB 24.5, 24.5   60 MB 22.4, 19.3
// (a Chinese character is two bytes). Resident memory is about the same; a bare
// editor peaks as high, then lets the shaping go.
constexpr qint64 kMemoryPerLongLineByte = 48;
// Kept free besides.
constexpr qint64 kMemoryReserve = qint64(64) << 20;

// What weighs in a text's bytes: its lines, split as the editor splits them (LF,
// CR LF or a lone CR), and the bytes of those longer than
// widgets::kLongestWrappedLine (without their line ends; a line is taken as
// long on its bytes, which may be up to twice its characters).
struct TextLines {
    qint64 lines = 1;
    qint64 longLineBytes = 0;
    bool endsInLongLine = false;  // the last line is long
};
TextLines weighLines(QByteArrayView bytes);
// A file of `fileBytes` weighed on its first `sampleBytes`: the sample's figures
// scaled to the file's size. A sample that ends inside a long line may be the
// start of one line as long as the file: its unseen rest counts as long-line
// bytes. A file no longer than its sample is the sample.
TextLines scaled(const TextLines& sample, qint64 sampleBytes, qint64 fileBytes);

// Every figure stops at the largest qint64, which no open is granted.
qint64 textMemory(qint64 fileBytes, const TextLines& lines);
qint64 textMemory(qint64 fileBytes, qint64 lines);
// Lines of GBK bytes, as weighLines counts them.
qint64 countLines(QByteArrayView bytes);

// One open's share, given back when the object goes or is released. One object
// is used by one thread at a time.
class MemoryReservation {
public:
    MemoryReservation() = default;
    // Sets aside `bytes`, of which `arrived` are in use already.
    MemoryReservation(qint64 bytes, qint64 arrived);
    ~MemoryReservation();
    MemoryReservation(MemoryReservation&& other) noexcept;
    MemoryReservation& operator=(MemoryReservation&& other) noexcept;
    MemoryReservation(const MemoryReservation&) = delete;
    MemoryReservation& operator=(const MemoryReservation&) = delete;

    // Of what was still to come when it was set aside, this part (0 to 1) has
    // arrived by now.
    void setArrived(double part);
    void release();

private:
    friend std::optional<MemoryReservation> reweighMemory(MemoryReservation, qint64, qint64);
    qint64 toCome_ = 0;
    qint64 pending_ = 0;  // not arrived yet
};

// Sets aside `bytes`, of which `arrived` are in use already, when the rest fits
// in what the system has left, less the reserve and less what texts on their
// way still need; nullopt when it does not fit.
std::optional<MemoryReservation> reserveMemory(qint64 bytes, qint64 arrived = 0);

// Turns a share set aside on an estimate into one of `bytes`, of which `arrived`
// are in use already, in one step: only what the new share needs beyond the old
// one's rest has to fit. nullopt, and the old share given back, when it does not.
std::optional<MemoryReservation> reweighMemory(MemoryReservation held, qint64 bytes,
                                               qint64 arrived);

// Bytes set aside that have not arrived yet.
qint64 memoryOnTheWay();

}  // namespace app::document
