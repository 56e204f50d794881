// Large buffers given back: a buffer still shared keeps its bytes.
#include "platform/large_buffers.h"

#include <gtest/gtest.h>

namespace {

// The large sizes are 40 MiB, and 24 MiB plus one byte, which is 25165825 bytes and so one past a
// multiple of 4096.
TEST(LargeBuffers, ReleasingEmptiesTheBytesAndLeavesAnyCopyWhole) {
    struct Case {
        const char* name;
        qsizetype size;
        bool shared;
    } const cases[] = {
        {"small", 4096, false},
        {"large", qsizetype(40) << 20, false},
        {"large and shared", qsizetype(40) << 20, true},
        {"large, one byte off a page", (qsizetype(24) << 20) + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes(c.size, 'x');
        QByteArray copy;
        // The copy shares the bytes, so releasing the original must leave the copy whole.
        if (c.shared) copy = bytes;
        {
            // releaseGradually is called while a GrowingBuffers object exists, and the block ends
            // it before anything is checked.
            const platform::GrowingBuffers growing;
            platform::releaseGradually(bytes);
        }
        EXPECT_TRUE(bytes.isEmpty());
        if (c.shared) {
            ASSERT_EQ(copy.size(), c.size);
            // Every byte of the shared copy must still be 'x'.
            EXPECT_EQ(copy.count('x'), c.size);
        }
    }
}

}  // namespace
