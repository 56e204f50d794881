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
// Kept free besides.
constexpr qint64 kMemoryReserve = qint64(64) << 20;

qint64 textMemory(qint64 fileBytes, qint64 lines);
// Lines of GBK bytes, as the editor splits them (LF, CR LF or a lone CR).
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
