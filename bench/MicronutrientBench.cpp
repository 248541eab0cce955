// Vitamins and minerals: the default import with their file against the import without it, the
// data file's growth, and a day's totals of 30 entries of which some are recipes.
#include "BenchHomes.h"
#include "diary/DayMicronutrients.h"
#include "fooddb/FoodRecords.h"
#include "fooddb/MicronutrientFile.h"
#include "storage/CFoodTable.h"
#include "storage/CSubFoodTable.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

// Arg 1: with the micronutrient file; 0: without, as an older build imported.
void BM_ImportDefaultWithMicronutrients(benchmark::State& state)
{
    int foods = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Home home;
        NutrientImport import(*home.store, nullptr, nullptr);
        if (state.range(0) == 0)
            import.SetMicronutrientFile(home.dir.filePath(QStringLiteral("none.csv")));
        state.ResumeTiming();
        foods = import.ImportDefaultDatabase(home.folders).foods;
        state.PauseTiming();
        home.store.reset();
        bytes = QFileInfo(home.folders.StorePath()).size();
        state.ResumeTiming();
    }
    state.counters["foods"] = foods;
    state.counters["file_MB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ImportDefaultWithMicronutrients)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The default database, five recipes of four of its foods, and a day of 30 entries: 25 plain
// foods and each recipe once.
struct DayOfThirty : Home
{
    FixedClock clock{LocalDateTime{2026, 12, 9, 20, 0, 0, 0}};
    std::unique_ptr<CFoodDBDoc> doc;
    quint32 dayId = 0;

    DayOfThirty()
    {
        NutrientImport(*store, nullptr, nullptr).ImportDefaultDatabase(folders);
        RecordStore::Batch batch(*store);
        CFoodTable foods(*store);
        CSubFoodTable parts(*store);
        FoodRecords records(foods, parts);
        static constexpr quint32 kRecipeParts[5][4] = {{9040, 1077, 20037, 11124},
                                                       {5062, 11090, 20044, 4053},
                                                       {1123, 18064, 1001, 9003},
                                                       {15076, 11529, 11282, 4053},
                                                       {16015, 20044, 11143, 1009}};
        for (quint32 r = 0; r < 5; ++r) {
            FoodData recipe;
            recipe.id = 900001 + r;
            recipe.name = QStringLiteral("Recipe %1").arg(r + 1);
            for (quint32 part : kRecipeParts[r]) {
                recipe.components.push_back({part, 120.0, 1, QString()});
                recipe.referenceWeight += 120.0;
            }
            records.SaveFood(recipe);
        }
        doc = std::make_unique<CFoodDBDoc>(*store, clock);
        doc->NewProfile();
        doc->SetCurrentDate(clock.Today());
        doc->OpenDay();
        for (quint32 e = 0; e < 25; ++e)
            doc->AddMealEntry(1001 + e * 37 % 400, 150, 1, QString(), clock.NowFileTime());
        for (quint32 r = 0; r < 5; ++r)
            doc->AddMealEntry(900001 + r, 300, 1, QString(), clock.NowFileTime());
        dayId = doc->Day().id;
        static_cast<void>(batch.Commit());
    }
};

void BM_DayMicronutrientsOfThirtyEntries(benchmark::State& state)
{
    static DayOfThirty day;
    const NutrientTargets targets = DayMicronutrients::TargetsOf(day.doc->Profile());
    double calcium = 0;
    for (auto _ : state) {
        const MicronutrientSum sum = DayMicronutrients::Sum(*day.doc, day.dayId);
        const std::vector<DayMicronutrients::Line> lines = DayMicronutrients::Lines(sum, targets);
        calcium = lines[0].amount.value_or(0);
        benchmark::DoNotOptimize(calcium);
    }
    state.counters["calcium_mg"] = calcium;
}
BENCHMARK(BM_DayMicronutrientsOfThirtyEntries)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The shipped file read alone: the part of the import's extra time that is not the data file's.
void BM_ReadMicronutrientFile(benchmark::State& state)
{
    qsizetype foods = 0;
    for (auto _ : state) {
        MicronutrientFile file;
        file.Read(QString::fromLatin1(MicronutrientFile::kShippedPath));
        foods = file.Foods().size();
    }
    state.counters["foods"] = double(foods);
}
BENCHMARK(BM_ReadMicronutrientFile)->Unit(benchmark::kMillisecond);

} // namespace
