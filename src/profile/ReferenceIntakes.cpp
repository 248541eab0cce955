/*
 * Reads a CSV table of dietary reference intakes into one Intakes set per life-stage group, and
 * maps a person to a group. Load reads the file's bytes and hands them to Parse, which requires
 * the exact header, splits each line with SplitLine and reads each group column with ReadAmount.
 * RDA or AI lines fill the recommended amounts; a UL line fills the checked limit when its scope
 * is total and the partial limit otherwise. Any malformed line fails the whole parse with a
 * message naming that line. Shipped parses the built-in file once and keeps the result for the
 * program's life.
 */
#include "ReferenceIntakes.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

// The columns before the groups, the groups in GroupOf's order, and the note.
const QString kHeader = QStringLiteral(
    "key,kind,applies,m14-18,m19-30,m31-50,m51-70,m71+,f14-18,f19-30,f31-50,f51-70,f71+,p14-18,p19-30,"
    "p31-50,l14-18,l19-30,l31-50,note");
// Fields 0 to 2 are key, kind and applies; the group columns start at index 3.
constexpr int kFirstGroupField = 3;
// 3 + 16 groups + the note gives 20 fields, as the header lists.
constexpr int kFieldCount = kFirstGroupField + ReferenceIntakes::kGroupCount + 1;

// The fields of a line split at commas; a field in double quotes may hold commas and doubled
// quotes. False for a quote left open or text after a closing quote.
bool SplitLine(const QString& line, QStringList* fields)
{
    fields->clear();
    QString field;
    qsizetype i = 0;
    // Example: a,"x,""y""",z splits into a, then x,"y", then z.
    for (;;) {
        if (i < line.size() && line[i] == u'"') {
            for (++i;; ++i) {
                if (i >= line.size())
                    return false;
                if (line[i] == u'"') {
                    if (i + 1 < line.size() && line[i + 1] == u'"') {
                        field += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i];
            }
            if (i < line.size() && line[i] != u',')
                return false;
        } else {
            while (i < line.size() && line[i] != u',')
                field += line[i++];
        }
        fields->append(field);
        field.clear();
        // A trailing comma yields a last empty field: the loop goes round once more with i at the
        // end.
        if (i >= line.size())
            return true;
        ++i; // the comma
    }
}

// An amount as the file writes it: digits, a point and digits, no sign or exponent; empty is none.
bool ReadAmount(const QString& text, std::optional<double>* amount)
{
    // The pattern refuses signs, exponents, a leading point and a bare trailing point: 12 and 0.9
    // pass, .5 and 1. do not.
    static const QRegularExpression kNumber(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (text.isEmpty()) {
        amount->reset();
        return true;
    }
    if (!kNumber.match(text).hasMatch())
        return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A digit string too large for a double is refused here even though the pattern accepted it.
    if (!ok || !std::isfinite(value))
        return false;
    *amount = value;
    return true;
}

std::optional<ReferenceIntakes::LimitScope> ScopeOf(const QString& text)
{
    using Scope = ReferenceIntakes::LimitScope;
    if (text == QLatin1String("total"))
        return Scope::Total;
    if (text == QLatin1String("supplements"))
        return Scope::Supplements;
    if (text == QLatin1String("synthetic"))
        return Scope::Synthetic;
    if (text == QLatin1String("preformed"))
        return Scope::Preformed;
    return std::nullopt;
}

} // namespace

std::optional<ReferenceIntakes> ReferenceIntakes::Load(const QString& path, QString* error)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read: %2").arg(name, file.errorString());
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    // A read that fails after the open is reported in the same words as a failed open.
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: cannot be read: %2").arg(name, file.errorString());
        return std::nullopt;
    }
    return Parse(text, name, error);
}

std::optional<ReferenceIntakes> ReferenceIntakes::Parse(const QByteArray& text, const QString& fileName,
                                                        QString* error)
{
    ReferenceIntakes table;
    // Which keys have their recommended amount and their UL, to refuse a second line of either.
    std::array<bool, kMicronutrientCount> hasRecommended{};
    std::array<bool, kMicronutrientCount> hasLimit{};
    bool headerRead = false;
    int lineNumber = 0;
    // Each refusal names the current line, counted from 1 over every line, blank and comment lines
    // included.
    const auto refuse = [&](const QString& why) {
        *error = QStringLiteral("%1, line %2: %3").arg(fileName).arg(lineNumber).arg(why);
        return std::nullopt;
    };

    QByteArrayList lines = text.split('\n');
    // A UTF-8 byte order mark is dropped so the header line can compare equal.
    if (!lines.isEmpty() && lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3);
    for (const QByteArray& bytes : lines) {
        ++lineNumber;
        QByteArray raw = bytes;
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        // Blank lines and lines starting with # are skipped anywhere, before the header too.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // Decoding and then encoding again must give back the same bytes; invalid UTF-8 would come
        // back changed.
        if (line.toUtf8() != raw)
            return refuse(QStringLiteral("the line is not UTF-8 text."));
        if (!headerRead) {
            if (line != kHeader)
                return refuse(QStringLiteral("the header line should be \"%1\".").arg(kHeader));
            headerRead = true;
            continue;
        }
        QStringList fields;
        if (!SplitLine(line, &fields))
            return refuse(QStringLiteral("a quoted field is not closed where it should be."));
        if (fields.size() != kFieldCount)
            return refuse(
                QStringLiteral("%1 fields where the header has %2.").arg(fields.size()).arg(kFieldCount));

        const std::optional<Micronutrient> key = Micronutrients::FromKey(fields[0]);
        if (!key)
            return refuse(QStringLiteral("\"%1\" is not a nutrient key.").arg(fields[0]));
        const auto k = static_cast<size_t>(*key);
        const QString& kind = fields[1];
        const QString& applies = fields[2];
        const QString& note = fields[kFieldCount - 1];
        const bool isLimit = kind == QLatin1String("UL");
        std::optional<LimitScope> scope;
        if (isLimit) {
            if (hasLimit[k])
                return refuse(QStringLiteral("a second UL line for %1.").arg(fields[0]));
            scope = ScopeOf(applies);
            if (!scope)
                return refuse(QStringLiteral("a UL applies to total, supplements, synthetic or preformed, "
                                             "not \"%1\".")
                                  .arg(applies));
            hasLimit[k] = true;
        } else if (kind == QLatin1String("RDA") || kind == QLatin1String("AI")) {
            if (hasRecommended[k])
                return refuse(QStringLiteral("a second RDA or AI line for %1.").arg(fields[0]));
            if (!applies.isEmpty())
                return refuse(QStringLiteral("only a UL line says what it applies to."));
            hasRecommended[k] = true;
        } else {
            return refuse(QStringLiteral("the kind is RDA, AI or UL, not \"%1\".").arg(kind));
        }

        for (int g = 0; g < kGroupCount; ++g) {
            std::optional<double> amount;
            if (!ReadAmount(fields[kFirstGroupField + g], &amount))
                return refuse(QStringLiteral("\"%1\" in column %2 is not an amount such as 12 or 0.9.")
                                  .arg(fields[kFirstGroupField + g])
                                  .arg(kFirstGroupField + g + 1));
            // Each line writes its nutrient into all 16 groups; an empty group column sets that
            // amount to none.
            Intake& intake = table.m_groups[size_t(g)][*key];
            if (!isLimit) {
                intake.recommended = amount;
                intake.isAdequateIntake = kind == QLatin1String("AI");
                intake.recommendedNote = note;
            } else if (*scope == LimitScope::Total) {
                intake.upperLimit = amount;
                intake.limitNote = note;
            } else {
                intake.partialLimit = amount;
                intake.partialLimitScope = *scope;
                intake.limitNote = note;
            }
        }
    }
    // A file of only blank or comment lines has no header and is refused.
    if (!headerRead) {
        *error = QStringLiteral("%1: no header line \"%2\".").arg(fileName, kHeader);
        return std::nullopt;
    }
    return table;
}

const ReferenceIntakes& ReferenceIntakes::Shipped()
{
    // Built on the first call only; later calls return the same object.
    static const ReferenceIntakes shipped = [] {
        QString error;
        // A read or parse failure gives an empty default table, and the message is dropped.
        return Load(kShippedPath, &error).value_or(ReferenceIntakes());
    }();
    return shipped;
}

int ReferenceIntakes::GroupOf(Sex sex, int ageYears, LifeStage stage)
{
    // Columns: males, females (each 14-18, 19-30, 31-50, 51-70, >70), pregnancy, lactation (each
    // 14-18, 19-30, 31-50).
    if (sex == Sex::Female && stage != LifeStage::None) {
        // Pregnancy and lactation have three bands only, so every age from 31 falls in the 31-50
        // band.
        const int band = ageYears <= 18 ? 0 : ageYears <= 30 ? 1 : 2;
        // Example: pregnant at 25 gives 10 + 1 = 11, the p19-30 column; lactating at 40 gives 13 +
        // 2 = 15, the l31-50 column.
        return (stage == LifeStage::Pregnant ? 10 : 13) + band;
    }
    const int band = ageYears <= 18 ? 0 : ageYears <= 30 ? 1 : ageYears <= 50 ? 2 : ageYears <= 70 ? 3 : 4;
    // A man's life stage never reaches the branch above. Example: a woman of 60 with no life stage
    // gives 5 + 3 = 8, the f51-70 column; ages under 14 take band 0.
    return (sex == Sex::Male ? 0 : 5) + band;
}

ReferenceIntakes::Intakes ReferenceIntakes::For(Sex sex, int ageYears, LifeStage stage) const
{
    return m_groups[size_t(GroupOf(sex, ageYears, stage))];
}
