/*
 * Builds a nutrition label for one food and draws it. Of loads the food through FoodRecords, picks
 * its default serving, and fixes every row's text and position. Paint then only places those texts
 * and the frame lines on a surface. Values are stored per 100 g and scaled to the serving's
 * weight.
 */
#include "FoodLabel.h"

#include "fooddb/FoodRecords.h"
#include "fooddb/FoodServing.h"
#include "profile/NumberFormat.h"
#include "storage/CFoodTable.h"
#include "storage/CMeasuresTable.h"
#include "storage/CSubFoodTable.h"

FoodLabel FoodLabel::Of(RecordStore& store, quint32 foodId)
{
    CFoodTable foods(store);
    CSubFoodTable components(store);
    CMeasuresTable sizes(store);
    FoodData food;
    FoodRecords(foods, components).LoadFood(foodId, &food);

    FoodLabel label;
    label.m_name = food.name;
    const FoodServing serving = FoodServing::DefaultOf(sizes, food.defaultServingId, food.referenceWeight);
    label.m_serving = serving.name;
    const double w = serving.grams;
    label.m_weight = FormatFixed(w, 5, 0) + QStringLiteral(" g");
    // Per serving; a weight of 0 leaves the amounts per 100 g.
    const auto amount = [&](Nutrient n) { return w == 0 ? food.values[n] : food.values[n] * w * 0.01; };
    const auto share = [&](EnergyShare e) {
        // With no serving weight, every share reads 0 % rather than the food's own shares.
        return FormatFixed(w == 0 ? 0.0 : food.values.Share(e), 5, 1) + QStringLiteral(" %");
    };
    const auto grams = [&](Nutrient n) { return FormatFixed(amount(n), 6, 1) + QStringLiteral(" g"); };
    const auto milligrams = [&](Nutrient n) { return FormatFixed(amount(n), 6, 1) + QStringLiteral(" mg"); };

    std::vector<Row>& r = label.m_rows;
    // Each row carries its y and the x of its value's right edge. Calories sits at y 74; the seven
    // rows with an energy share follow from y 88 in steps of 14, so Alcohol lands at 172 and
    // Sodium starts below it at 186.
    r.push_back({74,
                 tr("Calories:"),
                 FormatFixed(FoodServing::Energy(food.values[Nutrient::Energy], w), 6, 0) + tr(" kcal"),
                 176,
                 {}});
    // These labels are plain Latin-1 text and, unlike the other rows, are not passed through tr.
    const std::tuple<const char*, Nutrient, EnergyShare> shared[] = {
        {"Protein:", Nutrient::Protein, EnergyShare::Protein},
        {"Fat:", Nutrient::Fat, EnergyShare::Fat},
        {"Saturates:", Nutrient::Saturates, EnergyShare::Saturates},
        {"Monounsaturates:", Nutrient::Monounsaturates, EnergyShare::Monounsaturates},
        {"Polyunsaturates:", Nutrient::Polyunsaturates, EnergyShare::Polyunsaturates},
        {"Carbohydrate:", Nutrient::Carbohydrate, EnergyShare::Carbohydrate},
        {"Alcohol:", Nutrient::Alcohol, EnergyShare::Alcohol},
    };
    int y = 88;
    for (const auto& [text, n, e] : shared) {
        r.push_back({y, QString::fromLatin1(text), grams(n), 164, share(e)});
        y += 14;
    }
    r.push_back({186, tr("Sodium:"), milligrams(Nutrient::Sodium), 172, {}});
    r.push_back({200, tr("Cholesterol:"), milligrams(Nutrient::Cholesterol), 172, {}});
    r.push_back({214, tr("Fiber:"), grams(Nutrient::Fiber), 172, {}});
    return label;
}

void FoodLabel::Paint(IDrawSurface& s) const
{
    const IDrawSurface::Color black{0, 0, 0};
    const auto text = [&](int x, int y, const QString& t) {
        s.Text(x, y, t, kTextHeight, IDrawSurface::Weight::Normal, black);
    };
    const auto right = [&](int edge, int y, const QString& t) {
        // Right-aligned: the text starts its own width to the left of the edge.
        text(edge - s.TextWidth(t, kTextHeight), y, t);
    };
    s.SetPen(black);
    // Frame of the 240-wide label: horizontal rules at y 24, 70 and 240, and column rules at x 120
    // and 180 running from 70 down to 240.
    for (int y : {24, 70, 240})
        s.Line(0, y, 240, y);
    for (int x : {120, 180})
        s.Line(x, 70, x, 240);
    text(8, 28, tr("Food name:"));
    text(70, 28, m_name);
    text(8, 42, tr("Serving:"));
    text(70, 42, m_serving);
    text(8, 56, tr("Weight:"));
    text(70, 56, m_weight);
    for (const Row& row : m_rows) {
        text(8, row.y, row.label);
        right(row.valueRight, row.y, row.value);
        // Only rows given a percent draw the third column.
        if (!row.percent.isEmpty())
            right(kPercentRight, row.y, row.percent);
    }
}
