/*
 * Turns the document's figures and the displayed day's entries into the diary screen's texts.
 * Summary looks a profile's stored code up in kSummaryKinds and formats the document's last
 * computed figures, so the day is computed before it is called. Rows reads the day's entries from
 * the meals table and loads each meal's food to scale its per-100 g values. SortRows then orders
 * those rows by the text of their time column.
 */
#include "DiaryScreen.h"

#include "diary/ActivityTable.h"
#include "diary/CFoodDBDoc.h"
#include "profile/NumberFormat.h"

#include <QCoreApplication>
#include <algorithm>

namespace DiaryScreen {

namespace {

// The nutrients of columns 5..14.
constexpr std::array<Nutrient, 10> kNutrientColumns = {
    Nutrient::Protein,         Nutrient::Fat,          Nutrient::Saturates, Nutrient::Monounsaturates,
    Nutrient::Polyunsaturates, Nutrient::Carbohydrate, Nutrient::Alcohol,   Nutrient::Sodium,
    Nutrient::Cholesterol,     Nutrient::Fiber};

// A table cell: FormatFixed with width 6 and one decimal.
QString Cell(double v)
{
    return FormatFixed(v, 6, 1);
}

// A summary figure: width 5 and no decimals.
QString Value(double v)
{
    return FormatFixed(v, 5, 0);
}

enum class Shows
{
    Nothing,
    Intake,
    CalorieFigure,
    Expenditure,
    Budget,
    IntakeOfFigure, // intake " /" calorie figure
    GramsAndShare,  // grams and energy %
    Amount,         // an amount in its unit
};

struct SummaryKind
{
    // Summary matches on this code and not on the position in the table, so code 15 can be listed
    // between 3 and 4.
    int code;           // as the profile stores it
    // Marked for translation but kept untranslated here; SummaryChoices translates it when the
    // options are built.
    const char* choice; // the name in the options
    // Shown as written, without translation, unlike whole.
    const char* label;  // on the diary screen
    const char* whole;  // on the diary screen where there is room
    Shows shows;
    Nutrient nutrient = Nutrient::Energy;
    const char* unit = ""; // of the nutrient's amount
    EnergyShare share = EnergyShare::Protein;
};

// The summary-line selections, in the order the options list them.
constexpr SummaryKind kSummaryKinds[] = {
    {0, "", "", "", Shows::Nothing},
    {1, QT_TRANSLATE_NOOP("DiaryScreen", "Calorie intake"),
     "Food intake:", QT_TRANSLATE_NOOP("DiaryScreen", "Food intake:"), Shows::Intake},
    {2, QT_TRANSLATE_NOOP("DiaryScreen", "Calories required"),
     "Req'd calories:", QT_TRANSLATE_NOOP("DiaryScreen", "Required calories:"), Shows::CalorieFigure},
    {3, QT_TRANSLATE_NOOP("DiaryScreen", "Calorie expenditure"),
     "Exercises:", QT_TRANSLATE_NOOP("DiaryScreen", "Exercises:"), Shows::Expenditure},
    {15, QT_TRANSLATE_NOOP("DiaryScreen", "Calorie budget"),
     "Calorie budget:", QT_TRANSLATE_NOOP("DiaryScreen", "Calorie budget:"), Shows::Budget},
    {4, QT_TRANSLATE_NOOP("DiaryScreen", "Calorie intake/Required calories"),
     "Cals:", QT_TRANSLATE_NOOP("DiaryScreen", "Calories:"), Shows::IntakeOfFigure},
    {5, QT_TRANSLATE_NOOP("DiaryScreen", "Protein/Protein energy percentage"),
     "Prot:", QT_TRANSLATE_NOOP("DiaryScreen", "Protein:"), Shows::GramsAndShare, Nutrient::Protein, "g",
     EnergyShare::Protein},
    {6, QT_TRANSLATE_NOOP("DiaryScreen", "Fat/Fat energy percentage"), "Fat:",
     QT_TRANSLATE_NOOP("DiaryScreen", "Fat:"), Shows::GramsAndShare, Nutrient::Fat, "g", EnergyShare::Fat},
    {7, QT_TRANSLATE_NOOP("DiaryScreen", "Saturates/Saturates energy percentage"),
     "Satu:", QT_TRANSLATE_NOOP("DiaryScreen", "Saturates:"), Shows::GramsAndShare, Nutrient::Saturates, "g",
     EnergyShare::Saturates},
    {8, QT_TRANSLATE_NOOP("DiaryScreen", "Monounsaturates/Monounsaturates energy percentage"),
     "Mono:", QT_TRANSLATE_NOOP("DiaryScreen", "Monounsaturates:"), Shows::GramsAndShare,
     Nutrient::Monounsaturates, "g", EnergyShare::Monounsaturates},
    {9, QT_TRANSLATE_NOOP("DiaryScreen", "Polyunsaturates/Polyunsaturates energy percentage"),
     "Poly:", QT_TRANSLATE_NOOP("DiaryScreen", "Polyunsaturates:"), Shows::GramsAndShare,
     Nutrient::Polyunsaturates, "g", EnergyShare::Polyunsaturates},
    {10, QT_TRANSLATE_NOOP("DiaryScreen", "Carbohydrate/Carbohydrate energy percentage"),
     "Carb:", QT_TRANSLATE_NOOP("DiaryScreen", "Carbohydrate:"), Shows::GramsAndShare, Nutrient::Carbohydrate,
     "g", EnergyShare::Carbohydrate},
    {11, QT_TRANSLATE_NOOP("DiaryScreen", "Alcohol/Alcohol energy percentage"),
     "Alco:", QT_TRANSLATE_NOOP("DiaryScreen", "Alcohol:"), Shows::GramsAndShare, Nutrient::Alcohol, "g",
     EnergyShare::Alcohol},
    {12, QT_TRANSLATE_NOOP("DiaryScreen", "Sodium"), "Sodium:", QT_TRANSLATE_NOOP("DiaryScreen", "Sodium:"),
     Shows::Amount, Nutrient::Sodium, "mg"},
    {13, QT_TRANSLATE_NOOP("DiaryScreen", "Cholesterol"), "Cholesterol:",
     QT_TRANSLATE_NOOP("DiaryScreen", "Cholesterol:"), Shows::Amount, Nutrient::Cholesterol, "mg"},
    {14, QT_TRANSLATE_NOOP("DiaryScreen", "Fiber"), "Fiber:", QT_TRANSLATE_NOOP("DiaryScreen", "Fiber:"),
     Shows::Amount, Nutrient::Fiber, "g"},
};

} // namespace

// Two zero-padded digits each, so the texts of one day sort in time order as plain strings.
QString TimeText(FileTime t)
{
    const LocalDateTime l = t.ToLocal();
    return QStringLiteral("%1:%2")
        .arg(l.hour, 2, 10, QLatin1Char('0'))
        .arg(l.minute, 2, 10, QLatin1Char('0'));
}

QStringList ColumnHeaders()
{
    // One header per column, in the order of Row::cells; it has kColumns entries.
    static const char* const kHeaders[] = {
        QT_TRANSLATE_NOOP("DiaryScreen", "Time"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Meal/Exercise"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Calories"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Amount/Time spent"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Grams"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Protein"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Fat"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Saturates"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Monounsaturates"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Polyunsaturates"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Carbohydrate"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Alcohol"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Sodium"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Cholesterol"),
        QT_TRANSLATE_NOOP("DiaryScreen", "Fiber"),
    };
    QStringList headers;
    for (const char* h : kHeaders)
        headers << QCoreApplication::translate("DiaryScreen", h);
    return headers;
}

std::vector<SummaryChoice> SummaryChoices()
{
    std::vector<SummaryChoice> choices;
    for (const SummaryKind& k : kSummaryKinds)
        choices.push_back({k.code, QCoreApplication::translate("DiaryScreen", k.choice)});
    return choices;
}

SummaryLine Summary(int code, const CFoodDBDoc& doc)
{
    SummaryLine s;
    const auto kind = std::find_if(std::begin(kSummaryKinds), std::end(kSummaryKinds),
                                   [code](const SummaryKind& k) { return k.code == code; });
    // A code no kind carries gives the default line, with nothing to show.
    if (kind == std::end(kSummaryKinds))
        return s;
    const NutrientValues& t = doc.DayTotals();
    const double intake = t[Nutrient::Energy];
    s.label = QString::fromLatin1(kind->label);
    s.wholeLabel = QCoreApplication::translate("DiaryScreen", kind->whole);
    auto second = [&s](double v, const char* unit) {
        s.second = Value(v);
        s.secondUnit = QString::fromLatin1(unit);
        s.showSecond = true;
    };
    switch (kind->shows) {
    case Shows::Nothing:
        break;
    case Shows::Intake:
        second(intake, "");
        break;
    case Shows::CalorieFigure:
        second(doc.CalorieFigure(), "");
        break;
    case Shows::Expenditure:
        second(doc.Expenditure(), "");
        break;
    case Shows::Budget:
        // What is left of the calorie figure: a figure of 2200 with an intake of 1800 shows 400,
        // and an intake above the figure shows a negative number.
        second(doc.CalorieFigure() - intake, "");
        break;
    case Shows::IntakeOfFigure:
        // The intake comes first with " /" after it and the figure second, as in "1800 /" "2200".
        second(doc.CalorieFigure(), "");
        s.first = Value(intake);
        s.firstUnit = QStringLiteral(" /");
        s.showFirst = true;
        break;
    case Shows::GramsAndShare:
        // The grams come first with their unit, and the nutrient's share of the day's energy
        // second, as a percentage.
        second(t.Share(kind->share), "%");
        s.first = Value(t[kind->nutrient]);
        s.firstUnit = QString::fromLatin1(kind->unit);
        s.showFirst = true;
        break;
    case Shows::Amount:
        second(t[kind->nutrient], kind->unit);
        break;
    }
    return s;
}

std::array<SummaryLine, kSummaryLines> SummaryLines(const CFoodDBDoc& doc)
{
    std::array<SummaryLine, kSummaryLines> lines;
    for (int i = 0; i < kSummaryLines; ++i)
        lines[i] = Summary(doc.Profile().summaryLines[i], doc);
    return lines;
}

QString AmountText(double servings, double grams, const QString& servingName)
{
    const QString count = FormatFixed(servings, 6, 2) + QStringLiteral(" x ");
    if (!servingName.isEmpty())
        return count + servingName;
    // 0 servings show their grams rather than divide by zero.
    return count + Cell(servings != 0 ? grams / servings : grams) + QStringLiteral(" g");
}

std::vector<Row> Rows(CFoodDBDoc& doc, quint32 dayId)
{
    std::vector<Row> rows;
    // A negative expenditure leaves this row out.
    if (doc.Profile().Has(CProfileTable::kCompanionExercises) && doc.Expenditure() >= 0) {
        Row r;
        r.icon = RowIcon::Companion;
        // Every cell starts as "-", so the columns this row leaves unset still show something.
        r.cells.fill(QStringLiteral("-"));
        r.cells[0] = QStringLiteral("RVL");
        r.cells[1] = QStringLiteral("Ravelin");
        r.cells[2] = Cell(doc.Expenditure() > 0 ? -doc.Expenditure() : 0.0); // no "-0.0"
        rows.push_back(r);
    }
    CMealTable& meals = doc.Meals();
    std::vector<EntryRecord> entries;
    // Entries are collected first, so that loading their foods below does not happen inside the
    // table's iteration.
    meals.ForEachOfDay(dayId, [&entries](const EntryRecord& e) {
        entries.push_back(e);
        return true;
    });
    for (const EntryRecord& e : entries) {
        Row r;
        r.entryId = e.id;
        r.cells[0] = TimeText(e.time);
        if (e.IsExercise()) {
            r.icon = RowIcon::Exercise;
            // Filling with "-" also overwrites the time cell, so the time is set again on the next
            // line.
            r.cells.fill(QStringLiteral("-"));
            r.cells[0] = TimeText(e.time);
            r.cells[1] = ActivityName(e.activity);
            // Exercise energy is spent, so it is shown as a negative number, worked out from the
            // activity, its minutes and the day's weight.
            r.cells[2] = Cell(-ExerciseCalories(e.activity, e.minutes, doc.Weight()));
            r.cells[3] = QString::number(e.minutes) + QCoreApplication::translate("DiaryScreen", " minutes");
        } else {
            FoodData food;
            doc.LoadFood(e.foodId, &food); // a missing food shows no name and zero amounts
            // Food values are per 100 g: 150 g of a food with 200 kcal per 100 g gives a scale of
            // 1.5 and 300 kcal.
            const double scale = e.weight * 0.01;
            r.cells[1] = food.name;
            r.cells[2] = Cell(food.values[Nutrient::Energy] * scale);
            r.cells[3] = AmountText(e.servings, e.weight, e.servingName);
            r.cells[4] = Cell(e.weight);
            for (size_t i = 0; i < kNutrientColumns.size(); ++i)
                r.cells[5 + i] = Cell(food.values[kNutrientColumns[i]] * scale);
        }
        rows.push_back(r);
    }
    return rows;
}

// Entries compare by their "HH:MM" text, latest first. The companion's row starts with a letter,
// which sorts after every digit, so that row stays at the top.
void SortRows(std::vector<Row>& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.cells[0] > b.cells[0]; });
}

} // namespace DiaryScreen
