// toLunarDate and festivalNameForDate over every day of 1902-2047.
#include <benchmark/benchmark.h>

#include <QDate>

#include "calendar/festival_table.h"
#include "formats/lunar_calendar.h"

namespace {

const QDate kFirst(formats::lunar::kFirstYear, 1, 1);
const QDate kLast(formats::lunar::kLastYear, 12, 31);

void BM_ToLunarDateEveryDay(benchmark::State& state) {
    // Julian day numbers let the loop step with a plain integer. The festival benchmark steps with
    // QDate::addDays instead.
    const qint64 first = kFirst.toJulianDay();
    const qint64 last = kLast.toJulianDay();
    for (auto _ : state) {
        for (qint64 jd = first; jd <= last; ++jd)
            benchmark::DoNotOptimize(formats::lunar::toLunarDate(QDate::fromJulianDay(jd)));
    }
    // last - first + 1 counts both end days, so every day of the range is counted.
    state.SetItemsProcessed(state.iterations() * (last - first + 1));
}
BENCHMARK(BM_ToLunarDateEveryDay)->Unit(benchmark::kMillisecond);

void BM_FestivalNameEveryDay(benchmark::State& state) {
    for (auto _ : state) {
        for (QDate d = kFirst; d <= kLast; d = d.addDays(1))
            benchmark::DoNotOptimize(
                calendar::festivalNameForDate(formats::dateCodeOf(d.year(), d.month(), d.day())));
    }
    // daysTo leaves out the last day, so the iterations are added once more: iterations × (days +
    // 1).
    state.SetItemsProcessed(state.iterations() * kFirst.daysTo(kLast) + state.iterations());
}
BENCHMARK(BM_FestivalNameEveryDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
