#include "app/document_memory.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "platform/platform.h"

namespace app::document {
namespace {

std::atomic<qint64> onTheWay{0};

// Weighing an open and setting its share aside is one step, so two opens weighed
// at once cannot both count on the same free memory.
std::mutex& weighing() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

qint64 textMemory(qint64 fileBytes, qint64 lines) {
    return kMemoryPerFill + fileBytes * kMemoryPerFileByte + lines * kMemoryPerLine;
}

qint64 countLines(QByteArrayView bytes) {
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qint64 ends = 0;
    for (qsizetype i = 0; i < n; ++i)
        ends += p[i] == '\n' || (p[i] == '\r' && (i + 1 == n || p[i + 1] != '\n'));
    return ends + 1;
}

MemoryReservation::MemoryReservation(qint64 bytes, qint64 arrived)
    : toCome_(std::max<qint64>(bytes - arrived, 0)), pending_(toCome_) {
    onTheWay += pending_;
}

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
    const qint64 pending =
        std::min(pending_, qint64(double(toCome_) * (1 - std::clamp(part, 0.0, 1.0))));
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
    return platform::sys().availableMemory() - kMemoryReserve - onTheWay;
}
}  // namespace

std::optional<MemoryReservation> reserveMemory(qint64 bytes, qint64 arrived) {
    const std::lock_guard<std::mutex> lock(weighing());
    if (bytes - arrived > freeMemory()) return std::nullopt;
    return MemoryReservation(bytes, arrived);
}

std::optional<MemoryReservation> reweighMemory(MemoryReservation held, qint64 bytes,
                                               qint64 arrived) {
    const std::lock_guard<std::mutex> lock(weighing());
    const qint64 more = std::max<qint64>(bytes - arrived, 0) - held.pending_;
    if (more > 0 && more > freeMemory()) return std::nullopt;
    held.release();
    return MemoryReservation(bytes, arrived);
}

qint64 memoryOnTheWay() {
    return onTheWay;
}

}  // namespace app::document
