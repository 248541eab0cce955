#pragma once

#include "storage/Micronutrients.h"

#include <array>
#include <optional>

// A person's own choices for the vitamins, minerals and other nutrients, per day in each key's
// unit: a target or a limit given here replaces the reference intake, and a nutrient not shown
// stays out of the diary's panel.
struct OwnNutrientGoal
{
    std::optional<double> target;
    std::optional<double> limit;
    bool shown = true;

    bool operator==(const OwnNutrientGoal&) const = default;
};

struct OwnNutrientGoals
{
    std::array<OwnNutrientGoal, kMicronutrientCount> goals{};

    OwnNutrientGoal& operator[](Micronutrient m) { return goals[static_cast<size_t>(m)]; }
    const OwnNutrientGoal& operator[](Micronutrient m) const { return goals[static_cast<size_t>(m)]; }
    bool operator==(const OwnNutrientGoals&) const = default;
};
