/*
 * Writes a period of the open profile's diary to a CSV file of 29 columns through CCsvFile.
 * ExportReport builds each row as a Line of text and number fields, padded with empty fields and
 * filled by Amounts, Shares and a per-day tail, and hands it to Write. It walks the period day by
 * day with its own CDiaryTable and CMealTable, writing a line per entry and a total per day while
 * keeping running sums for the closing Total and Average lines. Each food record is loaded once
 * and kept in a hash for the rest of the export.
 */
#include "ReportExport.h"

#include "analysis/ReportCalculator.h"
#include "diary/ActivityTable.h"
#include "diary/CFoodDBDoc.h"
#include "diary/DiaryScreen.h"
#include "fooddb/CCsvFile.h"
#include "platform/IMessageBox.h"
#include "profile/DateRules.h"
#include "profile/EnergyRules.h"
#include "profile/Measures.h"
#include "storage/CDiaryTable.h"
#include "storage/CMealTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <array>
#include <variant>
#include <vector>

namespace ReportExport {

namespace {

// One line of the file: texts and numbers in order.
using Field = std::variant<QString, double>;
using Line = std::vector<Field>;

void Empty(Line& line, int n)
{
    for (int i = 0; i < n; ++i)
        line.emplace_back(QString());
}

// Every field is written even after one fails, because the call comes before && ok; the result is
// false if any write failed. Only the last field of the line is passed last = true.
bool Write(CCsvFile& f, const Line& line)
{
    bool ok = true;
    for (size_t i = 0; i < line.size(); ++i) {
        const bool last = i + 1 == line.size();
        if (const auto* text = std::get_if<QString>(&line[i]))
            ok = f.WriteText(*text, last) && ok;
        else
            ok = f.WriteNumber(std::get<double>(line[i]), last) && ok;
    }
    return ok;
}

// The twelve amounts of columns 6 to 17 and the seven energy shares of columns 18 to 24.
constexpr Nutrient kAmountOrder[] = {
    Nutrient::Energy,          Nutrient::Protein,         Nutrient::Fat,          Nutrient::Saturates,
    Nutrient::Monounsaturates, Nutrient::Polyunsaturates, Nutrient::Carbohydrate, Nutrient::Alcohol,
    Nutrient::Cholesterol,     Nutrient::Fiber,           Nutrient::Sodium};
// The seven shares in column order, used as indices into the array EnergyPercentages returns.
constexpr EnergyShare kShareOrder[] = {EnergyShare::Protein,         EnergyShare::Fat,
                                       EnergyShare::Saturates,       EnergyShare::Monounsaturates,
                                       EnergyShare::Polyunsaturates, EnergyShare::Carbohydrate,
                                       EnergyShare::Alcohol};

// Columns 6 to 17: energy, expenditure, then the other amounts.
void Amounts(Line& line, const NutrientValues& v, double expenditure)
{
    line.emplace_back(v[Nutrient::Energy]);
    line.emplace_back(expenditure);
    // Starts at 1 because energy is already written, ahead of expenditure; the remaining ten
    // amounts end with sodium in column 17.
    for (size_t i = 1; i < std::size(kAmountOrder); ++i)
        line.emplace_back(v[kAmountOrder[i]]);
}

// With zero set, all seven columns get 0 instead of the percentages, for lines whose energy is too
// small to share out.
void Shares(Line& line, const NutrientValues& v, bool zero)
{
    const auto pct = EnergyPercentages(v);
    for (EnergyShare e : kShareOrder)
        line.emplace_back(zero ? 0.0 : pct[static_cast<int>(e)]);
}

} // namespace

QString ServingText(double servings, double grams, const QString& servingName)
{
    // Exactly one serving that has a name shows only the name; any other amount, or a serving
    // without a name, goes to AmountText.
    if (servings == 1 && !servingName.isEmpty())
        return servingName;
    return DiaryScreen::AmountText(servings, grams, servingName);
}

bool ExportReport(CFoodDBDoc& doc, FileTime from, FileTime to, const QString& path, IMessageBox* messages)
{
    const ProfileRecord& profile = doc.Profile();
    // The normalized period's ends replace the arguments, so a To before From exports only the day
    // From.
    const ReportCalculator::Period period = ReportCalculator::MakePeriod(from, to, doc.TheClock().Today());
    from = period.from;
    to = period.to;
    const bool dayMonthYear = profile.Has(CProfileTable::kDayMonthYear);
    const bool companion = profile.Has(CProfileTable::kCompanionExercises);

    CCsvFile f(messages);
    if (!f.OpenWrite(path))
        return false;
    bool ok = true;
    const auto put = [&](const Line& line) { ok = Write(f, line) && ok; };

    // Header.
    Line line{QStringLiteral("Profile:"), QString(), profile.name};
    // Each header line carries 3 fields plus 22 empty ones, 25 in all; the column header line
    // below adds four parameter titles to its 25 for the full 29.
    Empty(line, 22);
    put(line);
    line = {QStringLiteral("Period:"), QString(),
            QStringLiteral("From ") + DateText(from, dayMonthYear) + QStringLiteral(" to ") +
                DateText(to, dayMonthYear)};
    Empty(line, 22);
    put(line);
    line.clear();
    Empty(line, 25);
    put(line);
    line.clear();
    for (const char* h : {"Date",
                          "Time",
                          "Meal/exercise",
                          "Serving size/Time spent",
                          "Grams, serving size",
                          "Calories",
                          "Expenditure",
                          "Protein",
                          "Fat",
                          "Fat - saturates",
                          "Fat - monounsaturates",
                          "Fat - polyunsaturates",
                          "Carbohydrate",
                          "Alcohol",
                          "Cholesterol",
                          "Fiber",
                          "Sodium",
                          "Pct, Protein",
                          "Pct, Fat",
                          "Pct, Fat - saturates",
                          "Pct, Fat - monounsaturates",
                          "Pct, Fat - polyunsaturates",
                          "Pct, Carbohydrate",
                          "Pct, Alcohol",
                          "Weight"})
        line.emplace_back(QString::fromLatin1(h));
    // An unnamed parameter is headed n/a, but its column is still written on every line.
    for (int k = 0; k < 4; ++k)
        line.emplace_back(profile.paramNames[k].isEmpty() ? QStringLiteral("n/a")
                                                          : profile.paramNames[k] + QStringLiteral(" (") +
                                                                profile.paramUnits[k] + QLatin1Char(')'));
    put(line);

    // One read of the data file for the whole export: one look, no lock taken per record.
    RecordStore::Snapshot snapshot(doc.Diary().Store());
    // Tables of our own: the document's cursors and buffers are left alone.
    CDiaryTable days(doc.Diary().Store(), doc.TheClock());
    days.SetUseCompanionExercises(companion);
    CMealTable entries(doc.Diary().Store());
    NutrientValues sums;
    double expenditureSum = 0;
    double weightSum = 0;
    int weightDays = 0;
    std::array<double, 4> paramSums{};
    std::array<int, 4> paramDays{};
    int recordDays = 0;
    // Today's weight is used for every exercise in the period, so the exercise calories do not
    // follow the weight on the entry's own day.
    const double bodyWeight = doc.WeightOnDay(doc.TheClock().Today());
    // A diary repeats its foods: each is summed once per export.
    QHash<quint32, FoodData> foods;

    for (FileTime d = from; d <= to; d = AddDays(d, 1)) {
        if (!days.FindDay(d, profile.id))
            continue;
        const DayRecord day = days.Buffer();
        for (int n = 0; n < kNutrientCount; ++n)
            sums.amounts[n] += day.values.amounts[n];
        expenditureSum += day.exercise;
        // Converted to display units; a day without a weight writes 0 in the weight column and
        // stays out of the weight average.
        const double weight = day.weight > 0 ? KgToDisplay(day.weight) : 0.0;
        if (day.weight > 0) {
            weightSum += weight;
            ++weightDays;
        }
        for (int k = 0; k < 4; ++k) {
            if (day.params[k] > 0) {
                paramSums[k] += day.params[k];
                ++paramDays[k];
            }
        }
        ++recordDays;
        // Decided on the running energy total of the period up to and including this day, so once
        // the days so far reach 0.01 kcal every later line shows shares.
        const bool zeroShares = static_cast<qint64>(sums[Nutrient::Energy] * 100) == 0;
        const QString date = DateText(d, dayMonthYear);
        const auto tail = [&](Line& l) {
            l.emplace_back(weight);
            for (double p : day.params)
                l.emplace_back(p);
        };

        // With companion exercises, the day's whole expenditure goes on one line with the fixed
        // name Ravelin at 00:00, as a negative value in the expenditure column, and the exercise
        // entries below get no lines of their own.
        if (companion && day.exercise > 0) {
            line = {date, QStringLiteral("00:00"), QStringLiteral("Ravelin")};
            Empty(line, 3);
            line.emplace_back(-day.exercise);
            Empty(line, 17);
            tail(line);
            put(line);
        }
        entries.ForEachOfDay(day.id, [&](const EntryRecord& e) {
            if (e.IsExercise()) {
                if (companion)
                    return true;
                // An exercise line leaves grams empty, writes 0 calories and its burned energy as
                // negative expenditure in column 7, then 17 empty fields up to the weight column.
                line = {date,
                        DiaryScreen::TimeText(e.time),
                        ActivityName(e.activity),
                        QString::number(e.minutes) + QStringLiteral(" minutes"),
                        QString(),
                        0.0,
                        -ExerciseCalories(e.activity, e.minutes, bodyWeight)};
                Empty(line, 17);
            } else {
                auto known = foods.constFind(e.foodId);
                if (known == foods.constEnd()) {
                    FoodData loaded;
                    doc.LoadFood(e.foodId, &loaded); // a food no longer there gives no name and zeros
                    known = foods.insert(e.foodId, loaded);
                }
                const FoodData& food = known.value();
                NutrientValues portion;
                for (int n = 0; n < kNutrientCount; ++n)
                    portion.amounts[n] = food.values.amounts[n] * e.weight * 0.01;
                line = {date, DiaryScreen::TimeText(e.time), food.name,
                        ServingText(e.servings, e.weight, e.servingName), e.weight};
                Amounts(line, portion, 0.0);
                // Shares come from the per-100 g values; scaling every amount by the same weight
                // leaves the percentages unchanged.
                Shares(line, food.values, zeroShares);
            }
            tail(line);
            put(line);
            return true;
        });
        // The day's total line: five label or empty fields, so the amounts start in column 6, then
        // the day's stored values and its expenditure.
        line = {QString(), QString(), QStringLiteral("total"), QString(), QString()};
        Amounts(line, day.values, day.exercise);
        Shares(line, day.values, zeroShares);
        tail(line);
        put(line);
        line.clear();
        Empty(line, 22);
        put(line);
    }

    line.clear();
    Empty(line, 25);
    put(line);
    // The label plus four empty fields puts the sums at column 6; seven empty fields skip the
    // share columns, and the weight column holds the sum of the weights entered.
    line = {QStringLiteral("Total:")};
    Empty(line, 4);
    Amounts(line, sums, expenditureSum);
    Empty(line, 7);
    line.emplace_back(weightSum);
    for (double p : paramSums)
        line.emplace_back(p);
    put(line);

    // Averages over the days with a record; none gives zeros.
    NutrientValues average;
    // Expenditure is averaged the same way: 3500 kcal over 7 recorded days gives 500.
    const double per = recordDays > 0 ? 1.0 / recordDays : 0.0;
    for (int n = 0; n < kNutrientCount; ++n)
        average.amounts[n] = sums.amounts[n] * per;
    line = {QStringLiteral("Average:")};
    Empty(line, 4);
    Amounts(line, average, expenditureSum * per);
    Shares(line, average, static_cast<qint64>(average[Nutrient::Energy] * 100) == 0);
    // Weight and each parameter have their own divisor: only the days with a weight, or with that
    // parameter above 0, count.
    line.emplace_back(weightDays > 0 ? weightSum / weightDays : 0.0);
    for (int k = 0; k < 4; ++k)
        line.emplace_back(paramDays[k] > 0 ? paramSums[k] / paramDays[k] : 0.0);
    put(line);
    // True only when the close and every earlier write succeeded.
    if (f.Close() && ok)
        return true;
    // Nothing of the file is left, and the reason is told.
    if (messages)
        messages->Tell(
            QCoreApplication::translate("ReportExport", "The report could not be written to %1: %2")
                .arg(QDir::toNativeSeparators(path), f.WriteError()),
            IMessageBox::Icon::Stop);
    return false;
}

} // namespace ReportExport
