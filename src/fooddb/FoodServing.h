#pragma once

#include <QString>

class CMeasuresTable;

// The serving a food is offered in, labelled with and listed with: one rule for the meal entry, the
// food label and the nutrient database's list.
struct FoodServing
{
    QString name;
    double grams = 0.0;

    // The food's default serving size; its reference weight, as "Reference weight", where it has
    // none or one of 0 g.
    static FoodServing DefaultOf(CMeasuresTable& sizes, quint32 defaultServingId, double referenceWeight);
    // kcal in grams of a food of this energy per 100 g.
    static double Energy(double kcalPer100g, double grams);
};
