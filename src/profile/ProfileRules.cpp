/*
 * Field checks and the calories-method switch shared by the profile editors: the order of the
 * plan's dates, the text of a name, and reading or setting how daily calories are found.
 */
#include "ProfileRules.h"

#include "storage/CProfileTable.h"

#include <algorithm>

namespace ProfileRules {

bool TargetBeforeStart(FileTime startDate, FileTime targetDate)
{
    // Equal dates pass; only a strictly earlier target is refused.
    return targetDate.Date().Ticks() < startDate.Date().Ticks();
}

bool CheckName(const QString& text, const QString& name, QString* error)
{
    // The checks run in order and the first failure writes the message; the length limit counts
    // UTF-16 units of the untrimmed text.
    if (text.trimmed().isEmpty())
        *error = QStringLiteral("%1 must not be blank.").arg(name);
    else if (text.size() > ProfileRecord::kMaxNameLength)
        *error = QStringLiteral("%1 has at most %2 characters.").arg(name).arg(ProfileRecord::kMaxNameLength);
    else if (std::any_of(text.begin(), text.end(),
                         [](QChar ch) { return ch.category() == QChar::Other_Control; }))
        *error = QStringLiteral("%1 cannot hold line ends, tabs or other control characters.").arg(name);
    else
        return true;
    return false;
}

CaloriesMethod CaloriesMethodOf(const ProfileRecord& profile)
{
    // A stored figure above 0 means User, whatever the intake flag says.
    if (profile.userCalories > 0)
        return CaloriesMethod::User;
    return profile.Has(CProfileTable::kCaloriesFromIntake) ? CaloriesMethod::Intake
                                                           : CaloriesMethod::HarrisBenedict;
}

void SetCaloriesMethod(ProfileRecord& profile, CaloriesMethod method, std::optional<double> userCalories)
{
    switch (method) {
    case CaloriesMethod::HarrisBenedict:
    case CaloriesMethod::Intake:
        profile.Set(CProfileTable::kCaloriesFromIntake, method == CaloriesMethod::Intake);
        profile.userCalories = 0;
        break;
    case CaloriesMethod::User:
        // Without a figure, User keeps the stored one, which may be 0.
        if (userCalories)
            profile.userCalories = *userCalories;
        break;
    }
}

} // namespace ProfileRules
