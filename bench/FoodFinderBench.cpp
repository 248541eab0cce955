// The type-ahead's index and one keystroke over a large nutrient database: the default one and
// variants of its foods, 100,000 foods in all, mean and worst.
#include "BenchHomes.h"
#include "TypeAheadKeystroke.h"
#include "fooddb/FoodFinder.h"
#include "storage/CFoodTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr size_t kFoods = 100000;

struct LargeDatabase : Home
{
    LargeDatabase()
    {
        NutrientImport(*store, nullptr, nullptr).ImportDefaultDatabase(folders);
        std::vector<FoodRecord> originals;
        CFoodTable foods(*store);
        foods.ForEachRecord([&originals](const FoodRecord& r) {
            originals.push_back(r);
            return true;
        });
        // Variants as a large database names them: a manner, a brand in capitals or both.
        static const char* const manners[] = {"homestyle", "organic",     "reduced fat", "low sodium",
                                              "with salt", "family size", "frozen",      "ready to eat",
                                              "light",     "original",    "unsweetened", "extra large"};
        static const char* const syllables[] = {"NO", "RA", "VIK", "TEL", "MAR",
                                                "SU", "KO", "BEN", "LI",  "DOR"};
        RecordStore::Batch batch(*store);
        for (size_t n = originals.size(), k = 0; n < kFoods; ++n, ++k) {
            FoodRecord food = originals[k % originals.size()];
            const size_t v = k / originals.size();
            const QString brand = QLatin1String(syllables[k % 10]) + QLatin1String(syllables[(k / 10) % 10]) +
                                  QLatin1String(syllables[(k / 100) % 10]);
            food.name += QLatin1String(", ") + QLatin1String(manners[v % std::size(manners)]);
            if (v % 2 == 1)
                food.name += QLatin1String(", ") + brand;
            food.id = foods.NewRecord(0);
            foods.Buffer() = food;
            foods.Save();
        }
        static_cast<void>(batch.Commit());
    }
};

LargeDatabase& Large()
{
    static LargeDatabase database;
    return database;
}

size_t FoodCount(RecordStore& store)
{
    size_t count = 0;
    CFoodTable(store).ForEachRecord([&count](const FoodRecord&) {
        ++count;
        return true;
    });
    return count;
}

// One keystroke of the type-ahead over 100,000 foods; the index is built once, outside the loop.
void BM_TypeAheadKeystrokeLarge(benchmark::State& state)
{
    LargeDatabase& db = Large();
    MeasureTypeAheadKeystroke(state, *db.store);
    state.counters["foods"] = static_cast<double>(FoodCount(*db.store));
}
BENCHMARK(BM_TypeAheadKeystrokeLarge)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Building the index of 100,000 foods, as the food chooser does when it opens.
void BM_TypeAheadIndexLarge(benchmark::State& state)
{
    LargeDatabase& db = Large();
    std::chrono::steady_clock::duration worst{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const FoodFinder finder(*db.store);
        worst = std::max(worst, std::chrono::steady_clock::now() - start);
        benchmark::DoNotOptimize(&finder);
    }
    // Of that, the part that reads the foods from the store.
    const auto start = std::chrono::steady_clock::now();
    state.counters["foods"] = static_cast<double>(FoodCount(*db.store));
    state.counters["read_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}
BENCHMARK(BM_TypeAheadIndexLarge)->Unit(benchmark::kMillisecond);

} // namespace
