// The memory set aside for texts on their way into an editor, weighed against a
// fake system's figure of what is left.
#include "app/document_memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>
#include <vector>

#include "app/document_text.h"
#include "support/fake_platform.h"
#include "support/mixed_document.h"
#include "widgets/edit_box_modes.h"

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

constexpr qint64 kBound = widgets::kLongestWrappedLine;
constexpr qint64 kMost = std::numeric_limits<qint64>::max();

QByteArray xs(qint64 n) {
    return QByteArray(n, 'x');
}

// A line is long on its own bytes, its line end left out.
TEST(DocumentMemory, LongLinesAreWeighedByTheirBytes) {
    struct Case {
        const char* what;
        QByteArray bytes;
        TextLines weighed;
    } const cases[] = {
        {"empty", "", {1, 0, false}},
        {"each kind of end", "a\nb\r\nc\rd", {4, 0, false}},
        {"lone CR before CR LF", "\r\r\n\n\r", {5, 0, false}},
        {"at the bound", xs(kBound), {1, 0, false}},
        {"one byte over", xs(kBound + 1), {1, kBound + 1, true}},
        {"at the bound before CR LF", xs(kBound) + "\r\n" + xs(kBound) + "\r", {3, 0, false}},
        {"long first", xs(kBound + 1) + "\r\nab", {2, kBound + 1, false}},
        {"long between", "ab\n" + xs(kBound + 5) + "\rcd", {3, kBound + 5, false}},
        {"long last", "ab\r\n" + xs(kBound + 1), {2, kBound + 1, true}},
        {"long last, then its end", xs(kBound + 1) + "\n", {2, kBound + 1, false}},
        {"two long", xs(kBound + 1) + "\n\n" + xs(2 * kBound), {3, 3 * kBound + 1, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLines weighed = weighLines(c.bytes);
        EXPECT_EQ(weighed.lines, c.weighed.lines);
        EXPECT_EQ(weighed.longLineBytes, c.weighed.longLineBytes);
        EXPECT_EQ(weighed.endsInLongLine, c.weighed.endsInLongLine);
        EXPECT_EQ(countLines(c.bytes), c.weighed.lines);
    }
}

// Short lines, then one long line to the end of the file: weighed on a sample of
// its start, as an open weighs a file before reading it.
TEST(DocumentMemory, ASampleIsScaledToItsFile) {
    QByteArray shortLines;
    while (shortLines.size() < 100 * 1024) shortLines += "short line\r\n";
    const QByteArray file = shortLines + xs(1 << 20);
    const TextLines whole = weighLines(file);
    struct Case {
        const char* what;
        qint64 sampleBytes;
        TextLines estimate;
    } const cases[] = {
        // Ends inside the long line: the rest of the file is taken as that line.
        {"ends in the long line", 256 * 1024, whole},
        // Ends after 1000 short lines (and before the empty one after them): they
        // are taken to go on to the end.
        {"ends in short lines", 12 * 1000, {1001 * file.size() / (12 * 1000), 0, false}},
        {"the whole file", file.size(), whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLines estimate =
            scaled(weighLines(file.left(c.sampleBytes)), c.sampleBytes, file.size());
        EXPECT_EQ(estimate.lines, c.estimate.lines);
        EXPECT_EQ(estimate.longLineBytes, c.estimate.longLineBytes);
        EXPECT_EQ(estimate.endsInLongLine, c.estimate.endsInLongLine);
    }
    // Long lines seen in the middle of a sample are as many in each part of the file.
    const TextLines sample{3, 3 * kBound, false};
    const TextLines tenfold = scaled(sample, 4 * kBound, 40 * kBound);
    EXPECT_EQ(tenfold.lines, 30);
    EXPECT_EQ(tenfold.longLineBytes, 30 * kBound);
    EXPECT_FALSE(tenfold.endsInLongLine);
}

// The cost of a text grows with its long lines: a line of n bytes is weighed as
// its n bytes and its one line, and as n bytes of a long line besides.
TEST(DocumentMemory, ALongLineWeighsMoreThanItsBytes) {
    const qint64 n = kBound + 1;
    EXPECT_EQ(textMemory(n, weighLines(xs(n))) - textMemory(n, 1), n * kMemoryPerLongLineByte);
    EXPECT_EQ(textMemory(n, weighLines(xs(n - 1) + "\n")), textMemory(n, 2));
}

// Figures past the largest qint64 stop there, and no open is granted that much.
TEST(DocumentMemory, FiguresTooLargeToCountAreRefused) {
    fake::Platform fake;
    fake.system.memory = kMost;
    const qint64 before = memoryOnTheWay();
    // A sparse file of 64 TiB whose first 256 KB are line breaks.
    constexpr qint64 kSample = 256 * 1024;
    const TextLines sample = weighLines(QByteArray(kSample, '\n'));
    ASSERT_EQ(sample.lines, 262145);
    const qint64 huge = qint64(64) << 40;
    const TextLines lines = scaled(sample, kSample, huge);
    EXPECT_EQ(lines.lines, kMost);
    EXPECT_EQ(textMemory(huge, lines), kMost);
    EXPECT_EQ(textMemory(huge, 262145), kMemoryPerFill + huge * 8 + 262145 * kMemoryPerLine);
    EXPECT_EQ(textMemory(kMost, 1), kMost);
    EXPECT_EQ(textMemory(0, TextLines{1, kMost / 2, true}), kMost);
    EXPECT_FALSE(reserveMemory(textMemory(huge, lines)));
    std::optional<MemoryReservation> held = reserveMemory(1000);
    ASSERT_TRUE(held);
    EXPECT_FALSE(reweighMemory(std::move(*held), kMost, 1000));
    EXPECT_EQ(memoryOnTheWay(), before);

    // Shares that add up past the largest qint64 count as that much while held,
    // and go back whole.
    {
        MemoryReservation first(kMost, 0);
        MemoryReservation second(kMost, 0);
        EXPECT_EQ(memoryOnTheWay(), kMost);
        EXPECT_FALSE(reserveMemory(0));
        second.setArrived(0.5);
        first.setArrived(0.0);
        EXPECT_EQ(memoryOnTheWay(), kMost);
        first.setArrived(0.5);
        EXPECT_LT(memoryOnTheWay(), kMost);
    }
    EXPECT_EQ(memoryOnTheWay(), before);
}

}  // namespace
