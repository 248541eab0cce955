#pragma once

#include "storage/Micronutrients.h"

#include <array>

// Of each micronutrient, the share (0..1) of a food or a total whose amount is known.
using MicronutrientShares = std::array<double, kMicronutrientCount>;

// A sum of foods' micronutrients by weight, as a composite food and a day add them up. A part
// that does not know an amount adds nothing to it; what it leaves unknown is kept as the share
// of the sum's energy whose amount is known (of its weight when the parts have no energy). An
// amount no part knows stays unknown.
class MicronutrientSum
{
public:
    // Adds grams of a food with these amounts per 100 g, known shares and kcal per 100 g.
    void Add(const MicronutrientValues& per100g, const MicronutrientShares& known, double kcalPer100g,
             double grams);

    // The amounts of everything added.
    const MicronutrientValues& Amounts() const { return m_amounts; }
    // The amounts per 100 g of everything added; unknown where nothing was added.
    MicronutrientValues Per100g() const;
    MicronutrientShares KnownShares() const;
    double Grams() const { return m_grams; }

    // A plain food's shares: 1 where it knows the amount, 0 where it does not.
    static MicronutrientShares SharesOf(const MicronutrientValues& values);

private:
    MicronutrientValues m_amounts;
    MicronutrientShares m_knownEnergy{};
    MicronutrientShares m_knownGrams{};
    double m_energy = 0.0;
    double m_grams = 0.0;
};
