#include "MeasureText.h"

#include "profile/Units.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr double kInchesPerFoot = 12.0;

// A number with a point and no exponent, as the command line writes figures.
bool Figure(const QString& text, double* out)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// The figure in the stored unit and in the unit shown, from a number in a named unit. The unit
// shown (or none) is taken as typed, so a bare number is stored exactly as the profile pages
// store it; the other unit is converted.
struct Read
{
    double stored = 0;
    double shown = 0;
};

Read FromUnit(double value, bool metricUnit, bool sameAsShown, MeasureText::Kind kind, bool metric)
{
    const bool weight = kind == MeasureText::Kind::Weight;
    if (sameAsShown)
        return {weight ? Units::ShownToKg(value, metric) : Units::ShownToCm(value, metric), value};
    if (metricUnit) // a metric figure in a US profile
        return {value, weight ? Units::KgToShown(value, false) : Units::CmToShown(value, false)};
    const double stored = weight ? Units::ShownToKg(value, false) : Units::ShownToCm(value, false);
    return {stored, stored}; // a US figure in a metric profile
}

} // namespace

QString MeasureText::Accepted(Kind kind, bool metric, Range range)
{
    const bool weight = kind == Kind::Weight;
    return QStringLiteral("a %1 from %2 to %3 %4, or a number with its unit (%5)")
        .arg(weight ? QStringLiteral("weight") : QStringLiteral("height"),
             QString::number(range.min, 'g', 15), QString::number(range.max, 'g', 15),
             weight ? Units::WeightUnit(metric) : Units::HeightUnit(metric),
             weight ? QStringLiteral("72.5kg, 160lb") : QStringLiteral("178cm, 70in, 5ft10in"));
}

bool MeasureText::Parse(const QString& text, Kind kind, bool metric, Range range, const QString& name,
                        double* out, QString* error)
{
    static const QRegularExpression plain(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))\\s*([a-z]*)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression feet(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d*)?)\\s*ft\\s*(?:(\\d+(?:\\.\\d*)?)\\s*in)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto refuse = [&] {
        *error = QStringLiteral("%1 must be %2.").arg(name, Accepted(kind, metric, range));
        return false;
    };
    const bool weight = kind == Kind::Weight;
    Read read;
    double value = 0;
    if (const QRegularExpressionMatch m = plain.match(text); m.hasMatch()) {
        if (!Figure(m.captured(1), &value))
            return refuse();
        const QString unit = m.captured(2).toLower();
        bool metricUnit = false;
        if (unit.isEmpty())
            metricUnit = metric;
        else if (unit == QLatin1String(weight ? "kg" : "cm"))
            metricUnit = true;
        else if (weight ? unit == QLatin1String("lb") || unit == QLatin1String("lbs")
                        : unit == QLatin1String("in"))
            metricUnit = false;
        else if (!weight && unit == QLatin1String("ft"))
            value *= kInchesPerFoot;
        else
            return refuse();
        read = FromUnit(value, metricUnit, metricUnit == metric, kind, metric);
    } else if (const QRegularExpressionMatch f = feet.match(text); f.hasMatch() && !weight) {
        double inches = 0;
        if (!Figure(f.captured(1), &value) || (f.hasCaptured(2) && !Figure(f.captured(2), &inches)) ||
            inches >= kInchesPerFoot)
            return refuse();
        read = FromUnit(value * kInchesPerFoot + inches, false, !metric, kind, metric);
    } else {
        return refuse();
    }
    if (!(read.shown >= range.min && read.shown <= range.max))
        return refuse();
    *out = read.stored;
    return true;
}
