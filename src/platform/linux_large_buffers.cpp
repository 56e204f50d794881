// glibc's mapping threshold, and pages given back with madvise.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "platform/large_buffers.h"

namespace platform {
namespace {

constexpr int kMappedWhileGrowing = 1 << 20;
// Where glibc's own moving thresholds end up once large buffers come and go;
// set by hand, they move no more.
constexpr int kMappedOtherwise = 32 << 20;
constexpr int kTrimmedAbove = 2 * kMappedOtherwise;
// Given back per call.
constexpr std::size_t kReleasePiece = std::size_t(8) << 20;

std::mutex& growingLock() {
    static std::mutex mutex;
    return mutex;
}
int growing = 0;

}  // namespace

GrowingBuffers::GrowingBuffers() {
    const std::lock_guard<std::mutex> lock(growingLock());
    if (growing++ > 0) return;
    ::mallopt(M_MMAP_THRESHOLD, kMappedWhileGrowing);
    ::mallopt(M_TRIM_THRESHOLD, kTrimmedAbove);
}

GrowingBuffers::~GrowingBuffers() {
    const std::lock_guard<std::mutex> lock(growingLock());
    if (--growing == 0) ::mallopt(M_MMAP_THRESHOLD, kMappedOtherwise);
}

void releaseGradually(QByteArray& bytes) {
    if (bytes.isDetached() && std::size_t(bytes.size()) > 2 * kReleasePiece) {
        // Whole pages inside the bytes only: what lies around them is the heap's.
        const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
        const std::uintptr_t from = (start + page - 1) / page * page;
        const std::uintptr_t to = (start + std::uintptr_t(bytes.size())) / page * page;
        for (std::uintptr_t at = from; at < to; at += kReleasePiece)
            ::madvise(reinterpret_cast<void*>(at), std::min<std::uintptr_t>(kReleasePiece, to - at),
                      MADV_DONTNEED);
    }
    bytes = QByteArray();
}

}  // namespace platform
