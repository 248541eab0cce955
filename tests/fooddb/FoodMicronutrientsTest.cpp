/*
 * Tests that each food's micronutrient amounts stay in step with its food record through every
 * kind of write. It also tests that a composite sums its components' known amounts by weight and
 * records what share of its energy each amount is known for, and that recreating the nutrient
 * databases works with or without the micronutrient table. The helpers build sets of amounts,
 * lines of a micronutrient file and lines of a nutrient database file for NutrientImport to read.
 * The fixture saves foods through FoodRecords. It checks both the raw table rows (Stored) and what
 * a load returns (Load), so each case covers the stored records and the derived food.
 */
#include "app/DataCheck.h"
#include "fooddb/FoodEditor.h"
#include "fooddb/FoodForm.h"
#include "fooddb/FoodRecords.h"
#include "fooddb/FoodTree.h"
#include "fooddb/NutrientImport.h"
#include "platform/DataFolders.h"
#include "storage/CFoodMicronutrientsTable.h"
#include "storage/CFoodTable.h"
#include "storage/CSubFoodTable.h"
#include "support/TestStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <map>

namespace {

// A micronutrient that is not listed stays unset, which means unknown rather than 0.
MicronutrientValues Values(std::initializer_list<std::pair<Micronutrient, double>> amounts)
{
    MicronutrientValues v;
    for (const auto& [m, a] : amounts)
        v[m] = a;
    return v;
}

// Milk and oats share only calcium, so a mix of them has amounts known for all, part or none of
// its energy.
const MicronutrientValues kMilk =
    Values({{Micronutrient::Calcium, 100}, {Micronutrient::VitaminC, 10}, {Micronutrient::Water, 88}});
const MicronutrientValues kOats = Values({{Micronutrient::Calcium, 20}, {Micronutrient::Iron, 4.5}});

// The columns are "id" and then each micronutrient key in the order At gives. MicronutrientLine
// writes the amounts in their stored order, so its columns line up with this header only while the
// two orders agree.
QByteArray MicronutrientHeader()
{
    QByteArray h = "id";
    for (int i = 0; i < kMicronutrientCount; ++i)
        h += ',' + Micronutrients::Key(Micronutrients::At(i)).toLatin1();
    return h + '\n';
}

// A line of the micronutrient file: the id, then each amount, empty where unknown.
QByteArray MicronutrientLine(quint32 id, const MicronutrientValues& v)
{
    QByteArray l = QByteArray::number(id);
    for (const auto& a : v.amounts)
        l += ',' + (a ? QByteArray::number(*a) : QByteArray());
    return l + '\n';
}

// A line of the nutrient database file, as the import reads it.
QByteArray FoodLine(quint32 id, const char* name, double energy)
{
    // The twelve fixed numbers fill protein through ref in the header's order, with ref = 100. The
    // loop then adds ten serving columns, each with an empty name and a weight of 0.
    QByteArray l = QByteArray::number(id) + ",Dairy,Milk," + name + ',' + QByteArray::number(energy) +
                   ",3,3,2,1,0.2,5,5,0,10,0,40,100";
    for (int s = 0; s < 10; ++s)
        l += ",,0";
    return l + '\n';
}

const QByteArray kFoodHeader =
    "id,group,subgroup,name,kcal,protein,fat,sat,mono,poly,carb,sugar,alcohol,chol,"
    "fiber,sodium,ref,s1,w1,s2,w2,s3,w3,s4,w4,s5,w5,s6,w6,s7,w7,s8,w8,s9,w9,s10,w10\n";

class FoodMicronutrientsTest : public TestStore
{
protected:
    void SetUp() override
    {
        TestStore::SetUp();
        AddFood(10, "Milk", 100, kMilk);
        AddFood(11, "Oats", 300, kOats);
    }

    // Saving an id that already exists replaces that food. The last test relies on this to change
    // oats.
    void AddFood(quint32 id, const char* name, double energy, const MicronutrientValues& v,
                 std::vector<FoodComponent> components = {})
    {
        FoodData f;
        f.id = id;
        f.name = QString::fromLatin1(name);
        f.values[Nutrient::Energy] = energy;
        f.micronutrients = v;
        f.components = std::move(components);
        CFoodTable foods(Store());
        CSubFoodTable parts(Store());
        ASSERT_TRUE(FoodRecords(foods, parts).SaveFood(f));
    }

    FoodData Load(quint32 id)
    {
        CFoodTable foods(Store());
        CSubFoodTable parts(Store());
        FoodData f;
        FoodRecords(foods, parts).LoadFood(id, &f);
        return f;
    }

    // The stored amounts of every food that has a record.
    std::map<quint32, MicronutrientValues> Stored()
    {
        // The check fails when one food has two amount records, so every write must replace the
        // earlier record, not add a second one.
        std::map<quint32, MicronutrientValues> all;
        CFoodMicronutrientsTable table(Store());
        table.ForEachRecord([&](const FoodMicronutrientsRecord& r) {
            EXPECT_FALSE(all.count(r.id)) << "two records for food " << r.id;
            all[r.id] = r.values;
            return true;
        });
        return all;
    }

    // Writes under the test's folder, making any parent folders first and truncating an old file,
    // and returns the full path for the import.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
};

} // namespace

TEST_F(FoodMicronutrientsTest, EveryFoodWriteKeepsTheAmountsInStep)
{
    // Taken once, before any case. Each case rebuilds the same two foods, so the food pasted from
    // a copy gets this id every time.
    const quint32 next = FoodTree(Store()).NewFoodId();
    using Amounts = std::map<quint32, MicronutrientValues>;
    const struct
    {
        const char* name;
        std::function<void()> write;
        Amounts expected;
    } cases[] = {
        {"an edit of the food's twelve",
         [&] {
             FoodForm form(Store());
             ASSERT_TRUE(form.Load(10));
             form.Food().name = QStringLiteral("Whole milk");
             form.Food().values[Nutrient::Fat] = 3.5;
             ASSERT_TRUE(form.Apply());
         },
         {{10, kMilk}, {11, kOats}}},
        {"a delete",
         [&] { ASSERT_TRUE(FoodEditor(Store(), nullptr, nullptr).DeleteFoods({10})); },
         {{11, kOats}}},
        {"a copy pasted",
         [&] {
             FoodEditor editor(Store(), nullptr, nullptr);
             editor.Copy(FoodEditor::Pane::List, {10});
             editor.Paste(std::nullopt);
         },
         {{10, kMilk}, {11, kOats}, {next, kMilk}}},
        {"a cut pasted",
         [&] {
             // Moving oats into a new folder keeps id 11, so its amounts stay where they are.
             FoodEditor editor(Store(), nullptr, nullptr);
             editor.Cut(FoodEditor::Pane::List, std::nullopt, {11});
             editor.Paste(editor.NewFolder(std::nullopt));
         },
         {{10, kMilk}, {11, kOats}}},
        // The line makes the food anew, as it does its serving sizes: the amounts of its id go.
        {"an import of a nutrient file updating a food",
         [&] {
             const QString path = Write(QStringLiteral("foods.csv"), kFoodHeader + FoodLine(10, "Milk", 64));
             EXPECT_EQ(NutrientImport(Store(), nullptr, nullptr).ImportNutrientFile(path, false).updated, 1);
         },
         {{11, kOats}}},
        {"an import of a micronutrient file",
         [&] {
             // Food 11 takes milk's amounts. Food 10's line has no amounts, so it counts as an
             // update and removes 10's record. Food 99 does not exist, so its line is skipped.
             const QString path =
                 Write(QStringLiteral("amounts.csv"), MicronutrientHeader() + MicronutrientLine(11, kMilk) +
                                                          MicronutrientLine(10, MicronutrientValues()) +
                                                          MicronutrientLine(99, kOats));
             const NutrientImport::Result r =
                 NutrientImport(Store(), nullptr, nullptr).ImportNutrientFile(path, false);
             EXPECT_EQ(r.updated, 2);
             EXPECT_EQ(r.skipped, 1); // no food 99
             EXPECT_TRUE(r.error.isEmpty());
         },
         {{11, kMilk}}},
        {"the default database imported",
         [&] {
             // The nutrient database is written where DefaultNutrientDatabasePath puts it under
             // the test home. The import replaces all foods with 11, 12 and 13, so food 10 and its
             // amounts go. Only the foods the database holds keep a line from the micronutrient
             // file, and 13 has no line, so it gets no record.
             const DataFolders folders = DataFolders::ForHome(m_dir.path());
             Write(QDir(m_dir.path()).relativeFilePath(folders.DefaultNutrientDatabasePath()),
                   kFoodHeader + FoodLine(11, "Oats", 380) + FoodLine(12, "Cream", 300) +
                       FoodLine(13, "Whey", 30));
             NutrientImport import(Store(), nullptr, nullptr);
             import.SetMicronutrientFile(
                 Write(QStringLiteral("defaults.csv"), MicronutrientHeader() + MicronutrientLine(10, kOats) +
                                                           MicronutrientLine(12, kMilk) +
                                                           MicronutrientLine(11, kMilk)));
             EXPECT_EQ(import.ImportDefaultDatabase(folders).foods, 3);
         },
         {{11, kMilk}, {12, kMilk}}},
        {"a second food of an id renumbered by the check",
         [&] {
             CFoodTable foods(Store());
             // A second record with the id 11. The repair gives it the id 12 and a copy of 11's
             // amounts, so both end up with oats' amounts.
             ASSERT_NE(foods.NewRecord(11), 0u);
             QStringList done;
             ASSERT_TRUE(DataCheck(Store(), m_clock).Repair(&done));
             EXPECT_EQ(done, QStringList{QStringLiteral("two foods have the id 11")});
         },
         {{10, kMilk}, {11, kOats}, {12, kOats}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reopened store with all three tables emptied, so no case sees
        // the writes of another.
        Reopen();
        {
            CFoodTable foods(Store());
            CSubFoodTable parts(Store());
            CFoodMicronutrientsTable amounts(Store());
            for (CDbTable* t : std::initializer_list<CDbTable*>{&foods, &parts, &amounts})
                ASSERT_TRUE(Store().DeleteAllRecords(t->Handle()));
        }
        AddFood(10, "Milk", 100, kMilk);
        AddFood(11, "Oats", 300, kOats);
        c.write();
        // Both the raw records and the loaded foods must hold the expected amounts.
        EXPECT_EQ(Stored(), c.expected);
        for (const auto& [id, amounts] : c.expected)
            EXPECT_EQ(Load(id).micronutrients, amounts) << id;
    }
}

// Per 100 g: the porridge has 50 + 450 = 500 kcal in 200 g, so 250. Its calcium is (50 + 30) / 2 =
// 40. Amounts are summed by weight over the whole composite, while the known share is weighed by
// energy.
TEST_F(FoodMicronutrientsTest, ACompositeSumsTheKnownAmountsByWeightAndSaysHowMuchIsKnown)
{
    // 50 g of milk (50 kcal) and 150 g of oats (450 kcal); then that and 100 g of milk.
    AddFood(20, "Porridge", 0, MicronutrientValues(), {{10, 50, 0, QString()}, {11, 150, 0, QString()}});
    AddFood(21, "Porridge with milk", 0, MicronutrientValues(),
            {{20, 100, 0, QString()}, {10, 100, 0, QString()}});
    // A composite whose parts weigh 0 g has no amounts at all, rather than amounts of 0.
    AddFood(22, "Nothing weighed", 0, MicronutrientValues(), {{10, 0, 0, QString()}});

    const auto share = [](const FoodData& f, Micronutrient m) {
        return f.micronutrientsKnown[static_cast<int>(m)];
    };
    const FoodData porridge = Load(20);
    EXPECT_DOUBLE_EQ(porridge.values[Nutrient::Energy], 250);
    EXPECT_DOUBLE_EQ(*porridge.micronutrients[Micronutrient::Calcium], (50.0 + 30.0) / 2);
    EXPECT_DOUBLE_EQ(share(porridge, Micronutrient::Calcium), 1.0);
    // Vitamin C of the milk alone, over the whole weight; known for 50 of the 500 kcal.
    EXPECT_DOUBLE_EQ(*porridge.micronutrients[Micronutrient::VitaminC], 5.0 / 2);
    EXPECT_DOUBLE_EQ(share(porridge, Micronutrient::VitaminC), 0.1);
    EXPECT_DOUBLE_EQ(*porridge.micronutrients[Micronutrient::Iron], 4.5 * 150 / 200);
    EXPECT_DOUBLE_EQ(share(porridge, Micronutrient::Iron), 0.9);
    // No part knows it: unknown, not 0.
    EXPECT_FALSE(porridge.micronutrients[Micronutrient::Selenium]);
    EXPECT_DOUBLE_EQ(share(porridge, Micronutrient::Selenium), 0.0);

    // A composite inside another counts with its own known share: (250 * 0.1 + 100) of 350 kcal.
    const FoodData withMilk = Load(21);
    EXPECT_DOUBLE_EQ(*withMilk.micronutrients[Micronutrient::VitaminC], (2.5 + 10) / 2);
    EXPECT_DOUBLE_EQ(share(withMilk, Micronutrient::VitaminC), 125.0 / 350);
    EXPECT_DOUBLE_EQ(share(withMilk, Micronutrient::Water), 125.0 / 350);

    EXPECT_TRUE(Load(22).micronutrients.IsEmpty());
    // A plain food knows each amount wholly or not at all.
    EXPECT_DOUBLE_EQ(share(Load(11), Micronutrient::Iron), 1.0);
    EXPECT_DOUBLE_EQ(share(Load(11), Micronutrient::VitaminC), 0.0);

    // A component's change reaches the composite at its next load.
    AddFood(11, "Oats", 300, Values({{Micronutrient::VitaminC, 2}}));
    EXPECT_DOUBLE_EQ(*Load(20).micronutrients[Micronutrient::VitaminC], (5.0 + 3.0) / 2);
    EXPECT_DOUBLE_EQ(share(Load(20), Micronutrient::VitaminC), 1.0);
}

TEST_F(FoodMicronutrientsTest, TheNutrientDatabaseIsEmptiedInAFileWithoutTheTable)
{
    // The pass with the table runs first, so the table is dropped from a store that has it. Either
    // way, recreating must empty the foods and amounts and leave a store where saving a food
    // stores its amounts again.
    for (bool withTable : {true, false}) {
        SCOPED_TRACE(withTable ? "with the table" : "a file made before it");
        if (!withTable) {
            CFoodMicronutrientsTable table(Store());
            ASSERT_TRUE(table.DropDatabase());
        }
        EXPECT_TRUE(NutrientImport(Store(), nullptr, nullptr).RecreateNutrientDatabases());
        EXPECT_TRUE(Stored().empty());
        EXPECT_EQ(CFoodTable(Store()).Count(), 0u);
        AddFood(10, "Milk", 100, kMilk);
        EXPECT_EQ(Load(10).micronutrients, kMilk);
    }
}
