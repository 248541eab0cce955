// The diary of a 50-entry day in a maximized 1600 x 1000 window: the time to read the day, lay
// out its list and paint the whole window, mean and worst, and the time of the window's first
// painting.
#include "app/ui/CMainFrame.h"
#include "app/ui/CNutritionApp.h"
#include "app/ui/ProgramStyle.h"
#include "controls/CStripedListCtrl.h"
#include "diary/CFoodDBDoc.h"
#include "diary/ui/CFoodDBView.h"
#include "platform/AppEnvironment.h"
#include "platform/IWaitCursor.h"
#include "storage/CFoodTable.h"
#include "support/RecordingMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

struct NoWaitCursor : IWaitCursor
{
    void Begin() override {}
    void End() override {}
};

// Counts the paintings of a widget.
struct PaintCount : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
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
    // Every widget of the window painted, the list's rows too: a repaint of the frame would leave
    // an opaque child that was not marked dirty as it was (the rows every other time).
    QImage window(frame.size() * frame.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    window.setDevicePixelRatio(frame.devicePixelRatio());
    // The window painted once, as it is on the screen before its day changes: the first painting
    // of an image (its memory touched for the first time) is reported apart.
    QElapsedTimer cold;
    cold.start();
    frame.render(&window);
    const double first = cold.nsecsElapsed() / 1e6;
    PaintCount rows;
    diary->List()->viewport()->installEventFilter(&rows);
    double worst = 0;
    double update = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        diary->OnDocumentUpdate(); // the day read and its rows laid out
        update += timer.nsecsElapsed() / 1e6;
        frame.render(&window); // the whole window painted, at once
        worst = std::max(worst, timer.nsecsElapsed() / 1e6);
    }
    if (rows.paints != state.iterations()) {
        state.SkipWithError("the list's rows were not painted every time");
        return;
    }
    state.counters["worst_ms"] = worst;
    state.counters["first_ms"] = first;
    // Of the mean, the part that reads the day and fills the list.
    state.counters["update_ms"] = update / static_cast<double>(state.iterations());
    state.counters["rows"] = 50;
}
BENCHMARK(BM_PaintMaximizedDiary)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
