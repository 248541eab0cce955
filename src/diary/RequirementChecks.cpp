/*
 * Checks nutrient totals against a profile's goals and turns the result into warning texts. Check
 * works out one flag per check, at the index of its bit, and keeps only the flags whose bit the
 * caller's mask also sets. Messages walks the same bit range and asks Message for the text of each
 * set bit. kMessages and the flag array in Check share one order, and index 0 holds no check, so a
 * check added to one must go to the other at the same index.
 */
#include "RequirementChecks.h"

#include <QCoreApplication>

namespace Requirements {

namespace {

// Kept as untranslated source texts; Message translates them in the "Requirements" context when
// asked. Qt finds a translation by its exact source text, so changing a text here leaves it
// untranslated until the catalogues follow.
const char* const kMessages[kLastCheck + 1] = {
    nullptr,
    QT_TRANSLATE_NOOP("Requirements", "Energy intake exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Protein exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Protein/energy-pct exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Protein/energy-pct to small"),
    QT_TRANSLATE_NOOP("Requirements", "Fat exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Fat/energy-pct exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Saturates/energy-pct exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Monounsaturates/energy-pct to small"),
    QT_TRANSLATE_NOOP("Requirements", "Polyunsaturates/energy-pct to small"),
    QT_TRANSLATE_NOOP("Requirements", "Cabohydrate exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Cabohydrate/energy-pct exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Cabohydrate/energy-pct to small"),
    QT_TRANSLATE_NOOP("Requirements", "Alcohol exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Alcohol/energy-pct exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Amount of sodium exceeded"),
    QT_TRANSLATE_NOOP("Requirements", "Amount of cholesterol exceeded"),
};

} // namespace

// The gram goals and the calorie figure are scaled by limits.fraction; the energy-share goals are
// not. With a fraction of 0.5 and a calorie figure of 2000, energy above 1000 sets the energy bit.
quint32 Check(quint32 mask, const NutrientValues& a, const Limits& limits)
{
    const ProfileRecord& p = limits.profile;
    const double f = limits.fraction;
    // pct is the share of energy the totals take for that part; the two goal lambdas index the
    // profile's arrays by the same EnergyShare value.
    auto pct = [&](EnergyShare s) { return a.Share(s); };
    auto pctGoal = [&](EnergyShare s) { return p.shareGoals[static_cast<int>(s)]; };
    auto gramGoal = [&](EnergyShare s) { return p.amountGoals[static_cast<int>(s)]; };
    // Every condition is evaluated whatever the mask says; the mask only decides which flags reach
    // the result.
    const bool violated[kLastCheck + 1] = {
        false,
        a[Nutrient::Energy] > f * limits.calorieFigure,
        a[Nutrient::Protein] > f * gramGoal(EnergyShare::Protein),
        pct(EnergyShare::Protein) > pctGoal(EnergyShare::Protein),
        pct(EnergyShare::Protein) < pctGoal(EnergyShare::Protein),
        a[Nutrient::Fat] > f * gramGoal(EnergyShare::Fat),
        pct(EnergyShare::Fat) > pctGoal(EnergyShare::Fat),
        pct(EnergyShare::Saturates) > pctGoal(EnergyShare::Saturates),
        pct(EnergyShare::Monounsaturates) < pctGoal(EnergyShare::Monounsaturates),
        pct(EnergyShare::Polyunsaturates) < pctGoal(EnergyShare::Polyunsaturates),
        a[Nutrient::Carbohydrate] > f * gramGoal(EnergyShare::Carbohydrate),
        pct(EnergyShare::Carbohydrate) > pctGoal(EnergyShare::Carbohydrate),
        pct(EnergyShare::Carbohydrate) < pctGoal(EnergyShare::Carbohydrate),
        a[Nutrient::Alcohol] > f * gramGoal(EnergyShare::Alcohol),
        pct(EnergyShare::Alcohol) > pctGoal(EnergyShare::Alcohol),
        a[Nutrient::Sodium] > f * p.sodiumGoal,
        a[Nutrient::Cholesterol] > f * p.cholesterolGoal,
    };
    quint32 r = 0;
    // Mask bits outside kFirstCheck..kLastCheck, such as a bit that switches warnings on, never
    // reach the result.
    for (int bit = kFirstCheck; bit <= kLastCheck; ++bit) {
        if ((mask & (1u << bit)) && violated[bit])
            r |= 1u << bit;
    }
    return r;
}

// A bit outside the range of checks gives an empty string, not an entry of the table.
QString Message(int bit)
{
    return bit >= kFirstCheck && bit <= kLastCheck
               ? QCoreApplication::translate("Requirements", kMessages[bit])
               : QString();
}

// The texts come in bit order, one for each set bit within the range.
QStringList Messages(quint32 violated)
{
    QStringList out;
    for (int bit = kFirstCheck; bit <= kLastCheck; ++bit) {
        if (violated & (1u << bit))
            out << Message(bit);
    }
    return out;
}

} // namespace Requirements
