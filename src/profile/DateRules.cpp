/*
 * Date arithmetic and formatting on FileTime ticks, counting days as whole kTicksPerDay steps.
 * AddDaysWithinCalendar keeps AddDays from going past the last calendar day.
 */
#include "DateRules.h"

#include "platform/LocalDateTime.h"

FileTime AddDays(FileTime date, qint64 n)
{
    return date.AddDays(n).Date();
}

FileTime AddDaysWithinCalendar(FileTime date, double days)
{
    const qint64 room = DaysBetween(FileTime::FromDate(9999, 12, 31), date);
    // !(days >= 0) refuses NaN as well as negative values.
    if (!(days >= 0) || days > static_cast<double>(room))
        return FileTime();
    // The cast truncates, so 2.9 days adds 2.
    return AddDays(date, static_cast<qint64>(days));
}

qint64 DaysBetween(FileTime later, FileTime earlier)
{
    const qint64 diff = static_cast<qint64>(later.Ticks() - earlier.Ticks());
    // Integer division truncates toward zero, so a later time 36 hours before the earlier one
    // gives −1, not −2.
    return diff / static_cast<qint64>(FileTime::kTicksPerDay);
}

FileTime FirstDiaryDate()
{
    return FileTime::FromDate(1752, 9, 14);
}

FileTime LastDiaryDate()
{
    return FileTime::FromDate(9999, 12, 31);
}

QString DateText(FileTime date, bool dayMonthYear)
{
    // Zero ticks is FileTime()'s value, so an empty date prints as an empty string.
    if (date.Ticks() == 0)
        return QString(); // no date
    const LocalDateTime t = date.ToLocal();
    // Day-month-year leaves the day unpadded, while month-day-year pads both the month and the day
    // to two digits.
    if (dayMonthYear)
        return QStringLiteral("%1-%2-%3")
            .arg(t.day)
            .arg(t.month, 2, 10, QLatin1Char('0'))
            .arg(t.year, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1-%2-%3")
        .arg(t.month, 2, 10, QLatin1Char('0'))
        .arg(t.day, 2, 10, QLatin1Char('0'))
        .arg(t.year, 2, 10, QLatin1Char('0'));
}
