#pragma once

#include "analysis/ReportCalculator.h"
#include "platform/FileTime.h"

#include <QString>

#include <optional>

class CliArguments;
class Clock;
struct CliContext;

// The values of a command line as the commands read them; each false or empty with a message
// naming the option when the text is not one.
namespace CliInput {

// YYYY-MM-DD, "today", "yesterday" or -N, N days before the clock's today, within the dates the
// diary keeps.
bool ParseDate(const CliArguments& args, const QString& option, const Clock& clock, FileTime* out,
               QString* error);
// The same for the text of the option.
bool ParseDateText(const QString& text, const QString& option, const Clock& clock, FileTime* out,
                   QString* error);
// HH:MM.
bool ParseTime(const QString& text, int* hour, int* minute);
// A finite number with a point.
bool ParseNumber(const QString& text, double* out);
// A whole number from 0.
bool ParseCount(const QString& text, quint32* out);

// The date of --date, or today; the time of --time on that date, or the clock's time of day.
struct When
{
    FileTime date;
    FileTime time;
};
bool ResolveWhen(const CliArguments& args, const Clock& clock, When* when, QString* error);

// The --from/--to period of a report verb.
std::optional<ReportCalculator::Period> ReportPeriod(const CliContext& c, QString* error);

} // namespace CliInput
