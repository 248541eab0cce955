// Composite foods: recomputing a database of 1,000 foods in which most are recipes of up to five
// earlier foods, after a change to the data file, when nothing computed before still holds.
#include "fooddb/FoodRecords.h"
#include "storage/CFoodTable.h"
#include "storage/CSubFoodTable.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr quint32 kFoods = 1000;
constexpr quint32 kPlain = 100; // foods 1..100 are plain, the rest recipes

struct CompositeFixture
{
    QTemporaryDir dir;
    std::unique_ptr<RecordStore> store;
    std::unique_ptr<CFoodTable> foods;
    std::unique_ptr<CSubFoodTable> parts;
    size_t components = 0;

    CompositeFixture()
    {
        store = RecordStore::Open(dir.filePath(QStringLiteral("Vellamo.db")), nullptr, nullptr);
        foods = std::make_unique<CFoodTable>(*store);
        parts = std::make_unique<CSubFoodTable>(*store);
        FoodRecords records(*foods, *parts);
        RecordStore::Batch batch(*store);
        quint32 seed = 12345;
        const auto next = [&seed](quint32 below) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) % below;
        };
        for (quint32 id = 1; id <= kFoods; ++id) {
            FoodData f;
            f.id = id;
            f.name = QStringLiteral("Food %1").arg(id);
            if (id <= kPlain) {
                for (int n = 0; n < kNutrientCount; ++n)
                    f.values.amounts[n] = (id % 13) + n;
                f.referenceWeight = 100;
            } else {
                // One to five components, mostly among the foods just before: recipes of recipes.
                const quint32 count = 1 + next(5);
                for (quint32 c = 0; c < count; ++c) {
                    const quint32 part =
                        next(2) ? id - 1 - next(std::min<quint32>(id - 1, 50)) : 1 + next(id - 1);
                    f.components.push_back({part, 10.0 + next(90), 1, QString()});
                    f.referenceWeight += f.components.back().weight;
                }
                components += count;
            }
            records.SaveFood(f);
        }
        batch.Commit();
    }
};

CompositeFixture& Fixture()
{
    static CompositeFixture f;
    return f;
}

// Every food loaded once, from nothing computed: what the food search or a report on all
// foods pays after a change.
void BM_RecomputeCompositeGraph(benchmark::State& state)
{
    CompositeFixture& f = Fixture();
    quint64 read = 0;
    for (auto _ : state) {
        FoodRecords records(*f.foods, *f.parts);
        FoodData food;
        for (quint32 id = 1; id <= kFoods; ++id) {
            records.LoadFood(id, &food);
            benchmark::DoNotOptimize(food.values);
        }
        read = records.FoodsRead();
    }
    state.counters["foods_read"] = static_cast<double>(read);
    state.counters["components"] = static_cast<double>(f.components);
}
BENCHMARK(BM_RecomputeCompositeGraph)->Unit(benchmark::kMillisecond);

// The last recipe alone, from nothing computed: one meal added after a change.
void BM_RecomputeOneDeepRecipe(benchmark::State& state)
{
    CompositeFixture& f = Fixture();
    quint64 read = 0;
    for (auto _ : state) {
        FoodRecords records(*f.foods, *f.parts);
        FoodData food;
        records.LoadFood(kFoods, &food);
        benchmark::DoNotOptimize(food.values);
        read = records.FoodsRead();
    }
    state.counters["foods_read"] = static_cast<double>(read);
}
BENCHMARK(BM_RecomputeOneDeepRecipe)->Unit(benchmark::kMillisecond);

} // namespace
