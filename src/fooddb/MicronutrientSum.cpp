/*
 * Adds foods up portion by portion, keeping running totals of amounts, energy and weight from
 * which Per100g and KnownShares are worked out at any time; SharesOf gives a plain food's shares
 * to pass to Add.
 */
#include "MicronutrientSum.h"

void MicronutrientSum::Add(const MicronutrientValues& per100g, const MicronutrientShares& known,
                           double kcalPer100g, double grams)
{
    // A portion's energy counts toward the total even where it does not know an amount, so such
    // parts lower the known share: 200 g at 50 kcal per 100 g gives 100 kcal.
    const double energy = kcalPer100g * grams * 0.01;
    m_energy += energy;
    m_grams += grams;
    for (int i = 0; i < kMicronutrientCount; ++i) {
        if (!per100g.amounts[i])
            continue;
        m_amounts.amounts[i] = m_amounts.amounts[i].value_or(0.0) + *per100g.amounts[i] * grams * 0.01;
        // Known energy and known weight are both kept, weighted by the part's own share, so
        // KnownShares can fall back on weight.
        m_knownEnergy[i] += energy * known[i];
        m_knownGrams[i] += grams * known[i];
    }
}

MicronutrientValues MicronutrientSum::Per100g() const
{
    MicronutrientValues v;
    if (m_grams <= 0)
        return v;
    for (int i = 0; i < kMicronutrientCount; ++i)
        if (m_amounts.amounts[i])
            v.amounts[i] = *m_amounts.amounts[i] * 100.0 / m_grams;
    return v;
}

MicronutrientShares MicronutrientSum::KnownShares() const
{
    MicronutrientShares shares{};
    for (int i = 0; i < kMicronutrientCount; ++i) {
        // With no energy added the shares are by weight; with neither, they stay 0.
        if (m_energy > 0)
            shares[i] = m_knownEnergy[i] / m_energy;
        else if (m_grams > 0)
            shares[i] = m_knownGrams[i] / m_grams;
    }
    return shares;
}

MicronutrientShares MicronutrientSum::SharesOf(const MicronutrientValues& values)
{
    MicronutrientShares shares{};
    for (int i = 0; i < kMicronutrientCount; ++i)
        shares[i] = values.amounts[i] ? 1.0 : 0.0;
    return shares;
}
