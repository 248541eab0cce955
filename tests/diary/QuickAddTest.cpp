/*
 * Tests QuickAdd, which logs an entry from typed kcal, protein, fat, carbohydrate and an optional
 * label by creating or reusing a food in a dedicated folder under the food tree root. The fixture
 * creates a document with profile 1 and sets its date to kDay. Log wraps QuickAdd::Log and fails
 * the test when no id comes back, while Entry, Food and QuickAddFolders read the results back
 * through fresh tables. The tests cover what the entry and food hold, the day totals, when a food
 * or the folder is reused or made again, and refused figures that must write nothing.
 */
#include "diary/QuickAdd.h"
#include "diary/CFoodDBDoc.h"
#include "fooddb/FoodForm.h"
#include "fooddb/FoodTree.h"
#include "support/TestStore.h"

#include <cmath>
#include <limits>

namespace {

const FileTime kDay = FileTime::FromDate(2026, 12, 9);

// Converts whole minutes into ticks on kDay, for example 19:30 as 1170 minutes.
FileTime At(int hour, int minute)
{
    return FileTime(kDay.Ticks() + static_cast<quint64>(hour * 60 + minute) * 60 * FileTime::kTicksPerSecond);
}

class QuickAddTest : public TestStore
{
protected:
    void SetUp() override
    {
        TestStore::SetUp();
        m_doc = std::make_unique<CFoodDBDoc>(Store(), m_clock);
        ASSERT_EQ(m_doc->NewProfile(QStringLiteral("Anna")), 1u);
        m_doc->SetCurrentDate(kDay);
    }

    // A new QuickAdd is built for every call, so any reuse between calls has to come from what is
    // stored.
    quint32 Log(const QuickAdd::Figures& f, FileTime time = At(19, 30))
    {
        QString error;
        const quint32 id = QuickAdd(*m_doc).Log(f, time, &error);
        EXPECT_NE(id, 0u) << error.toStdString();
        return id;
    }

    EntryRecord Entry(quint32 id)
    {
        CMealTable meals(Store());
        // Reopened in id order so that FindId can locate the entry. An unknown id yields a default
        // record.
        meals.Reopen(CDbTable::kIdProp);
        EntryRecord e;
        if (meals.FindId(id) && meals.Load())
            e = meals.Buffer();
        return e;
    }

    FoodRecord Food(quint32 id)
    {
        CFoodTable foods(Store());
        FoodRecord r;
        if (foods.FindId(id) && foods.Load())
            r = foods.Buffer();
        return r;
    }

    // Counts only root-level folders with the QuickAdd name, so a renamed folder no longer counts.
    std::vector<FolderRecord> QuickAddFolders()
    {
        std::vector<FolderRecord> out;
        for (const FolderRecord& f : FoodTree(Store()).Children(FoodTree::kRoot))
            if (f.name == QLatin1String(QuickAdd::kFolderName))
                out.push_back(f);
        return out;
    }

    quint32 FoodCount() { return CFoodTable(Store()).Count(); }

    std::unique_ptr<CFoodDBDoc> m_doc;
};

} // namespace

TEST_F(QuickAddTest, TheEntryCarriesTheFiguresTyped)
{
    const struct
    {
        QuickAdd::Figures figures;
        const char* name;
    } cases[] = {
        {{650, 0, 0, 0, QString()}, "Quick add, 650 kcal"},
        {{480.5, 22.4, 18.1, 55.3, QStringLiteral("Pad thai at Lotus")}, "Pad thai at Lotus"},
        {{1, 0.1, 0.3, 0.7, QStringLiteral("  Mint  ")}, "Mint"},
        {{999999, 999999, 999999, 999999, QString()}, "Quick add, 999999 kcal"},
    };
    NutrientValues sum;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QuickAdd::Figures& f = c.figures;
        const quint32 id = Log(f);
        const EntryRecord e = Entry(id);
        EXPECT_EQ(e.dayId, m_doc->Day().id);
        EXPECT_EQ(e.time, At(19, 30));
        // Each entry is one serving of kGrams under ServingName, at the time given, on the
        // document's current day.
        EXPECT_EQ(e.servings, 1.0);
        EXPECT_EQ(e.weight, QuickAdd::kGrams);
        EXPECT_EQ(e.servingName, QuickAdd::ServingName());

        const FoodRecord food = Food(e.foodId);
        EXPECT_EQ(food.name, QString::fromUtf8(c.name));
        // Quick-add foods take ids from the program-food range so the person can edit them later.
        EXPECT_GE(food.id, FoodTree::kFirstProgramFoodId); // the person's own, to edit
        EXPECT_EQ(food.referenceWeight, QuickAdd::kGrams);
        CMeasuresTable servings(Store());
        EXPECT_EQ(servings.ServingWeight(food.defaultServingId), QuickAdd::kGrams);
        EXPECT_EQ(servings.ServingName(food.defaultServingId), QuickAdd::ServingName());
        // Every other value is 0.
        NutrientValues expected;
        expected[Nutrient::Energy] = f.kcal;
        expected[Nutrient::Protein] = f.protein;
        expected[Nutrient::Fat] = f.fat;
        expected[Nutrient::Carbohydrate] = f.carbs;
        // Only the four typed nutrients are set on the food.
        EXPECT_EQ(food.values.amounts, expected.amounts);

        // The day's totals grow by the figures typed, in the document and as stored.
        for (Nutrient n : {Nutrient::Energy, Nutrient::Protein, Nutrient::Fat, Nutrient::Carbohydrate})
            sum[n] += expected[n];
        for (Nutrient n : {Nutrient::Energy, Nutrient::Protein, Nutrient::Fat, Nutrient::Carbohydrate}) {
            EXPECT_DOUBLE_EQ(m_doc->DayTotals()[n], sum[n]) << static_cast<int>(n);
            EXPECT_DOUBLE_EQ(m_doc->Day().values[n], sum[n]) << static_cast<int>(n);
        }
        EXPECT_EQ(m_doc->DayTotals()[Nutrient::Sodium], 0.0);
        EXPECT_EQ(m_doc->DayTotals()[Nutrient::Alcohol], 0.0);
    }
    // Stored as the document computed it.
    CDiaryTable days(Store(), m_clock);
    ASSERT_TRUE(days.FindDay(kDay, 1));
    days.Load();
    EXPECT_DOUBLE_EQ(days.Buffer().values[Nutrient::Energy], sum[Nutrient::Energy]);
}

TEST_F(QuickAddTest, TheSameFiguresUseTheSameFoodAndTheFolderIsMadeOnce)
{
    const QuickAdd::Figures lunch{650, 30, 20, 80, QStringLiteral("Canteen lunch")};
    const quint32 first = Entry(Log(lunch)).foodId;
    const quint32 foods = FoodCount();
    ASSERT_EQ(QuickAddFolders().size(), 1u);
    const quint32 folder = QuickAddFolders()[0].id;
    EXPECT_EQ(Food(first).folderId, folder);
    EXPECT_EQ(FoodTree(Store()).ParentOf(folder), FoodTree::kRoot);

    // Again, on another day: the same food.
    m_doc->SetCurrentDate(kDay.AddDays(1));
    EXPECT_EQ(Entry(Log(lunch)).foodId, first);
    EXPECT_EQ(FoodCount(), foods);

    // Any other figure or label is another food, in the same folder.
    const QuickAdd::Figures others[] = {
        {651, 30, 20, 80, QStringLiteral("Canteen lunch")},
        {650, 31, 20, 80, QStringLiteral("Canteen lunch")},
        {650, 30, 21, 80, QStringLiteral("Canteen lunch")},
        {650, 30, 20, 81, QStringLiteral("Canteen lunch")},
        {650, 30, 20, 80, QStringLiteral("Canteen dinner")},
        {650, 30, 20, 80, QString()},
    };
    for (const QuickAdd::Figures& f : others) {
        const quint32 food = Entry(Log(f)).foodId;
        EXPECT_NE(food, first);
        EXPECT_EQ(Food(food).folderId, folder);
    }
    EXPECT_EQ(FoodCount(), foods + std::size(others));
    EXPECT_EQ(QuickAddFolders().size(), 1u);

    // A food the person changed since is left as it is: the figures make a new one.
    FoodForm form(Store());
    ASSERT_TRUE(form.Load(first));
    form.Food().values[Nutrient::Sodium] = 900;
    ASSERT_TRUE(form.Apply());
    const quint32 after = Entry(Log(lunch)).foodId;
    EXPECT_NE(after, first);
    EXPECT_EQ(Food(first).values[Nutrient::Sodium], 900);

    // So is one whose serving was renamed: an entry names a serving size its food has.
    CMeasuresTable sizes(Store());
    ASSERT_TRUE(sizes.FindId(Food(after).defaultServingId));
    sizes.Buffer().description = QStringLiteral("plate");
    ASSERT_TRUE(sizes.Save());
    const EntryRecord again = Entry(Log(lunch));
    EXPECT_NE(again.foodId, after);
    EXPECT_EQ(sizes.ServingName(Food(again.foodId).defaultServingId), again.servingName);
}

TEST_F(QuickAddTest, AFolderRenamedOrDeletedIsMadeAgain)
{
    const QuickAdd::Figures f{300, 0, 0, 0, QString()};
    Entry(Log(f));
    FoodTree tree(Store());
    const quint32 first = QuickAddFolders().at(0).id;
    // A renamed folder is not searched again: the next log makes a new folder and a new food
    // rather than reusing the first one.
    ASSERT_TRUE(tree.RenameFolder(first, QStringLiteral("Restaurants")));
    const quint32 food = Entry(Log(f)).foodId;
    ASSERT_EQ(QuickAddFolders().size(), 1u);
    const quint32 second = QuickAddFolders()[0].id;
    EXPECT_NE(second, first);
    EXPECT_EQ(Food(food).folderId, second);
    EXPECT_NE(food, Entry(1).foodId) << "the food in the folder renamed is the person's now";

    // Deleted, once its foods are gone (the program deletes only an empty folder): made again.
    CFoodTable foods(Store());
    // The food is deleted first so that DeleteFolder is given an empty folder.
    ASSERT_TRUE(foods.FindId(food) && foods.DeleteCurrent());
    ASSERT_TRUE(tree.DeleteFolder(second));
    ASSERT_TRUE(QuickAddFolders().empty());
    const quint32 third = Entry(Log(f)).foodId;
    ASSERT_EQ(QuickAddFolders().size(), 1u);
    EXPECT_EQ(Food(third).folderId, QuickAddFolders()[0].id);
    // The recreated food is named from its kcal because the figures carry no label.
    EXPECT_EQ(Food(third).name, QStringLiteral("Quick add, 300 kcal"));
}

TEST_F(QuickAddTest, FiguresOutsideTheFoodDialogsRangesAreRefusedAndNothingIsWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QString long1024(1024, QLatin1Char('x'));
    const struct
    {
        QuickAdd::Figures figures;
        QuickAdd::Field field;
        const char* message;
    } cases[] = {
        {{0, 10, 10, 10, QString()}, QuickAdd::Field::Energy, "The energy must be a number of kcal"},
        {{-5, 0, 0, 0, QString()}, QuickAdd::Field::Energy, "The energy must be a number of kcal"},
        {{nan, 0, 0, 0, QString()}, QuickAdd::Field::Energy, "The energy must be a number of kcal"},
        {{inf, 0, 0, 0, QString()}, QuickAdd::Field::Energy, "from 1 to 999999"},
        {{1000000, 0, 0, 0, QString()}, QuickAdd::Field::Energy, "from 1 to 999999"},
        {{500, -1, 0, 0, QString()},
         QuickAdd::Field::Protein,
         "The protein must be a number of grams from 0 to 999999"},
        {{500, 0, -0.5, 0, QString()}, QuickAdd::Field::Fat, "The fat must be"},
        {{500, 0, 0, 1e7, QString()}, QuickAdd::Field::Carbs, "The carbohydrate must be"},
        {{500, 0, nan, 0, QString()}, QuickAdd::Field::Fat, "The fat must be"},
        {{500, 0, 0, 0, long1024}, QuickAdd::Field::Label, "The label has at most 1023 characters"},
        {{500, 0, 0, 0, QStringLiteral("Soup\tand bread")}, QuickAdd::Field::Label, "control characters"},
        {{500, 0, 0, 0, QStringLiteral("Soup\nbread")}, QuickAdd::Field::Label, "control characters"},
        {{500, 0, 0, 0, QStringLiteral("Soup\u2028bread")}, QuickAdd::Field::Label, "control characters"},
        {{0.4, 0, 0, 0, QString()}, QuickAdd::Field::Energy, "from 1 to 999999"},
    };
    m_doc->OpenDay();
    // Counts of foods, servings, entries and root folders, compared after every case to prove
    // refused figures write nothing.
    const auto before = [&] {
        return std::make_tuple(FoodCount(), CMeasuresTable(Store()).Count(), CMealTable(Store()).Count(),
                               FoodTree(Store()).Children(FoodTree::kRoot).size());
    };
    const auto start = before();
    for (const auto& c : cases) {
        QString error;
        // Preset to Label, so any case that expects another field proves Check set it.
        QuickAdd::Field refused = QuickAdd::Field::Label;
        EXPECT_FALSE(QuickAdd::Check(c.figures, &error, &refused));
        EXPECT_EQ(refused, c.field) << c.message;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        error.clear();
        // Log runs the same check and returns 0 with the same message.
        EXPECT_EQ(QuickAdd(*m_doc).Log(c.figures, At(12, 0), &error), 0u);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
    }
    EXPECT_EQ(before(), start);
    // The longest label is taken.
    QString error;
    // 1023 characters is the longest label accepted, one below the 1024 refused above.
    EXPECT_TRUE(QuickAdd::Check({500, 0, 0, 0, QString(1023, QLatin1Char('x'))}, &error))
        << error.toStdString();
}
