// The memory the program can still take: under an address-space limit, what the
// limit leaves above the process's own use comes first.
#include <gtest/gtest.h>

#include "platform/linux_platform.h"
#include "support/write_limits.h"

namespace {

TEST(AvailableMemory, UnderAnAddressSpaceLimitIsWhatTheLimitLeaves) {
    constexpr qint64 kHeadroom = qint64(200) << 20;
    // In a child, so that the limit binds no other test.
    const int result = testing_support::runInChild([] {
        platform::LinuxSystem system;
        if (system.availableMemory() <= kHeadroom) return 1;  // a machine with room
        const qint64 used = testing_support::addressSpace();
        if (used <= 0 || !testing_support::limitAddressSpace(0, used + kHeadroom)) return 2;
        const qint64 left = system.availableMemory();
        return left <= kHeadroom && left > kHeadroom - (qint64(16) << 20) ? 0 : 3;
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
