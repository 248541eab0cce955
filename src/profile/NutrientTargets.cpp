/*
 * Merges reference intakes with a person's own goals into a target for each nutrient, and checks
 * own goals before they are taken.
 */
#include "NutrientTargets.h"

#include <cmath>

NutrientTargets NutrientTargets::Combine(const ReferenceIntakes::Intakes& reference,
                                         const OwnNutrientGoals& own)
{
    NutrientTargets targets;
    for (int i = 0; i < kMicronutrientCount; ++i) {
        const Micronutrient m = Micronutrients::At(i);
        const ReferenceIntakes::Intake& dri = reference[m];
        const OwnNutrientGoal& goal = own[m];
        Target& t = targets.m_targets[size_t(i)];
        t.ownTarget = goal.target.has_value();
        t.target = t.ownTarget ? goal.target : dri.recommended;
        // AI is flagged only when the reference target is in use and present; an own target clears
        // the flag.
        t.isAdequateIntake = !t.ownTarget && dri.recommended && dri.isAdequateIntake;
        t.ownLimit = goal.limit.has_value();
        // The target and the limit are chosen independently, so an own limit can sit beside a
        // reference target.
        t.upperLimit = t.ownLimit ? goal.limit : dri.upperLimit;
        t.shown = goal.shown;
    }
    return targets;
}

bool NutrientTargets::CheckOwn(Micronutrient m, const OwnNutrientGoal& goal, QString* error)
{
    const QString name = Micronutrients::Name(m);
    // An absent value passes. A present one must be finite and at least 0, so NaN and infinity are
    // refused.
    const auto bad = [](const std::optional<double>& v) { return v && (!std::isfinite(*v) || *v < 0); };
    // Checks run in order and only the first failure's message is written. A limit equal to the
    // target passes.
    if (bad(goal.target))
        *error = QStringLiteral("The target for %1 must be a number of at least 0.").arg(name);
    else if (bad(goal.limit))
        *error = QStringLiteral("The limit for %1 must be a number of at least 0.").arg(name);
    else if (goal.target && goal.limit && *goal.limit < *goal.target)
        *error = QStringLiteral("The limit for %1 must not be below its target.").arg(name);
    else
        return true;
    return false;
}
