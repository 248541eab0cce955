#pragma once

#include <QString>

// Body weights and heights between the stored metric units and the units shown: kg and cm when
// the profile is metric, else lbs and in. Every conversion of the program goes through these.
namespace Units {

// Multiplies a metric figure into the US unit, and one in the US unit back.
struct Factors
{
    double toUs;
    double fromUs;
};
constexpr Factors kKgLbs{2.204585537918871, 0.4536};
constexpr Factors kCmIn{0.39370078740157477, 2.54};

constexpr double KgToShown(double kg, bool metric)
{
    return metric ? kg : kg * kKgLbs.toUs;
}

constexpr double ShownToKg(double value, bool metric)
{
    return metric ? value : value * kKgLbs.fromUs;
}

constexpr double CmToShown(double cm, bool metric)
{
    return metric ? cm : cm * kCmIn.toUs;
}

constexpr double ShownToCm(double value, bool metric)
{
    return metric ? value : value * kCmIn.fromUs;
}

// The names of the units shown.
inline QString WeightUnit(bool metric)
{
    return metric ? QStringLiteral("kg") : QStringLiteral("lbs");
}

inline QString HeightUnit(bool metric)
{
    return metric ? QStringLiteral("cm") : QStringLiteral("in");
}

} // namespace Units
