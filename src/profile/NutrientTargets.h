#pragma once

#include "profile/OwnNutrientGoals.h"
#include "profile/ReferenceIntakes.h"

#include <QString>

#include <array>
#include <optional>

// A day's target and upper limit for each nutrient: the person's own where given, else the
// reference intake of their group on that day.
class NutrientTargets
{
public:
    struct Target
    {
        std::optional<double> target;
        bool isAdequateIntake = false; // the reference target is an AI
        bool ownTarget = false;
        // Checked against the day's total: a UL of all intake, or the person's own limit.
        std::optional<double> upperLimit;
        bool ownLimit = false;
        bool shown = true;

        bool operator==(const Target&) const = default;
    };

    static NutrientTargets Combine(const ReferenceIntakes::Intakes& reference, const OwnNutrientGoals& own);

    // An own target or limit as the diet goals and the command line take it: not negative, and a
    // limit not below the target. False with a message naming the nutrient else.
    static bool CheckOwn(Micronutrient m, const OwnNutrientGoal& goal, QString* error);

    const Target& operator[](Micronutrient m) const { return m_targets[static_cast<size_t>(m)]; }

private:
    std::array<Target, kMicronutrientCount> m_targets{};
};
