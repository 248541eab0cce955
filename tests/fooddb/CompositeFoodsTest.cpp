// Composite foods of many shapes: every one answers, whatever the number of paths through it or
// the depth of its recipe.
#include "fooddb/FoodRecords.h"
#include "storage/CFoodTable.h"
#include "storage/CSubFoodTable.h"
#include "support/TestStore.h"

#include <functional>

namespace {

// Foods 1..count; food 1 is plain (100 kcal, 10 g protein per 100 g), every other food holds
// the components `parts` gives it.
struct Shape
{
    const char* name;
    quint32 count;
    std::function<std::vector<quint32>(quint32)> parts;
};

std::vector<quint32> Repeated(quint32 id, int times)
{
    return std::vector<quint32>(static_cast<size_t>(times), id);
}

std::vector<quint32> AllBelow(quint32 id)
{
    std::vector<quint32> ids;
    for (quint32 j = 1; j < id; ++j)
        ids.push_back(j);
    return ids;
}

const Shape kShapes[] = {
    // 64 to the power 6 paths from the top.
    {"seven foods of 64 components of the one below", 7, [](quint32 id) { return Repeated(id - 1, 64); }},
    // Each holds all the foods below it: 2 to the power n - 2 paths.
    {"ten foods, each holding every food below it", 10, AllBelow},
    {"forty foods, each holding every food below it", 40, AllBelow},
    // Deeper than any stack.
    {"a chain 20,000 deep", 20000, [](quint32 id) { return Repeated(id - 1, 1); }},
};

class CompositeFoodsTest : public TestStore
{
protected:
    void SetUp() override
    {
        TestStore::SetUp();
        m_foods = std::make_unique<CFoodTable>(Store());
        m_parts = std::make_unique<CSubFoodTable>(Store());
        m_records = std::make_unique<FoodRecords>(*m_foods, *m_parts);
    }

    // A food of the given components, 10 g each (weights as given), its stored values left at 0.
    void Save(quint32 id, const std::vector<quint32>& parts, const std::vector<double>& weights = {})
    {
        FoodData f;
        f.id = id;
        f.name = QStringLiteral("food %1").arg(id);
        for (size_t i = 0; i < parts.size(); ++i)
            f.components.push_back({parts[i], weights.empty() ? 10.0 : weights[i], 1, QString()});
        if (parts.empty()) {
            f.values[Nutrient::Energy] = 100;
            f.values[Nutrient::Protein] = 10;
            f.referenceWeight = 100;
        }
        ASSERT_TRUE(m_records->SaveFood(f));
    }

    void Build(const Shape& shape)
    {
        RecordStore::Batch batch(Store());
        Save(1, {});
        for (quint32 id = 2; id <= shape.count; ++id)
            Save(id, shape.parts(id));
        ASSERT_TRUE(batch.Commit());
    }

    FoodData Load(quint32 id)
    {
        FoodData f;
        EXPECT_TRUE(m_records->LoadFood(id, &f)) << id;
        return f;
    }

    std::unique_ptr<CFoodTable> m_foods;
    std::unique_ptr<CSubFoodTable> m_parts;
    std::unique_ptr<FoodRecords> m_records;
};

} // namespace

TEST_F(CompositeFoodsTest, EveryShapeOfRecipeGivesTheValuesOfItsComponents)
{
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Build(shape);
        m_records = std::make_unique<FoodRecords>(*m_foods, *m_parts);
        // Every food is made of food 1 only, in some proportion: its values per 100 g.
        const FoodData top = Load(shape.count);
        EXPECT_NEAR(top.values[Nutrient::Energy], 100, 1e-6);
        EXPECT_NEAR(top.values[Nutrient::Protein], 10, 1e-6);
        EXPECT_EQ(top.values.Share(EnergyShare::Protein), 100);
        // Each food was read once; one below is computed already, only its own record is read.
        EXPECT_EQ(m_records->FoodsRead(), shape.count);
        EXPECT_NEAR(Load(shape.count / 2 + 1).values[Nutrient::Energy], 100, 1e-6);
        EXPECT_EQ(m_records->FoodsRead(), shape.count + 1);
        ASSERT_TRUE(Store().DeleteAllRecords(m_foods->Handle()) &&
                    Store().DeleteAllRecords(m_parts->Handle()));
    }
}

TEST_F(CompositeFoodsTest, FoodsThatHoldOneAnotherHaveOneValueWhicheverIsReadFirst)
{
    // Ten foods each holding the nine others and food 11 (100 kcal): each part that leads back to
    // the food counts as nothing, so each is 10 g of 100 kcal in 100 g.
    RecordStore::Batch batch(Store());
    Save(11, {});
    for (quint32 id = 1; id <= 10; ++id) {
        std::vector<quint32> parts{11};
        for (quint32 j = 1; j <= 10; ++j) {
            if (j != id)
                parts.push_back(j);
        }
        Save(id, parts);
    }
    ASSERT_TRUE(batch.Commit());
    m_records = std::make_unique<FoodRecords>(*m_foods, *m_parts);
    for (quint32 id = 1; id <= 10; ++id)
        EXPECT_NEAR(Load(id).values[Nutrient::Energy], 10, 1e-9) << id;
    // The eleven foods once, then only the record of each food asked for.
    EXPECT_EQ(m_records->FoodsRead(), 20u);
    // Read in the other order by a reader that has read nothing yet.
    FoodRecords fresh(*m_foods, *m_parts);
    for (quint32 id = 10; id >= 1; --id) {
        FoodData f;
        ASSERT_TRUE(fresh.LoadFood(id, &f));
        EXPECT_NEAR(f.values[Nutrient::Energy], 10, 1e-9) << id;
    }
}
