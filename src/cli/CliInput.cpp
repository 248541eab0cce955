#include "CliInput.h"

#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "diary/CFoodDBDoc.h"
#include "platform/Clock.h"
#include "profile/DateRules.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace CliInput {

// The date of an option: YYYY-MM-DD, "today", "yesterday" or -N, N days before the clock's
// today, within the dates the diary keeps. False, with a message naming the option, else.
bool ParseDate(const CliArguments& args, const QString& option, const Clock& clock, FileTime* out,
               QString* error)
{
    if (!args.Has(option)) {
        *error = QStringLiteral("--%1 is missing.").arg(option);
        return false;
    }
    return ParseDateText(args.Value(option), option, clock, out, error);
}

bool ParseDateText(const QString& text, const QString& option, const Clock& clock, FileTime* out,
                   QString* error)
{
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression daysAgo(QStringLiteral("^-(\\d{1,9})$"));
    const FileTime today = clock.Today();
    const FileTime first = FirstDiaryDate();
    const FileTime last = LastDiaryDate();
    // Days back are counted before they are taken: far enough the ticks would run below zero.
    qint64 back = -1;
    LocalDateTime t;
    if (text == QLatin1String("today") || text == QLatin1String("yesterday")) {
        back = text == QLatin1String("today") ? 0 : 1;
    } else if (const QRegularExpressionMatch m = daysAgo.match(text); m.hasMatch()) {
        back = m.captured(1).toLongLong();
    } else if (!re.match(text).hasMatch() || !QDate::fromString(text, Qt::ISODate).isValid()) {
        *error = QStringLiteral("--%1 must be a date as YYYY-MM-DD, today, yesterday or -N (N days ago).")
                     .arg(option);
        return false;
    }
    // A day of the calendar before the clock's first one is no FileTime: outside, as -N too far back.
    FileTime date;
    if (back >= 0 && back <= first.DaysUntil(today))
        date = AddDays(today, -back);
    else if (back < 0 && Clock::ParseNow(text, &t))
        date = FileTime::FromLocal(t);
    if (date < first || date > last) {
        *error = QStringLiteral("--%1 %2 is outside the dates the diary keeps, %3 to %4.")
                     .arg(option, text, first.IsoDate(), last.IsoDate());
        return false;
    }
    *out = date;
    return true;
}

bool ParseTime(const QString& text, int* hour, int* minute)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    *hour = m.captured(1).toInt();
    *minute = m.captured(2).toInt();
    return *hour < 24 && *minute < 60;
}

bool ParseNumber(const QString& text, double* out)
{
    // Digits with a point, as every figure of the command line is written: no exponent, no comma.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!re.match(text.trimmed()).hasMatch())
        return false;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // QString::toDouble is locale-independent
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

bool ParseCount(const QString& text, quint32* out)
{
    bool ok = false;
    const uint v = text.trimmed().toUInt(&ok);
    *out = v;
    return ok;
}

bool ResolveWhen(const CliArguments& args, const Clock& clock, When* when, QString* error)
{
    // Without --date, today: within the diary's dates too, whatever the clock says.
    const bool given = args.Has(QStringLiteral("date"));
    if (given ? !ParseDate(args, QStringLiteral("date"), clock, &when->date, error)
              : !ParseDateText(QStringLiteral("today"), QStringLiteral("date"), clock, &when->date, error))
        return false;
    LocalDateTime t = when->date.ToLocal();
    const LocalDateTime now = clock.Now();
    t.hour = now.hour;
    t.minute = now.minute;
    if (args.Has(QStringLiteral("time")) &&
        !ParseTime(args.Value(QStringLiteral("time")), &t.hour, &t.minute)) {
        *error = QStringLiteral("--time must be a time of day as HH:MM.");
        return false;
    }
    when->time = FileTime::FromLocal(t);
    return true;
}

// The --from/--to period of a report verb.
std::optional<ReportCalculator::Period> ReportPeriod(const CliContext& c, QString* error)
{
    FileTime from;
    FileTime to;
    const Clock& clock = c.doc.TheClock();
    if (!ParseDate(c.args, QStringLiteral("from"), clock, &from, error) ||
        !ParseDate(c.args, QStringLiteral("to"), clock, &to, error))
        return std::nullopt;
    // A period is never turned round or cut short: a script would get another one than it asked.
    if (to < from) {
        *error = QStringLiteral("--to %1 is before --from %2.").arg(to.IsoDate(), from.IsoDate());
        return std::nullopt;
    }
    return ReportCalculator::MakePeriod(from, to, c.doc.TheClock().Today());
}

} // namespace CliInput
