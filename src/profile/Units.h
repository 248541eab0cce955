#pragma once

// Body weights and heights between the stored metric units and the units shown: kg and cm when
// the profile is metric, else lbs and in. Every conversion of the program goes through these.
namespace Units {

constexpr double kKgToLbs = 2.204585537918871;
constexpr double kLbsToKg = 0.4536;
constexpr double kCmToIn = 0.39370078740157477;
constexpr double kInToCm = 2.54;

constexpr double KgToShown(double kg, bool metric)
{
    return metric ? kg : kg * kKgToLbs;
}

constexpr double ShownToKg(double value, bool metric)
{
    return metric ? value : value * kLbsToKg;
}

constexpr double CmToShown(double cm, bool metric)
{
    return metric ? cm : cm * kCmToIn;
}

constexpr double ShownToCm(double value, bool metric)
{
    return metric ? value : value * kInToCm;
}

} // namespace Units
