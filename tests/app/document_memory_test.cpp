// The memory set aside for texts on their way into an editor, weighed against a
// fake system's figure of what is left.
#include "app/document_memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "app/document_text.h"
#include "support/fake_platform.h"
#include "support/mixed_document.h"

using namespace app::document;

namespace {

TEST(DocumentMemory, WhatHasNotArrivedCountsOnceUntilItIsGivenBack) {
    const qint64 before = memoryOnTheWay();
    const auto onTheWay = [before] { return memoryOnTheWay() - before; };
    {
        MemoryReservation first(1000, 200);
        EXPECT_EQ(onTheWay(), 800);
        first.setArrived(0.5);
        EXPECT_EQ(onTheWay(), 400);
        first.setArrived(0.25);  // what has arrived stays arrived
        EXPECT_EQ(onTheWay(), 400);

        MemoryReservation moved = std::move(first);
        first.release();  // holds nothing any more
        EXPECT_EQ(onTheWay(), 400);
        MemoryReservation second(300, 0);
        moved = std::move(second);  // the first share goes back
        EXPECT_EQ(onTheWay(), 300);
        moved.setArrived(1.0);
        EXPECT_EQ(onTheWay(), 0);
        MemoryReservation third(500, 0);
        EXPECT_EQ(onTheWay(), 500);
    }
    EXPECT_EQ(onTheWay(), 0);
}

TEST(DocumentMemory, OpensAreWeighedAgainstWhatIsLeftLessWhatIsOnTheWay) {
    fake::Platform fake;
    fake.system.memory = kMemoryReserve + memoryOnTheWay() + 1000;
    std::optional<MemoryReservation> first = reserveMemory(600);
    ASSERT_TRUE(first);
    EXPECT_FALSE(reserveMemory(600));  // 400 left
    // What has arrived shows in the system's figure already: only the rest counts.
    EXPECT_TRUE(reserveMemory(700, 300));
    first->setArrived(0.5);
    EXPECT_TRUE(reserveMemory(700));
    first.reset();
    EXPECT_TRUE(reserveMemory(1000));
    EXPECT_FALSE(reserveMemory(1001));
    fake.system.memory = kMemoryReserve / 2;  // less than the reserve
    EXPECT_FALSE(reserveMemory(0));
}

// A share set aside on an estimate, turned into the share the text needs: only
// what it needs beyond the estimate has to fit; when that does not, the estimate
// goes back too.
TEST(DocumentMemory, ReweighingAsksOnlyForWhatGoesBeyondTheShareHeld) {
    fake::Platform fake;
    const qint64 before = memoryOnTheWay();
    fake.system.memory = kMemoryReserve + before + 1000;
    struct Case {
        qint64 bytes, arrived;
        bool fits;
        qint64 onTheWay;  // after
    } const cases[] = {
        {900, 0, true, 900},     // 300 more, 400 left
        {1100, 300, true, 800},  // what has arrived is not asked for
        {500, 0, true, 500},     // less: fits even with nothing left
        {1001, 0, false, 0},     // 401 more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::optional<MemoryReservation> held = reserveMemory(600);
        ASSERT_TRUE(held);
        if (c.bytes == 500) fake.system.memory = kMemoryReserve + before + 600;
        std::optional<MemoryReservation> share =
            reweighMemory(std::move(*held), c.bytes, c.arrived);
        EXPECT_EQ(share.has_value(), c.fits);
        EXPECT_EQ(memoryOnTheWay() - before, c.onTheWay);
        fake.system.memory = kMemoryReserve + before + 1000;
    }
    EXPECT_EQ(memoryOnTheWay(), before);
}

// A system that takes its time to tell what is left, as reading /proc does.
class SlowSystem : public fake::System {
public:
    qint64 availableMemory() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return memory;
    }
};

// Opens weighed on several threads at once never count on the same room.
TEST(DocumentMemory, OpensWeighedAtOnceNeverShareTheSameRoom) {
    fake::Platform fake;
    SlowSystem slow;
    platform::Services services = platform::services();
    services.system = &slow;
    platform::install(services);
    constexpr int kFits = 3;
    constexpr int kThreads = 8;
    slow.memory = kMemoryReserve + memoryOnTheWay() + kFits * 1000;
    std::atomic<bool> go{false};
    std::vector<std::vector<MemoryReservation>> shares(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < 2; ++i)
                if (std::optional<MemoryReservation> share = reserveMemory(1000))
                    shares[t].push_back(std::move(*share));
        });
    go = true;
    for (std::thread& thread : threads) thread.join();
    std::size_t granted = 0;
    for (const auto& held : shares) granted += held.size();
    EXPECT_EQ(granted, std::size_t(kFits));
}

TEST(DocumentMemory, LinesAreCountedAsTheEditorSplitsThem) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const QByteArray bytes = testing_support::mixedDocumentBytes(seed * 97, seed);
        EXPECT_EQ(countLines(bytes), splitLines(bytes).ends.size() + 1) << seed;
    }
}

}  // namespace
