#pragma once

#include "fooddb/FoodFinder.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

// One keystroke of the type-ahead over a store: the ranked matches of what is typed so far (the
// benchmark's argument picks the text), the index built once outside the loop; the slowest single
// keystroke is reported beside the mean.
inline void MeasureTypeAheadKeystroke(benchmark::State& state, RecordStore& store)
{
    static const char* const typed[] = {"a", "ch", "chicken br", "brocoli"};
    const QString text = QString::fromLatin1(typed[state.range(0)]);
    const FoodFinder finder(store);
    size_t found = 0;
    std::chrono::steady_clock::duration worst{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto matches = finder.Find(text, {});
        worst = std::max(worst, std::chrono::steady_clock::now() - start);
        found = matches.size();
        benchmark::DoNotOptimize(matches.data());
    }
    state.SetLabel(typed[state.range(0)]);
    state.counters["shown"] = static_cast<double>(found);
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}
