#pragma once

#include <unordered_map>

#include "fooddb/FoodData.h"
#include "storage/CFoodMicronutrientsTable.h"

class CFoodTable;
class CSubFoodTable;

// Adds grams of a food (values per 100 g) to a running total and recomputes its shares.
void AddScaledFood(NutrientValues& target, const NutrientValues& food, double grams);
// The shares of a food: the energy-share rule, and none at all for a food of under 0.01 kcal.
void ComputeFoodPercentages(NutrientValues& values);

// Reads and writes foods with their components through the given tables; the tables' cursors
// and buffers are used as scratch space. What is read and computed is kept until any record of
// the data file changes: each food is read and computed once per change, however many recipes
// hold it and however often a day is computed.
class FoodRecords
{
public:
    FoodRecords(CFoodTable& foods, CSubFoodTable& components);

    // False, with zero values, when no food has this id. A composite food's values are those of
    // its components, each computed once, in the order they hold one another. A component that
    // is missing, or that leads back to the food it is in (the food itself, or one holding it at
    // any depth: a cycle an older file may hold), counts as zero values while its weight still
    // counts; so a food in a cycle has the same values whichever food is read first. Its
    // micronutrients are summed the same way (MicronutrientSum): a component that does not know
    // an amount adds none and lowers the share known.
    bool LoadFood(quint32 id, FoodData* food);
    // Writes the food record (replacing the one with its id), its component rows and its
    // micronutrients, in one transaction.
    bool SaveFood(const FoodData& food);

    // Food records read from the store so far: the work of loading grows with the foods and
    // components of a recipe, not with the paths through it.
    quint64 FoodsRead() const { return m_foodsRead; }

private:
    static constexpr size_t kCacheSize = 1024;
    static constexpr size_t kValuesSize = 65536;

    // The record and its component rows; false when no food has this id.
    bool Read(quint32 id, FoodData* food);
    void ReadComponents(quint32 id, std::vector<FoodComponent>* out);
    // The values of every food reachable from root not computed yet, into m_values.
    void Compute(const FoodData& root);

    struct Computed
    {
        NutrientValues values;
        MicronutrientValues micronutrients;
        MicronutrientShares known{};
    };

    CFoodTable& m_foods;
    CSubFoodTable& m_components;
    CFoodMicronutrientsTable m_micronutrients;
    std::unordered_map<quint32, FoodData> m_cache;  // foods as LoadFood gave them
    std::unordered_map<quint32, Computed> m_values; // the values of each food computed
    qint64 m_cacheChanges = -1;                     // the store's change count they belong to
    quint64 m_foodsRead = 0;
};
