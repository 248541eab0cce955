#include "fooddb/MicronutrientFile.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using M = Micronutrient;

// The ids of the shipped database's foods.
QSet<quint32> ShippedFoodIds()
{
    QFile file(QStringLiteral(":/Vellamo.csv"));
    QSet<quint32> ids;
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            ids.insert(lines[i].left(lines[i].indexOf(',')).toUInt());
    return ids;
}

} // namespace

// Amounts of the shipped file against the USDA's own values for the food (SR24, per 100 g, as
// the source files give them), and the conversions made of them.
TEST(ShippedNutrients, HoldTheSourcesValuesConverted)
{
    struct Case
    {
        quint32 id;
        const char* food;
        M nutrient;
        std::optional<double> amount;
        double within; // a converted amount is rounded
    };
    const Case cases[] = {
        // Vitamin A: retinol 671 µg, beta-carotene 158 µg.
        {1001, "Butter, salted", M::VitaminA, 671 + 158 / 12.0, 0.05},
        // Vitamin D: 60 IU at 40 IU per µg.
        {1001, "Butter, salted", M::VitaminD, 60 / 40.0, 0},
        {1001, "Butter, salted", M::Thiamine, 0.005, 0},
        {1001, "Butter, salted", M::TransFat, 3.278, 0},
        // Vitamin A: beta-carotene 8285 µg, alpha-carotene 3477 µg.
        {11124, "Carrots, raw", M::VitaminA, 8285 / 12.0 + 3477 / 24.0, 0.05},
        {11124, "Carrots, raw", M::Fluoride, 3.2, 0},
        // Vitamin A: retinol 160 µg, beta-cryptoxanthin 9 µg; vitamin D 82 IU.
        {1123, "Egg, whole, raw, fresh", M::VitaminA, 160 + 9 / 24.0, 0.05},
        {1123, "Egg, whole, raw, fresh", M::VitaminD, 82 / 40.0, 0},
        {1123, "Egg, whole, raw, fresh", M::Choline, 293.8, 0},
        {1123, "Egg, whole, raw, fresh", M::Omega3, 0.102, 0},
        {1123, "Egg, whole, raw, fresh", M::Selenium, 30.7, 0},
        // The source gives no vitamin D, E or K, choline, trans fat or caffeine for it.
        {15076, "Fish, salmon, Atlantic, wild, raw", M::Omega3, 2.018, 0},
        {15076, "Fish, salmon, Atlantic, wild, raw", M::VitaminB12, 3.18, 0},
        {15076, "Fish, salmon, Atlantic, wild, raw", M::VitaminA, 12, 0},
        {15076, "Fish, salmon, Atlantic, wild, raw", M::VitaminD, {}, 0},
        {15076, "Fish, salmon, Atlantic, wild, raw", M::Choline, {}, 0},
        {15076, "Fish, salmon, Atlantic, wild, raw", M::Caffeine, {}, 0},
        {15076, "Fish, salmon, Atlantic, wild, raw", M::Fluoride, {}, 0},
        {14209, "Coffee, brewed from grounds", M::Caffeine, 40, 0},
        {14209, "Coffee, brewed from grounds", M::Fluoride, 90.7, 0},
        {14209, "Coffee, brewed from grounds", M::VitaminA, 0, 0},
        // Vitamin A: alpha-carotene 11, beta-carotene 71, beta-cryptoxanthin 116 µg.
        {9200, "Oranges, raw", M::VitaminA, 71 / 12.0 + (11 + 116) / 24.0, 0.05},
        {9200, "Oranges, raw", M::VitaminC, 53.2, 0},
        {9200, "Oranges, raw", M::TransFat, {}, 0},
        {11457, "Spinach, raw", M::VitaminK, 482.9, 0},
        {11457, "Spinach, raw", M::Folate, 194, 0},
        {11457, "Spinach, raw", M::Iron, 2.71, 0},
        {12061, "Nuts, almonds", M::VitaminE, 26.22, 0},
        {12061, "Nuts, almonds", M::Omega6, 12.059, 0},
        {12061, "Nuts, almonds", M::Magnesium, 268, 0},
        // Vitamin A: retinol 4948, beta-carotene 232, alpha-carotene 11, beta-cryptoxanthin 13 µg.
        {13325, "Beef, liver, raw", M::VitaminA, 4948 + 232 / 12.0 + (11 + 13) / 24.0, 0.05},
        {13325, "Beef, liver, raw", M::VitaminD, 49 / 40.0, 0},
        {13325, "Beef, liver, raw", M::Copper, 9.755, 0},
        {13325, "Beef, liver, raw", M::VitaminB12, 59.3, 0},
        // Vitamin A only in IU (3571): retinol and carotenes count differently, so it is unknown.
        {4683, "Margarine-like spread, 67-70% fat, tub", M::VitaminA, {}, 0},
        {4683, "Margarine-like spread, 67-70% fat, tub", M::Omega6, 20.477, 0},
        {4683, "Margarine-like spread, 67-70% fat, tub", M::Calcium, {}, 0},
        {4683, "Margarine-like spread, 67-70% fat, tub", M::Water, 29.52, 0},
        // Vitamin A only in IU, and 0 IU: none of any kind.
        {17167, "Game meat, elk, cooked, roasted", M::VitaminA, 0, 0},
        {17167, "Game meat, elk, cooked, roasted", M::VitaminD, {}, 0},
        {17167, "Game meat, elk, cooked, roasted", M::Folate, 9, 0},
    };
    MicronutrientFile file;
    ASSERT_TRUE(file.Read(QString::fromLatin1(MicronutrientFile::kShippedPath)))
        << file.Error().toStdString();
    for (const Case& c : cases) {
        const std::string what = std::string(c.food) + ", " + Micronutrients::Info(c.nutrient).key;
        ASSERT_TRUE(file.Foods().contains(c.id)) << what;
        const std::optional<double> amount = file.Foods()[c.id][c.nutrient];
        ASSERT_EQ(amount.has_value(), c.amount.has_value()) << what;
        if (c.amount) {
            EXPECT_NEAR(*amount, *c.amount, c.within + 1e-9) << what;
        }
    }
}

// Every line is a food of the shipped database, and a food the source gives nothing for has none.
TEST(ShippedNutrients, AreForTheShippedFoods)
{
    MicronutrientFile file;
    ASSERT_TRUE(file.Read(QString::fromLatin1(MicronutrientFile::kShippedPath)))
        << file.Error().toStdString();
    const QSet<quint32> ids = ShippedFoodIds();
    EXPECT_GT(ids.size(), 7900);
    EXPECT_GT(file.Foods().size(), 7900);
    int withoutValue = 0;
    for (auto it = file.Foods().cbegin(); it != file.Foods().cend(); ++it) {
        EXPECT_TRUE(ids.contains(it.key())) << it.key();
        withoutValue += it.value().IsEmpty();
    }
    EXPECT_EQ(withoutValue, 0);
    EXPECT_TRUE(ids.contains(23999)); // the ground beef calculator, no food of its own
    EXPECT_FALSE(file.Foods().contains(23999));
}
