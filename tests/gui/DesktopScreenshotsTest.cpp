// The screenshots of the README: a maximized window on a 1600 x 1000 desktop at its own scale, over
// a diary of foods from the default database.
#include "analysis/CChartCtrl.h"
#include "analysis/ui/CFoodDBViewDetails.h"
#include "analysis/ui/CGraphForm.h"
#include "diary/ui/CFoodDBView.h"
#include "fooddb/FoodList.h"
#include "fooddb/FoodTree.h"
#include "fooddb/NutrientImport.h"
#include "fooddb/ui/CFoodTreeCtrl.h"
#include "fooddb/ui/CNutrientDBDlg.h"
#include "profile/DateRules.h"
#include "support/GuiFixture.h"

#include <QPainter>
#include <QTreeWidget>

#include <map>

namespace {

// Every food of the database by its name.
void CollectFoods(RecordStore& store, quint32 folder, std::map<QString, quint32>* foods)
{
    // Takes the foods listed in the folder, then recurses into each subfolder. emplace keeps the
    // first id when two foods share a name.
    for (const FoodListRow& row : FoodList(store).Rows(folder))
        foods->emplace(row.name, row.id);
    for (const FolderRecord& child : FoodTree(store).Children(folder))
        CollectFoods(store, child.id, foods);
}

// The window as the desktop shows it at a scale of 1, with a dialog over it where one is open.
void DocShot(QWidget* window, QWidget* over, const QString& name)
{
    // Pending layouts and paints run first, so the rendered image matches what is on screen.
    QApplication::processEvents();
    QImage image(window->size(), QImage::Format_RGB32);
    // A ratio of 1 keeps the image in the window's own pixels, whatever the screen's scale.
    image.setDevicePixelRatio(1);
    window->render(&image);
    if (over) {
        QImage dialog(over->size(), QImage::Format_RGB32);
        dialog.setDevicePixelRatio(1);
        over->render(&dialog);
        QPainter p(&image);
        // The dialog is a window of its own, so its offset comes from the two global positions. It
        // is then drawn over the main window with a grey line around its edge.
        const QPoint at = over->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
        p.drawImage(at, dialog);
        p.setPen(QColor(90, 90, 90));
        p.drawRect(QRect(at, over->size()).adjusted(-1, -1, 0, 0));
    }
    // SCREENSHOT_DIR comes from the build; mkpath creates the doc folder if it is missing.
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR "/doc"));
    image.save(QStringLiteral(SCREENSHOT_DIR "/doc/%1.png").arg(name));
}

} // namespace

TEST_F(GuiTest, TheReadmesScreenshotsOfAMaximizedWindow)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    RecordStore& store = m_env->Store();
    const NutrientImport::Result imported =
        NutrientImport(store, nullptr, nullptr).ImportDefaultDatabase(m_folders);
    // The import must both open the default database and store it, or the foods looked up below
    // would be missing.
    ASSERT_TRUE(imported.opened && imported.stored);
    std::map<QString, quint32> foods;
    CollectFoods(store, 0, &foods);
    ProfileRecord& profile = Doc().Profile();
    // The start date is 80 days back, matching the 80 days of diary written below.
    profile.startDate = AddDays(m_env->TheClock().Today(), -80);
    profile.startWeight = 84;
    profile.targetWeight = 76;
    profile.weeklyLoss = 0.5;
    profile.graphQuantity[0] = 1; // the weight
    ASSERT_TRUE(Doc().SaveProfile());

    // Eighty days of weights and meals: a day of ordinary meals, each day a little different.
    const struct
    {
        const char* food;
        int hour, minute;
        double servings;
    } day[] = {
        {"Cereals ready-to-eat, granola, homemade", 7, 15, 1},
        {"Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D", 7, 15, 1},
        {"Bananas, raw", 7, 20, 1},
        {"Coffee, brewed from grounds, prepared with tap water", 7, 30, 2},
        {"Apples, raw, with skin", 10, 30, 1},
        {"Bread, whole-wheat, commercially prepared", 12, 30, 2},
        {"Cheese, cheddar", 12, 30, 1},
        {"Tomatoes, red, ripe, raw, year round average", 12, 35, 1},
        {"Yogurt, plain, low fat, 12 grams protein per 8 ounce", 15, 45, 1},
        {"Chicken, broilers or fryers, breast, meat only, cooked, roasted", 19, 0, 1},
        {"Rice, brown, long-grain, cooked", 19, 0, 1},
        {"Broccoli, cooked, boiled, drained, without salt", 19, 5, 1},
        {"Chocolate, dark, 70-85% cacao solids", 21, 0, 1},
    };
    const FileTime today = m_env->TheClock().Today();
    // Runs from 80 days ago down to today, so 81 days are written.
    for (int d = 80; d >= 0; --d) {
        Doc().SetCurrentDate(AddDays(today, -d));
        Doc().OpenDay();
        for (const auto& meal : day) {
            // On every third day (d % 3 == 1) the 21:00 chocolate is skipped.
            if (d % 3 == 1 && meal.hour == 21)
                continue;
            const auto food = foods.find(QString::fromLatin1(meal.food));
            ASSERT_NE(food, foods.end()) << meal.food;
            const auto serving = Doc().DefaultServing(food->second);
            // Every fourth day the 19:00 dishes get half a serving more; at d = 80 the rice is 1.5
            // servings.
            const double servings = meal.servings + (d % 4 == 0 && meal.hour == 19 ? 0.5 : 0);
            ASSERT_NE(
                Doc().LogMeal(
                    food->second, food->first, serving.grams * servings, servings, serving.name,
                    FileTime(AddDays(today, -d).Ticks() + static_cast<quint64>(meal.hour * 60 + meal.minute) *
                                                              60 * FileTime::kTicksPerSecond)),
                0u);
        }
        // The weight falls 0.07 a day with a wobble of up to 0.6: d = 80 gives 84, and d = 0 gives
        // 78.4.
        ASSERT_TRUE(Doc().SaveDay(84 - (80 - d) * 0.07 + (d % 5) * 0.15, Doc().Day().params));
    }
    Doc().SetCurrentDate(today);
    Doc().OpenDay();

    Frame().showMaximized();
    QApplication::processEvents();
    // The test's desktop must be 1600 x 1000, or the shots would not show the size they are meant
    // to.
    ASSERT_EQ(Frame().frameGeometry().size(), QSize(1600, 1000)) << "the tests' desktop";
    Frame().ShowView(CFoodDBView::kTemplate);
    DocShot(&Frame(), nullptr, QStringLiteral("diary"));

    bool shown = false;
    // Runs when the food chooser opens as a modal dialog from the New meal command. It takes the
    // shot over the main window, then rejects the chooser so that RunCommand returns.
    OnNextModal([&](QWidget* w) {
        auto* chooser = qobject_cast<CNutrientDBDlg*>(w);
        ASSERT_TRUE(chooser);
        const qint64 folder = FoodTree(store).FindSubFolder(QStringLiteral("Fruits and Fruit Juices"),
                                                            QStringLiteral("Bananas"));
        ASSERT_GT(folder, 0);
        chooser->Tree()->SelectFolder(static_cast<quint32>(folder));
        chooser->Foods()->setCurrentItem(chooser->Foods()->topLevelItem(0));
        DocShot(&Frame(), chooser, QStringLiteral("food-chooser"));
        shown = true;
        chooser->reject();
    });
    Frame().RunCommand(32812); // New meal
    EXPECT_TRUE(shown);

    Frame().ShowView(CFoodDBViewDetails::kTemplate);
    Frame().RunCommand(32860); // Last month
    DocShot(&Frame(), nullptr, QStringLiteral("reports"));

    Frame().ShowView(CGraphForm::kTemplate);
    auto* graphs = qobject_cast<CGraphForm*>(Frame().CurrentView());
    ASSERT_TRUE(graphs);
    // Starting the graphs 80 days back lets a window this wide show at least 60 days.
    graphs->FromPicker()->setDate(AddDays(today, -80).ToQDate());
    EXPECT_GE(graphs->Chart().VisibleDays(), 60);
    DocShot(&Frame(), nullptr, QStringLiteral("graphs"));
    // The window is restored from maximized before the test ends.
    Frame().showNormal();
}
