// The diary of a 50-entry day in a maximized 1600 x 1000 window: the time to read the day, lay
// out its list and paint the whole window, mean and worst.
#include "app/ui/CMainFrame.h"
#include "app/ui/CNutritionApp.h"
#include "app/ui/ProgramStyle.h"
#include "diary/CFoodDBDoc.h"
#include "diary/ui/CFoodDBView.h"
#include "platform/AppEnvironment.h"
#include "platform/IWaitCursor.h"
#include "storage/CFoodTable.h"
#include "support/RecordingMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

struct NoWaitCursor : IWaitCursor
{
    void Begin() override {}
    void End() override {}
};

void BM_PaintMaximizedDiary(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "vellamo_bench";
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setStyle(new ProgramStyle);
        return a;
    }();
    (void)app;

    QTemporaryDir dir;
    QString error;
    auto env =
        AppEnvironment::Open(DataFolders::ForHome(dir.path()),
                             std::make_unique<FixedClock>(LocalDateTime{2026, 12, 9, 20, 0, 0, 0}), &error);
    if (!env) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    {
        CProfileTable profiles(env->Store(), env->TheClock());
        profiles.NewRecord();
        profiles.Load();
        profiles.Buffer().name = QStringLiteral("Anna");
        profiles.Buffer().Set(CProfileTable::kOpen, true);
        profiles.Save();
        CFoodTable foods(env->Store());
        foods.NewRecord(1001);
        foods.Load();
        foods.Buffer().name = QStringLiteral("Bread, whole wheat, commercially prepared, toasted");
        foods.Buffer().referenceWeight = 100;
        foods.Buffer().values.amounts[static_cast<int>(Nutrient::Energy)] = 250;
        foods.Save();
    }
    RecordingMessageBox box;
    NoWaitCursor wait;
    CNutritionApp nutrition(*env, box, wait);
    if (!nutrition.StartUp()) {
        state.SkipWithError("the program did not start");
        return;
    }
    CFoodDBDoc& doc = nutrition.Doc();
    for (int i = 0; i < 50; ++i)
        doc.AddMealEntry(1001, 30 + i, 1, QString(),
                         FileTime(doc.TheClock().Today().Ticks() +
                                  static_cast<quint64>(6 * 60 + 15 * i) * 60 * FileTime::kTicksPerSecond));
    CMainFrame& frame = *nutrition.Frame();
    frame.ShowView(CFoodDBView::kTemplate);
    frame.resize(1600, 1000);
    QApplication::processEvents();
    auto* diary = qobject_cast<CFoodDBView*>(frame.CurrentView());
    double worst = 0;
    double update = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        diary->OnDocumentUpdate(); // the day read and its rows laid out
        update += timer.nsecsElapsed() / 1e6;
        frame.repaint(); // the whole window painted into its backing store, at once
        worst = std::max(worst, timer.nsecsElapsed() / 1e6);
    }
    state.counters["worst_ms"] = worst;
    // Of the mean, the part that reads the day and fills the list.
    state.counters["update_ms"] = update / static_cast<double>(state.iterations());
    state.counters["rows"] = 50;
}
BENCHMARK(BM_PaintMaximizedDiary)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
