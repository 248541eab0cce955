#pragma once

#include "platform/DataExchange.h"
#include "platform/FileTime.h"
#include "profile/MeasureText.h"

#include <QString>

#include <optional>

struct ProfileRecord;

// The rules of the profile's fields as the profile pages, the profile view and the options check
// them; the command line checks by the same ones.
namespace ProfileRules {

// The figures each field takes; body figures in the units the profile shows.
constexpr qint64 kMinAge = 0;
constexpr qint64 kMaxAge = 32767;
constexpr MeasureText::Range kHeight{0, DataExchange::kMaxNumber};
constexpr MeasureText::Range kWeight{0, DataExchange::kMaxNumber}; // start, target and a day's weight
constexpr MeasureText::Range kWeeklyLoss{-DataExchange::kMaxNumber, DataExchange::kMaxNumber};
constexpr double kMinUserCalories = 0;
constexpr double kMaxUserCalories = DataExchange::kMaxNumber;

// A plan ends after it starts: an earlier target date would turn the loss into a gain.
bool TargetBeforeStart(FileTime startDate, FileTime targetDate);

// A profile's name: not blank, at most ProfileRecord::kMaxNameLength characters, no line ends,
// tabs or other control characters. False with a message naming `name` else.
bool CheckName(const QString& text, const QString& name, QString* error);

// The ways the required calories are found: Harris-Benedict, the last 14 days' intake, or the
// user's own figure.
enum class CaloriesMethod
{
    HarrisBenedict,
    Intake,
    User,
};
CaloriesMethod CaloriesMethodOf(const ProfileRecord& profile);
// As the options store the choice: the first two clear the user's figure; User stores the figure
// when one is given and else keeps the one stored.
void SetCaloriesMethod(ProfileRecord& profile, CaloriesMethod method, std::optional<double> userCalories);

} // namespace ProfileRules
