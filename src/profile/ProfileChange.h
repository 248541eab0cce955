#pragma once

#include "platform/FileTime.h"
#include "profile/ProfileRules.h"

#include <QString>

#include <functional>
#include <optional>

struct ProfileRecord;

// Changes to a profile's personal data, diet plan and settings, checked together by the rules of
// the profile pages, the profile view and the options, and applied all or none. Figures come as
// typed: weights and heights in the units the profile has after the change, unless they name
// their own.
class ProfileChange
{
public:
    enum class Field
    {
        Name,
        Sex,
        Age,
        Height,
        StartDate,
        StartWeight,
        TargetWeight,
        TargetDate,
        WeeklyLoss,
        CaloriesMethod,
        UserCalories,
        Units,
        DateFormat,
    };

    std::optional<QString> name;
    std::optional<bool> male;
    std::optional<QString> age;
    std::optional<QString> height;
    std::optional<FileTime> startDate;
    std::optional<QString> startWeight;
    std::optional<QString> targetWeight;
    // The plan's end: kept as the weekly loss it gives, as the wizard keeps it.
    std::optional<FileTime> targetDate;
    std::optional<QString> weeklyLoss; // a weight per week, negative for a gain
    std::optional<ProfileRules::CaloriesMethod> caloriesMethod;
    std::optional<QString> userCalories; // kcal per day
    std::optional<bool> metric;
    std::optional<bool> dayMonthYear;

    bool IsEmpty() const;
    // The profile with every change, or false with a message naming the first field refused (by
    // nameOf) and the profile as it was.
    bool ApplyTo(ProfileRecord* profile, const std::function<QString(Field)>& nameOf, QString* error) const;
};
