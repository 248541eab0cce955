/*
 * Picks a food's default serving from the serving-size table, falling back to its reference
 * weight, and converts grams to kcal.
 */
#include "FoodServing.h"

#include "storage/CMeasuresTable.h"

FoodServing FoodServing::DefaultOf(CMeasuresTable& sizes, quint32 defaultServingId, double referenceWeight)
{
    ServingRecord size;
    // A missing serving size and one of 0 g both fall back to the reference weight, labelled
    // "Reference weight".
    if (!sizes.LoadServing(defaultServingId, &size) || size.weight == 0)
        return {QStringLiteral("Reference weight"), referenceWeight};
    return {size.description, size.weight};
}

double FoodServing::Energy(double kcalPer100g, double grams)
{
    // 250 kcal per 100 g eaten as 40 g gives 250 × 40 × 0.01 = 100 kcal.
    return kcalPer100g * grams * 0.01;
}
