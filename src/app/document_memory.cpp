#include "app/document_memory.h"

#include <QtNumeric>
#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <utility>

#include "platform/platform.h"
#include "widgets/edit_box_modes.h"

namespace app::document {
namespace {

constexpr qint64 kMost = std::numeric_limits<qint64>::max();

// Sums, products and differences of figures of memory, stopping at the largest
// and smallest qint64 instead of wrapping.
qint64 plus(qint64 a, qint64 b) {
    qint64 sum;
    return qAddOverflow(a, b, &sum) ? (b > 0 ? kMost : std::numeric_limits<qint64>::min()) : sum;
}
qint64 minus(qint64 a, qint64 b) {
    qint64 difference;
    return qSubOverflow(a, b, &difference) ? (b < 0 ? kMost : std::numeric_limits<qint64>::min())
                                           : difference;
}
// Of figures not below zero.
qint64 times(qint64 a, qint64 b) {
    qint64 product;
    return qMulOverflow(a, b, &product) ? kMost : product;
}
// value * by / of, for `of` above zero; a product past the largest qint64 gives
// the largest (a file that big is far beyond any memory anyway).
qint64 scale(qint64 value, qint64 by, qint64 of) {
    const qint64 product = times(value, by);
    return product == kMost ? kMost : product / of;
}

std::atomic<qint64> onTheWay{0};

// Adds to what is on its way as much of `bytes` as fits below the largest
// qint64; returns what it added.
qint64 addOnTheWay(qint64 bytes) {
    qint64 now = onTheWay;
    qint64 added = 0;
    do added = std::min(bytes, kMost - now);
    while (!onTheWay.compare_exchange_weak(now, now + added));
    return added;
}

// Weighing an open and setting its share aside is one step, so two opens weighed
// at once cannot both count on the same free memory.
std::mutex& weighing() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

TextLines weighLines(QByteArrayView bytes) {
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    TextLines weighed;
    qsizetype start = 0;  // of the line being read
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != '\n' && p[i] != '\r') continue;
        const qsizetype lineBytes = i - start;
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;  // one end
        if (lineBytes > widgets::kLongestWrappedLine) weighed.longLineBytes += lineBytes;
        ++weighed.lines;
        start = i + 1;
    }
    weighed.endsInLongLine = n - start > widgets::kLongestWrappedLine;
    if (weighed.endsInLongLine) weighed.longLineBytes += n - start;
    return weighed;
}

TextLines scaled(const TextLines& sample, qint64 sampleBytes, qint64 fileBytes) {
    if (fileBytes <= sampleBytes || sampleBytes <= 0) return sample;
    if (sample.endsInLongLine)
        return {sample.lines, plus(sample.longLineBytes, fileBytes - sampleBytes), true};
    return {scale(sample.lines, fileBytes, sampleBytes),
            scale(sample.longLineBytes, fileBytes, sampleBytes), false};
}

qint64 textMemory(qint64 fileBytes, const TextLines& lines) {
    return plus(plus(kMemoryPerFill, times(fileBytes, kMemoryPerFileByte)),
                plus(times(lines.lines, kMemoryPerLine),
                     times(lines.longLineBytes, kMemoryPerLongLineByte)));
}

qint64 textMemory(qint64 fileBytes, qint64 lines) {
    return textMemory(fileBytes, TextLines{lines, 0, false});
}

qint64 countLines(QByteArrayView bytes) {
    return weighLines(bytes).lines;
}

MemoryReservation::MemoryReservation(qint64 bytes, qint64 arrived)
    : toCome_(std::max<qint64>(minus(bytes, arrived), 0)), pending_(addOnTheWay(toCome_)) {}

MemoryReservation::~MemoryReservation() {
    release();
}

MemoryReservation::MemoryReservation(MemoryReservation&& other) noexcept
    : toCome_(std::exchange(other.toCome_, 0)), pending_(std::exchange(other.pending_, 0)) {}

MemoryReservation& MemoryReservation::operator=(MemoryReservation&& other) noexcept {
    if (this != &other) {
        release();
        toCome_ = std::exchange(other.toCome_, 0);
        pending_ = std::exchange(other.pending_, 0);
    }
    return *this;
}

void MemoryReservation::setArrived(double part) {
    // Compared as a double first: the largest qint64 does not convert back.
    const double left = double(toCome_) * (1 - std::clamp(part, 0.0, 1.0));
    const qint64 pending = left < double(pending_) ? qint64(left) : pending_;
    onTheWay -= pending_ - pending;
    pending_ = pending;
}

void MemoryReservation::release() {
    onTheWay -= pending_;
    toCome_ = pending_ = 0;
}

namespace {
// Called with the weighing lock held: room beyond the reserve and what is on its way.
qint64 freeMemory() {
    return minus(minus(platform::sys().availableMemory(), kMemoryReserve), onTheWay);
}
}  // namespace

std::optional<MemoryReservation> reserveMemory(qint64 bytes, qint64 arrived) {
    const std::lock_guard<std::mutex> lock(weighing());
    if (minus(bytes, arrived) > freeMemory()) return std::nullopt;
    return MemoryReservation(bytes, arrived);
}

std::optional<MemoryReservation> reweighMemory(MemoryReservation held, qint64 bytes,
                                               qint64 arrived) {
    const std::lock_guard<std::mutex> lock(weighing());
    const qint64 more = std::max<qint64>(minus(bytes, arrived), 0) - held.pending_;
    if (more > 0 && more > freeMemory()) return std::nullopt;
    held.release();
    return MemoryReservation(bytes, arrived);
}

qint64 memoryOnTheWay() {
    return onTheWay;
}

}  // namespace app::document
