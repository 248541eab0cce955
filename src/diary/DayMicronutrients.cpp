/*
 * Adds up a day's micronutrients from its meal entries, works out a profile's targets, and pairs
 * the two into one line per nutrient. Sum and TargetsOf do not depend on each other; Lines takes
 * both results, so a caller computes them first.
 */
#include "DayMicronutrients.h"

#include "diary/CFoodDBDoc.h"

#include <unordered_map>

namespace DayMicronutrients {

MicronutrientSum Sum(CFoodDBDoc& doc, quint32 dayId)
{
    MicronutrientSum sum;
    // A food eaten twice is read once.
    std::unordered_map<quint32, std::optional<FoodData>> foods;
    doc.Meals().ForEachOfDay(dayId, [&](const EntryRecord& e) {
        if (e.IsExercise())
            return true;
        auto [it, added] = foods.try_emplace(e.foodId);
        if (added) {
            FoodData food;
            if (doc.LoadFood(e.foodId, &food))
                it->second = std::move(food);
        }
        if (it->second)
            sum.Add(it->second->micronutrients, it->second->micronutrientsKnown,
                    it->second->values[Nutrient::Energy], e.weight);
        return true;
    });
    return sum;
}

NutrientTargets TargetsOf(const ProfileRecord& profile)
{
    const ReferenceIntakes::Sex sex =
        profile.gender == 1 ? ReferenceIntakes::Sex::Male : ReferenceIntakes::Sex::Female;
    // The tables begin at 14 years: a child, or a profile whose age is not set, has none.
    const ReferenceIntakes::Intakes reference =
        profile.age >= 14
            ? ReferenceIntakes::Shipped().For(sex, profile.age, ReferenceIntakes::LifeStage::None)
            : ReferenceIntakes::Intakes{};
    return NutrientTargets::Combine(reference, OwnNutrientGoals{});
}

std::vector<Line> Lines(const MicronutrientSum& sum, const NutrientTargets& targets)
{
    std::vector<Line> lines;
    const MicronutrientShares known = sum.KnownShares();
    for (int i = 0; i < kMicronutrientCount; ++i) {
        const Micronutrient m = Micronutrients::At(i);
        Line line{m, sum.Amounts()[m], targets[m], std::nullopt, known[size_t(i)]};
        // A percentage needs a known amount and a positive target: 50 mg against a 200 mg target
        // gives 25, while a zero or unset target leaves it empty.
        if (line.amount && line.target.target && *line.target.target > 0)
            line.percent = *line.amount / *line.target.target * 100.0;
        lines.push_back(line);
    }
    return lines;
}

} // namespace DayMicronutrients
