/*
 * Tests FoodRecords, which saves and loads foods and their component rows through a food table and
 * a sub-food table. It covers the energy shares of plain foods, composite values derived from
 * components by weight, cycles among composites, replacing a food's saved rows, the limit of 64
 * components, and loads that see changes made through another table or another open store. The
 * fixture keeps one FoodRecords over tables that last the whole test, so repeated loads go through
 * the same object. A second FoodRecords shows that results do not depend on which object read a
 * food first.
 */
#include "fooddb/FoodRecords.h"
#include "storage/CFoodTable.h"
#include "storage/CSubFoodTable.h"
#include "support/TestStore.h"

namespace {

class FoodRecordsTest : public TestStore
{
protected:
    void SetUp() override
    {
        TestStore::SetUp();
        m_foods = std::make_unique<CFoodTable>(Store());
        m_parts = std::make_unique<CSubFoodTable>(Store());
        m_records = std::make_unique<FoodRecords>(*m_foods, *m_parts);
    }

    // Sodium is 10 × id, so foods that share other values still differ and mixing errors show up
    // in every nutrient.
    FoodData Plain(quint32 id, double energy, double protein, double fat = 0, double carbohydrate = 0)
    {
        FoodData f;
        f.id = id;
        f.name = QStringLiteral("food %1").arg(id);
        f.values[Nutrient::Energy] = energy;
        f.values[Nutrient::Protein] = protein;
        f.values[Nutrient::Fat] = fat;
        f.values[Nutrient::Carbohydrate] = carbohydrate;
        f.values[Nutrient::Sodium] = 10 * id;
        f.referenceWeight = 100;
        EXPECT_TRUE(m_records->SaveFood(f));
        return f;
    }

    // Only the reference weight, which is the sum of the component weights, is set here. All
    // values are left for the load to derive from the components.
    FoodData Composite(quint32 id, std::vector<FoodComponent> parts)
    {
        FoodData f;
        f.id = id;
        f.name = QStringLiteral("recipe %1").arg(id);
        for (const FoodComponent& c : parts)
            f.referenceWeight += c.weight;
        f.components = std::move(parts);
        EXPECT_TRUE(m_records->SaveFood(f));
        return f;
    }

    FoodData Load(quint32 id)
    {
        FoodData f;
        m_records->LoadFood(id, &f);
        return f;
    }

    // These are made in SetUp once the store is open. m_records refers to both tables, so they are
    // declared first and are therefore destroyed after it.
    std::unique_ptr<CFoodTable> m_foods;
    std::unique_ptr<CSubFoodTable> m_parts;
    std::unique_ptr<FoodRecords> m_records;
};

} // namespace

TEST_F(FoodRecordsTest, SharesOfAPlainFood)
{
    Plain(1, 41, 10);
    FoodData f = Load(1);
    EXPECT_EQ(f.values.Share(EnergyShare::Protein), 100);
    EXPECT_EQ(f.values.Share(EnergyShare::Fat), 0);
    // A food with 0 kcal, or with as little as 0.0099 kcal, gets all eight shares 0 and not shares
    // of its tiny energy.
    Plain(2, 0, 10);
    EXPECT_EQ(Load(2).values.percentages, (std::array<double, 8>{}));
    Plain(3, 0.0099, 10, 5);
    EXPECT_EQ(Load(3).values.percentages, (std::array<double, 8>{}));

    FoodData missing;
    missing.values[Nutrient::Energy] = 5;
    // The failed load still clears the values that were passed in, so a caller never sees stale
    // numbers.
    EXPECT_FALSE(m_records->LoadFood(99, &missing));
    EXPECT_EQ(missing.values, NutrientValues());
}

TEST_F(FoodRecordsTest, CompositeValuesComeFromTheComponents)
{
    const FoodData a = Plain(1, 100, 10);
    const FoodData b = Plain(2, 300, 0, 20);
    // 50 g is 0.5 of food 1's per-100 g values and 150 g is 1.5 of food 2's, summed and divided by
    // 2 for 200 g. For energy that is (50 + 450) / 2 = 250.
    Composite(10, {{1, 50, 1, QString()}, {2, 150, 1.5, QStringLiteral("cup")}});
    const FoodData c = Load(10);
    ASSERT_EQ(c.components.size(), 2u);
    EXPECT_EQ(c.referenceWeight, 200);
    for (int i = 0; i < kNutrientCount; ++i)
        EXPECT_NEAR(c.values.amounts[i], (0.5 * a.values.amounts[i] + 1.5 * b.values.amounts[i]) / 2, 1e-9)
            << i;
    // Components come back in their order, with their servings.
    EXPECT_EQ(c.components[0], (FoodComponent{1, 50, 1, QString()}));
    EXPECT_EQ(c.components[1], (FoodComponent{2, 150, 1.5, QStringLiteral("cup")}));

    // All weights 0: all values 0.
    Composite(11, {{1, 0, 0, QString()}, {2, 0, 0, QString()}});
    EXPECT_EQ(Load(11).values, NutrientValues());

    // A deleted component counts as nothing, its weight still counts.
    Composite(12, {{1, 100, 1, QString()}, {7, 100, 1, QString()}});
    EXPECT_DOUBLE_EQ(Load(12).values[Nutrient::Energy], 50);
}

TEST_F(FoodRecordsTest, AFoodThatContainsItselfCountsTheRepeatAsNothing)
{
    Plain(1, 100, 10);
    Composite(20, {{1, 100, 1, QString()}, {21, 100, 1, QString()}});
    Composite(21, {{20, 100, 1, QString()}, {1, 100, 1, QString()}});
    // Food 22 contains itself. The repeat counts as 0 and food 1's 50 g gives 50 kcal in 100 g, so
    // 50.
    Composite(22, {{22, 50, 1, QString()}, {1, 50, 1, QString()}});
    // 21 leads back to 20 and 20 to 21: each counts the other as nothing, (0 + 100) / 2, whichever
    // is read first.
    EXPECT_DOUBLE_EQ(Load(20).values[Nutrient::Energy], 50);
    EXPECT_DOUBLE_EQ(Load(21).values[Nutrient::Energy], 50);
    EXPECT_DOUBLE_EQ(Load(22).values[Nutrient::Energy], 50);
    FoodRecords other(*m_foods, *m_parts);
    FoodData f;
    ASSERT_TRUE(other.LoadFood(21, &f));
    EXPECT_DOUBLE_EQ(f.values[Nutrient::Energy], 50);
    // A recipe holding a food of the cycle counts that food as it is: 23 = (50 + 100) / 2.
    Composite(23, {{20, 100, 1, QString()}, {1, 100, 1, QString()}});
    // 100 g of 20 (50 kcal per 100 g) and 100 g of food 1 (100 kcal): (50 + 100) / 2 = 75.
    EXPECT_DOUBLE_EQ(Load(23).values[Nutrient::Energy], 75);
}

TEST_F(FoodRecordsTest, SavingReplacesTheRecordAndItsRows)
{
    Plain(1, 100, 10);
    Plain(2, 200, 10);
    FoodData f = Composite(10, {{1, 50, 1, QString()}, {2, 50, 0.1, QString()}});
    f.components.pop_back();
    f.name = QStringLiteral("renamed");
    // Saving again with one component removes the other component row. The count of 3 shows that
    // the food record was replaced, not added.
    ASSERT_TRUE(m_records->SaveFood(f));
    const FoodData back = Load(10);
    EXPECT_EQ(back.name, QStringLiteral("renamed"));
    EXPECT_EQ(back.components.size(), 1u);
    EXPECT_EQ(m_foods->Count(), 3u);
    ASSERT_NE(m_foods->FindId(10), 0u);
    m_foods->Load();
    EXPECT_EQ(m_foods->Buffer().componentCount, 1u);

    // At most 64 components are written, and at most 64 rows are read.
    Composite(30, std::vector<FoodComponent>(70, FoodComponent{1, 1, 1, QString()}));
    EXPECT_EQ(Load(30).components.size(), 64u);
    for (int i = 0; i < 6; ++i) {
        // Six extra component rows for food 30 go straight into the table, so the food now has 70
        // rows again, and the load still returns 64.
        m_parts->Buffer() = {30, 2, 1, QString(), 1};
        m_parts->NewRecord();
    }
    EXPECT_EQ(Load(30).components.size(), 64u);
}

TEST_F(FoodRecordsTest, AFoodReadAgainAfterAnyChangeHereOrInAnotherProgram)
{
    Plain(1, 100, 5);
    Composite(2, {{1, 50, 1, QString()}});
    // The composite is 50 g made only of food 1, so per 100 g it has food 1's energy, and each
    // change to food 1 shows up in it unchanged.
    EXPECT_EQ(Load(2).values[Nutrient::Energy], 100);
    // Changed through another table of this program.
    CFoodTable other(Store());
    ASSERT_TRUE(other.FindId(1) && other.Load());
    other.Buffer().values[Nutrient::Energy] = 300;
    other.Save();
    EXPECT_EQ(Load(1).values[Nutrient::Energy], 300);
    EXPECT_EQ(Load(2).values[Nutrient::Energy], 300);
    // Changed by another program on the same file.
    {
        QString message;
        // A second store opened on the same file plays the other program. Its table is closed at
        // the end of the block, before the next load.
        std::unique_ptr<RecordStore> peer = RecordStore::Open(StorePath(), nullptr, &message);
        ASSERT_TRUE(peer) << message.toStdString();
        CFoodTable theirs(*peer);
        ASSERT_TRUE(theirs.FindId(1) && theirs.Load());
        theirs.Buffer().values[Nutrient::Energy] = 50;
        theirs.Save();
    }
    EXPECT_EQ(Load(2).values[Nutrient::Energy], 50);
    // Deleted: no food, not the one read before.
    ASSERT_TRUE(other.FindId(1));
    other.DeleteCurrent();
    FoodData gone;
    EXPECT_FALSE(m_records->LoadFood(1, &gone));
}
