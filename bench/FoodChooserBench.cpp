// The food chooser showing the default database's largest folder: reading the folder, filling
// the list and painting it, in the screen's dialog (argument 0) and in the dialog over a 1600 x
// 1000 main window (argument 1).
#include "BenchHomes.h"
#include "app/ui/ProgramStyle.h"
#include "fooddb/ui/CFoodTreeCtrl.h"
#include "fooddb/ui/CNutrientDBDlg.h"
#include "platform/IWaitCursor.h"
#include "storage/CFoodTable.h"
#include "support/RecordingMessageBox.h"

#include <QApplication>
#include <QTreeWidget>

#include <map>

#include <benchmark/benchmark.h>

namespace {

struct NoWaitCursor : IWaitCursor
{
    void Begin() override {}
    void End() override {}
};

void BM_FoodChooserLargestFolder(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "vellamo_bench";
    static char* argv[] = {arg0, nullptr};
    // One application for the whole run, whichever benchmark makes it first.
    if (!qApp) {
        new QApplication(argc, argv);
        QApplication::setStyle(new ProgramStyle);
    }

    static Home home;
    static FixedClock clock{LocalDateTime{2026, 12, 9, 20, 0, 0, 0}};
    static const quint32 largest = [] {
        NutrientImport(*home.store, nullptr, nullptr).ImportDefaultDatabase(home.folders);
        std::map<quint32, size_t> counts;
        CFoodTable foods(*home.store);
        for (RecordOid o = foods.First(); o; o = foods.Next())
            if (foods.Load())
                ++counts[foods.Buffer().folderId];
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }();
    CFoodDBDoc doc(*home.store, clock);
    doc.NewProfile();
    RecordingMessageBox box;
    NoWaitCursor wait;
    CNutrientDBDlg dialog(doc, home.folders, box, wait, {});
    if (state.range(0) == 1)
        dialog.resize(720, 850);
    dialog.show();
    dialog.Tree()->SelectFolder(largest);
    QApplication::processEvents();
    int rows = 0;
    for (auto _ : state) {
        dialog.FillFoodList();
        rows = dialog.Foods()->topLevelItemCount();
        const QPixmap painted = dialog.Foods()->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
    state.counters["foods"] = rows;
    state.counters["width"] = dialog.width();
}
BENCHMARK(BM_FoodChooserLargestFolder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
