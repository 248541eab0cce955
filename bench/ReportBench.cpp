// Reports and the export over a year with 20 entries a day.
#include "BenchHomes.h"
#include "analysis/NutrientSources.h"
#include "analysis/PrintableReport.h"
#include "analysis/ReportCalculator.h"
#include "analysis/ReportExport.h"
#include "analysis/WeightTrend.h"
#include "platform/ui/PdfPages.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// A default database and one profile with 365 past days. Each day holds 18 meal entries and two
// exercise entries and is computed and then saved; afterwards today is opened and computed.
struct YearOfDiary : Home
{
    FixedClock clock{LocalDateTime{2026, 12, 9, 20, 0, 0, 0}};
    std::unique_ptr<CFoodDBDoc> doc;

    YearOfDiary()
    {
        NutrientImport(*store, nullptr, nullptr).ImportDefaultDatabase(folders);
        doc = std::make_unique<CFoodDBDoc>(*store, clock);
        // One batch covers every day's writes; it is committed once, after the loop, and the
        // commit's result is discarded.
        RecordStore::Batch batch(*store);
        doc->NewProfile();
        // d counts down from 365 to 1, so the days are written oldest first and today itself is
        // not among them.
        for (int d = 365; d > 0; --d) {
            doc->SetCurrentDate(AddDays(clock.Today(), -d));
            doc->OpenDay();
            // The food ids fall in 1001..1400: for d = 365 and m = 0, 2555 % 400 = 155 gives 1156.
            for (int m = 0; m < 18; ++m)
                doc->AddMealEntry(static_cast<quint32>(1001 + (d * 7 + m) % 400), 120, 1, QString(),
                                  clock.NowFileTime());
            // Exercise ids are 0..67, and the two on any one day always differ.
            doc->AddExerciseEntry(static_cast<quint32>(d % 68), 30, clock.NowFileTime());
            doc->AddExerciseEntry(static_cast<quint32>((d + 1) % 68), 20, clock.NowFileTime());
            doc->ComputeDay(doc->Day().id);
            // The first argument drops by 0.01 for each day back: 76.35 for d = 365 and 79.99 for
            // d = 1.
            doc->SaveDay(80 - d * 0.01, {});
        }
        static_cast<void>(batch.Commit());
        // After the commit the document moves back to today, so the current day is not the last
        // day written in the loop.
        doc->SetCurrentDate(clock.Today());
        doc->OpenDay();
        doc->ComputeDay(doc->Day().id);
    }
};

// The function-local static is built at the first call, by whichever benchmark runs first, so the
// year's setup stays outside every timing loop and all the benchmarks share it.
YearOfDiary& Year()
{
    static YearOfDiary year;
    return year;
}

void BM_Report365Days(benchmark::State& state)
{
    YearOfDiary& y = Year();
    // From 365 days back to yesterday, with today passed as the third argument.
    const auto period = ReportCalculator::MakePeriod(AddDays(y.clock.Today(), -365),
                                                     AddDays(y.clock.Today(), -1), y.clock.Today());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportCalculator(*y.doc).Rows(period, ReportCalculator::Type::DailyAverage));
}
BENCHMARK(BM_Report365Days)->Unit(benchmark::kMillisecond);

void BM_Export365Days(benchmark::State& state)
{
    YearOfDiary& y = Year();
    const QString path = y.dir.filePath(QStringLiteral("report.csv"));
    for (auto _ : state) {
        // The same file is written on every iteration; a failed export marks the run as an error
        // but the loop goes on.
        if (!ReportExport::ExportReport(*y.doc, AddDays(y.clock.Today(), -365), AddDays(y.clock.Today(), -1),
                                        path, nullptr))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_Export365Days)->Unit(benchmark::kMillisecond);

void BM_SourcesOfEnergy365Days(benchmark::State& state)
{
    YearOfDiary& y = Year();
    const FileTime from = AddDays(y.clock.Today(), -365);
    size_t rows = 0;
    for (auto _ : state) {
        // The NutrientSources object is built inside the loop, so its construction is part of the
        // time.
        const auto r =
            NutrientSources(*y.store, y.clock).Compute(y.doc->Profile().id, from, 365, Nutrient::Energy);
        rows = r.rows.size();
        benchmark::DoNotOptimize(r.total);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SourcesOfEnergy365Days)->Unit(benchmark::kMillisecond);

void BM_WeightTrend365Days(benchmark::State& state)
{
    YearOfDiary& y = Year();
    size_t days = 0;
    for (auto _ : state) {
        const auto trend = WeightTrend(*y.store, y.clock).Compute(y.doc->Profile().id, y.clock.Today());
        days = trend.size();
        benchmark::DoNotOptimize(trend.data());
    }
    state.counters["days"] = static_cast<double>(days);
}
// Reported in microseconds, unlike the other report benchmarks.
BENCHMARK(BM_WeightTrend365Days)->Unit(benchmark::kMicrosecond);

// The PDF of the last 31 days, written to a file: the first page and a page a day.
void BM_ReportPdf31Days(benchmark::State& state)
{
    // Text needs a font database: a GUI application on no screen.
    static int argc = 1;
    static char name[] = "vellamo_bench";
    static char* argv[] = {name, nullptr};
    // The platform is set before the static application is built at the first call.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    YearOfDiary& y = Year();
    const auto period = ReportCalculator::MakePeriod(AddDays(y.clock.Today(), -31),
                                                     AddDays(y.clock.Today(), -1), y.clock.Today());
    const QString path = y.dir.filePath(QStringLiteral("report.pdf"));
    int pages = 0;
    for (auto _ : state) {
        // Each iteration writes a fresh PDF to the same path, so the size reported below is the
        // last iteration's file.
        PdfPages pdf(path, QStringLiteral("bench"));
        pages = PrintableReport(*y.doc).Draw(period, pdf);
        if (!pdf.Finish())
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = pages;
    state.counters["KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024;
}
BENCHMARK(BM_ReportPdf31Days)->Unit(benchmark::kMillisecond);

} // namespace
