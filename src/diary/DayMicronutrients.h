#pragma once

#include "fooddb/MicronutrientSum.h"
#include "profile/NutrientTargets.h"
#include "storage/CProfileTable.h"

class CFoodDBDoc;

// A day's vitamins, minerals and other nutrients: the sum of its meals, how much of each is
// known (as a share of the day's energy), and the profile's target and upper limit for each.
namespace DayMicronutrients {

struct Line
{
    Micronutrient nutrient = Micronutrient::Calcium;
    std::optional<double> amount; // unknown when no meal of the day knows it
    NutrientTargets::Target target;
    std::optional<double> percent; // of the target
    double known = 0.0;            // share of the day's energy, 0..1
};

// The totals of the meals of a day (by its record id).
MicronutrientSum Sum(CFoodDBDoc& doc, quint32 dayId);
// The profile's targets: its own where given, else the reference intakes of its sex and age
// (none below 14 years or while the age is not set).
NutrientTargets TargetsOf(const ProfileRecord& profile);
// One line per nutrient, in Micronutrient order.
std::vector<Line> Lines(const MicronutrientSum& sum, const NutrientTargets& targets);

} // namespace DayMicronutrients
