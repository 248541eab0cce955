// Record store figures: bulk writes, a full scan, look-ups by id and one day saved alone.
#include "platform/Clock.h"
#include "platform/RecordStore.h"
#include "storage/CDiaryTable.h"
#include "storage/CFoodTable.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// BM_FindIdRandom draws ids from 1 to kFoods and marks an error on any miss, so it expects the
// fill to have given exactly those ids.
constexpr int kFoods = 10000;

// Each instance opens a new store in its own temporary directory. dir is declared before store, so
// the store is destroyed before the directory is removed.
struct BenchStore
{
    QTemporaryDir dir;
    std::unique_ptr<RecordStore> store;

    BenchStore() { store = RecordStore::Open(dir.filePath(QStringLiteral("Vellamo.db")), nullptr, nullptr); }
};

// All writes go through one batch. Folders cycle over 1..40, and amounts are 1.5 * n + i % 17:
// food 20, nutrient 2 gives 3 + 3 = 6.
void FillFoods(CFoodTable& foods, RecordStore& store)
{
    RecordStore::Batch batch(store);
    for (int i = 0; i < kFoods; ++i) {
        foods.NewRecord(0);
        auto& r = foods.Buffer();
        r.name = QStringLiteral("Food number %1 with a name of ordinary length").arg(i);
        r.folderId = static_cast<quint32>(i % 40 + 1);
        for (int n = 0; n < kNutrientCount; ++n)
            r.values.amounts[n] = 1.5 * n + i % 17;
        r.referenceWeight = 100;
        foods.Save();
    }
    static_cast<void>(batch.Commit());
}

void BM_WriteFoodsInOneBatch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Creating the store is left out of the time, but its destruction at the end of the loop
        // body falls inside it.
        BenchStore b;
        CFoodTable foods(*b.store);
        state.ResumeTiming();
        FillFoods(foods, *b.store);
    }
    state.counters["foods"] = kFoods;
}
BENCHMARK(BM_WriteFoodsInOneBatch)->Unit(benchmark::kMillisecond)->Iterations(3);

// b is declared before foods, so the table is built on an open store and destroyed before it.
struct FilledStore
{
    BenchStore b;
    std::unique_ptr<CFoodTable> foods;
    FilledStore()
    {
        foods = std::make_unique<CFoodTable>(*b.store);
        FillFoods(*foods, *b.store);
    }
};

FilledStore& Filled()
{
    // One filled store, built at the first call and shared by the scan and look-up benchmarks.
    static FilledStore f;
    return f;
}

void BM_ScanFoods(benchmark::State& state)
{
    CFoodTable& foods = *Filled().foods;
    for (auto _ : state) {
        double energy = 0;
        int n = 0;
        // The scan ends when Next returns a false oid; Load's result is not checked.
        for (RecordOid o = foods.First(); o; o = foods.Next()) {
            foods.Load();
            energy += foods.Buffer().values[Nutrient::Energy];
            ++n;
        }
        if (n != kFoods)
            state.SkipWithError("scan missed records");
        benchmark::DoNotOptimize(energy);
    }
}
BENCHMARK(BM_ScanFoods)->Unit(benchmark::kMillisecond);

void BM_FindIdRandom(benchmark::State& state)
{
    CFoodTable& foods = *Filled().foods;
    // A fixed seed gives the same id sequence on every run.
    std::mt19937 rng(7);
    std::uniform_int_distribution<quint32> pick(1, kFoods);
    for (auto _ : state) {
        if (!foods.FindId(pick(rng)))
            state.SkipWithError("id not found");
    }
}
BENCHMARK(BM_FindIdRandom)->Unit(benchmark::kMicrosecond);

// One record is saved again and again; its energy value goes up by 1 each time, so every save
// writes a changed value.
void BM_SaveOneDay(benchmark::State& state)
{
    BenchStore b;
    FixedClock clock(LocalDateTime{2026, 12, 9, 12, 0, 0, 0});
    CDiaryTable diary(*b.store, clock);
    const FileTime day = FileTime::FromDate(2026, 12, 9);
    diary.NewRecord();
    diary.Buffer().date = day;
    diary.Buffer().profileId = 1;
    double intake = 1000;
    for (auto _ : state) {
        diary.Buffer().values[Nutrient::Energy] = intake;
        intake += 1;
        if (!diary.Save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveOneDay)->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main for the benchmark program; it runs every benchmark registered in the files linked
// with it.
BENCHMARK_MAIN();
