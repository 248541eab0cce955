/*
 * Runs the command-line verbs: each handler takes a CliContext (document, environment, parsed
 * arguments, positional words) and returns the process exit status. Most handlers follow one
 * order: check options and words first and answer a bad one with Usage, then require an open
 * profile with NeedProfile, and, for anything that reads foods, fill an empty food table. Only
 * then do they call the document and print through Out(), as tab-separated text or as JSON built
 * with CliTable or PrintFields. Failures go to stderr through Fail, which flushes Out() first so
 * the two streams keep their order. Handlers that write or show a diary day set the document's
 * current date before acting, because the day calls (OpenDay, Day, LogMeal and the rest) take no
 * date of their own.
 */
#include "CliCommands.h"

#include "analysis/NutrientSources.h"
#include "analysis/PrintableReport.h"
#include "analysis/ReportCalculator.h"
#include "analysis/ReportExport.h"
#include "analysis/WeightTrend.h"
#include "app/BackupRestore.h"
#include "app/DataCheck.h"
#include "cli/CliArguments.h"
#include "cli/CliInput.h"
#include "cli/CliTable.h"
#include "cli/CliVerbs.h"
#include "cli/ConsoleMessageBox.h"
#include "diary/ActivityTable.h"
#include "diary/CFoodDBDoc.h"
#include "diary/DayMicronutrients.h"
#include "diary/DiaryScreen.h"
#include "diary/QuickAdd.h"
#include "fooddb/FoodFinder.h"
#include "fooddb/FoodSearch.h"
#include "fooddb/FoodTree.h"
#include "fooddb/NutrientImport.h"
#include "fooddb/ServingLookup.h"
#include "platform/AppEnvironment.h"
#include "platform/DataExchange.h"
#include "platform/ui/PdfPages.h"
#include "profile/DateRules.h"
#include "profile/EnergyRules.h"
#include "profile/MeasureText.h"
#include "profile/Measures.h"
#include "profile/NumberFormat.h"
#include "profile/ProfileRules.h"
#include "profile/Units.h"
#include "storage/DatabaseConversion.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace CliCommands {

using namespace CliInput;

namespace {

// The displayed day set to a date, opened and computed.
void ComputeDayOf(CFoodDBDoc& doc, FileTime date)
{
    // The order matters: OpenDay works on the date just set, and ComputeDay takes the id that
    // OpenDay left in Day(). OpenDay's result is not checked here.
    doc.SetCurrentDate(date);
    doc.OpenDay();
    doc.ComputeDay(doc.Day().id);
}

// The same, with the day's rows latest first.
std::vector<DiaryScreen::Row> ShowDay(CFoodDBDoc& doc, FileTime date)
{
    // The day is computed first because Rows reads the computed figures of the day with this id.
    ComputeDayOf(doc, date);
    std::vector<DiaryScreen::Row> rows = DiaryScreen::Rows(doc, doc.Day().id);
    DiaryScreen::SortRows(rows);
    return rows;
}

// The document's figures of today, which the reports compare with.
void ComputeToday(CFoodDBDoc& doc)
{
    // Today comes from the document's clock, not the system's, so a document with a set clock
    // reports against its own today.
    ComputeDayOf(doc, doc.TheClock().Today());
}

QString Figure(double v, int decimals)
{
    // One place for the digits of every shown figure, so the text and JSON forms of a command
    // carry the same text; DayShow calls FormatFixed itself with a middle argument of 5 for its
    // padded lines.
    return FormatFixed(v, 0, decimals);
}

// An empty food table gets the default database first, as the food browser imports it: the whole
// of it or, when the import fails, nothing. 0 when the foods are there; else the exit status.
int FillEmptyFoodTable(CliContext& c)
{
    // Any food at all, even one, skips the import; only a count of zero triggers it.
    if (c.doc.Foods().Count() != 0)
        return 0;
    // The path is used only in the messages below.
    const DataFolders& folders = c.env.Folders();
    const QString path = folders.DefaultNutrientDatabasePath();
    // No path here: on a fresh account a look imports into a scratch copy of its own.
    std::fputs("vellamo-cli: The food table is empty: importing the default nutrient database first.\n",
               stderr);
    QString error;
    // The default database file is put in place first; its own error text becomes the failure
    // message.
    if (!AppEnvironment::InstallDefaultDatabase(folders, &error))
        return Fail(error);
    // The import's writes are held by this batch and are kept only by Commit below; each return
    // before Commit leaves the batch uncommitted.
    RecordStore::Batch batch(c.env.Store());
    const NutrientImport::Result r =
        NutrientImport(c.env.Store(), nullptr, nullptr).ImportDefaultDatabase(folders);
    // The checks run in this order: the file opened, no line failed, at least one food read, and
    // finally the store written and committed. A non-empty error is told through badLine, not
    // through r.error itself.
    if (!r.opened)
        return Fail(QStringLiteral("The default nutrient database %1 cannot be read; no food was imported.")
                        .arg(path));
    if (!r.error.isEmpty())
        return Fail(r.badLine + QStringLiteral(" The import stopped there; no food was imported."));
    if (r.foods == 0)
        return Fail(QStringLiteral("The default nutrient database %1 holds no foods.").arg(path));
    // Because of the short-circuit, Commit is not tried when the import did not store.
    if (!r.stored || !batch.Commit())
        return Fail(
            QStringLiteral("The default nutrient database could not be written; no food was imported."));
    return 0;
}

// The names, units and JSON keys of a food's twelve values, in the stored order.
constexpr const char* kNutrientLines[kNutrientCount][3] = {
    {"Energy", "kcal", "energy_kcal"},
    {"Protein", "g", "protein_g"},
    {"Fat", "g", "fat_g"},
    {"Saturates", "g", "saturates_g"},
    {"Monounsaturates", "g", "monounsaturates_g"},
    {"Polyunsaturates", "g", "polyunsaturates_g"},
    {"Carbohydrate", "g", "carbohydrate_g"},
    {"Sugar", "g", "sugar_g"},
    {"Alcohol", "g", "alcohol_g"},
    {"Cholesterol", "mg", "cholesterol_mg"},
    {"Fiber", "g", "fiber_g"},
    {"Sodium", "mg", "sodium_mg"},
};

// A serving size of a food as "food show" and "food servings" list it.
struct ServingLine
{
    // The id of the measure record, which FoodServings and FoodShow print so a user can name the
    // serving.
    quint32 id = 0;
    QString name;
    // The weight of one serving in grams, as stored in the measure record.
    double grams = 0.0;
    // True only when this measure's id equals the food's defaultServingId.
    bool isDefault = false;
};

// Walks the measures table through FirstOfFood and NextOfFood for this food, in the table's own
// order. Records that fail to load are skipped, and a food without servings gives an empty list.
std::vector<ServingLine> Servings(RecordStore& store, const FoodRecord& food)
{
    std::vector<ServingLine> lines;
    CMeasuresTable measures(store);
    // A zero oid ends the walk; NextOfFood is given the food id again on each step.
    for (RecordOid o = measures.FirstOfFood(food.id); o; o = measures.NextOfFood(food.id)) {
        if (!measures.Load())
            continue;
        const auto& m = measures.Buffer();
        lines.push_back({m.id, m.description, m.weight, m.id == food.defaultServingId});
    }
    return lines;
}

// A line of a command that shows one thing: its label on the screen, its key in JSON.
struct ShownField
{
    // The JSON key; a unit adds a second key made of this one plus "_unit".
    const char* key;
    // The screen label, printed before a tab.
    const char* label;
    CliTable::Cell value;
    // An empty unit writes no unit key in JSON and nothing after the value on screen.
    QString unit = {};
};

// In JSON all fields go into one object, for example "height": 175.0 with "height_unit": "cm". On
// screen each field is one "label<TAB>value unit" line. The unit is left out when the value's text
// is empty, so an unknown figure shows no stray unit. In JSON the unit key is written whenever the
// unit is set.
void PrintFields(const std::vector<ShownField>& fields, bool json)
{
    if (json) {
        QJsonObject object;
        for (const ShownField& f : fields) {
            object.insert(QLatin1String(f.key), CliTable::ToJson(f.value));
            if (!f.unit.isEmpty())
                object.insert(QLatin1String(f.key) + QStringLiteral("_unit"), f.unit);
        }
        Out() << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return;
    }
    for (const ShownField& f : fields)
        Out() << f.label << '\t' << CliTable::Shown(f.value)
              << (f.unit.isEmpty() || f.value.text.isEmpty() ? QString() : QLatin1Char(' ') + f.unit) << '\n';
}

// The columns of an entry of the day, as "entry list" lists them and "day show --json" names them.
QStringList EntryColumns()
{
    // This order must match EntryCells: DayShow pairs the column names with the cells by position.
    return {QStringLiteral("id"),     QStringLiteral("time"),  QStringLiteral("kind"), QStringLiteral("name"),
            QStringLiteral("amount"), QStringLiteral("grams"), QStringLiteral("kcal")};
}

// The diary row keeps its cells in its own order (time 0, name 1, kcal 2, amount 3, grams 4), and
// this reorders them to the CLI columns. Any icon other than Meal or Exercise is called
// "companion". An entry id of 0 becomes an empty Number cell, which ToJson turns into null.
std::vector<CliTable::Cell> EntryCells(const DiaryScreen::Row& r)
{
    const char* kind = r.icon == DiaryScreen::RowIcon::Meal       ? "meal"
                       : r.icon == DiaryScreen::RowIcon::Exercise ? "exercise"
                                                                  : "companion";
    return {CliTable::Number(r.entryId == 0 ? QString() : QString::number(r.entryId)),
            CliTable::Text(r.cells[0]),
            CliTable::Text(QLatin1String(kind)),
            CliTable::Text(r.cells[1]),
            CliTable::Text(r.cells[3].simplified()),
            CliTable::Number(r.cells[4]),
            CliTable::Number(r.cells[2])};
}

// The diary's nutrient columns, from the sixth on.
constexpr int kFirstNutrientCell = 5;
// These ten names stand for diary cells 5 to 14 in that order; DayShow zips them with the cells by
// position, so the order must follow the diary's columns.
QStringList NutrientColumns()
{
    return {QStringLiteral("protein"),         QStringLiteral("fat"),
            QStringLiteral("saturates"),       QStringLiteral("monounsaturates"),
            QStringLiteral("polyunsaturates"), QStringLiteral("carbohydrate"),
            QStringLiteral("alcohol"),         QStringLiteral("sodium"),
            QStringLiteral("cholesterol"),     QStringLiteral("fiber")};
}

} // namespace

// A function-local static, so every command writes to one buffered stream over stdout; Fail and
// Usage flush it before writing to stderr.
QTextStream& Out()
{
    // Created on first use and kept for the life of the process.
    static QTextStream out(stdout);
    return out;
}

// Writes "vellamo-cli: " and the message to stderr and returns code, which the handlers pass on as
// the exit status. The flush first keeps output already written ahead of the error.
int Fail(const QString& message, int code)
{
    Out().flush();
    std::fprintf(stderr, "vellamo-cli: %s\n", qPrintable(message));
    return code;
}

namespace {
// Null until SetUsageVerb is called; Usage then falls back to a general hint.
const CliVerb* s_usageVerb = nullptr;
} // namespace

// Usage prints the usage of whichever verb was set last.
void SetUsageVerb(const CliVerb* verb)
{
    s_usageVerb = verb;
}

// Returns 0 when a profile is open, so callers can write "if (const int code = NeedProfile(c))
// return code". Most handlers call it after their option checks, so a wrong option is reported as
// a usage error even when no profile exists.
int NeedProfile(const CliContext& c)
{
    if (!c.profileMissing)
        return 0;
    // Any non-zero exit status from Fail's default code ends the command here.
    return Fail(QStringLiteral("No profile is open: make one with \"profile new NAME\" or open one with "
                               "\"profile open ID\"."));
}

// The verb's usage text is printed right after the message with no newline in between, so the
// usage text carries its own line ends, as the fallback does. It returns kUsageError, which lets
// scripts tell a wrong command line from a failed one.
int Usage(const QString& message)
{
    const QString usage = s_usageVerb ? CliVerbs::Usage(*s_usageVerb)
                                      : QStringLiteral("Run \"vellamo-cli --help\" for the commands.\n");
    Out().flush();
    std::fprintf(stderr, "vellamo-cli: %s\n%s", qPrintable(message), qPrintable(usage));
    return kUsageError;
}

int ProfileNew(CliContext& c)
{
    // The name is the first positional word.
    const QString& name = c.words[0];
    QString error;
    // A rejected name is a usage error, not a failure, since the input is at fault.
    if (!ProfileRules::CheckName(name, QStringLiteral("a profile name"), &error))
        return Usage(error);
    // An id of 0 means nothing was written. On success the new id is printed alone on a line, so a
    // script can capture it.
    const quint32 id = c.doc.NewProfile(name);
    if (id == 0)
        return Fail(QStringLiteral("The profile could not be written."));
    Out() << id << '\n';
    return 0;
}

// Lists every profile that loads; a record that fails to load is left out instead of stopping the
// list. The "open" column comes from the kOpen flag on each record.
int ProfileList(CliContext& c)
{
    CliTable table({QStringLiteral("id"), QStringLiteral("open"), QStringLiteral("name")});
    CProfileTable profiles(c.env.Store(), c.env.TheClock());
    for (RecordOid o = profiles.First(); o; o = profiles.Next()) {
        if (!profiles.Load())
            continue;
        const ProfileRecord& r = profiles.Buffer();
        table.Add(
            {CliTable::Number(r.id), CliTable::Flag(r.Has(CProfileTable::kOpen)), CliTable::Text(r.name)});
    }
    table.Print(Out(), c.args.WantsJson());
    return 0;
}

// A word that is not a count is a usage error, while a well-formed id that matches no profile is a
// failure, so the two get different exit statuses. Success prints nothing.
int ProfileOpen(CliContext& c)
{
    quint32 id = 0;
    if (!ParseCount(c.words[0], &id))
        return Usage(QStringLiteral("profile open takes a profile id."));
    if (!c.doc.OpenProfile(id))
        return Fail(QStringLiteral("There is no profile with the id %1.").arg(c.words[0]));
    return 0;
}

// Works in the display units of IsMetric(): kg and cm, or lbs and inches. Stored values are
// converted with KgToDisplay and CmToDisplay. Weekly loss gets two decimals and the other measures
// one.
int ProfileShow(CliContext& c)
{
    if (const int code = NeedProfile(c))
        return code;
    const ProfileRecord& p = c.doc.Profile();
    const QString weightUnit = IsMetric() ? QStringLiteral("kg") : QStringLiteral("lbs");
    const QString heightUnit = IsMetric() ? QStringLiteral("cm") : QStringLiteral("in");
    // A result with zero ticks means no target date, and it is shown as an empty field (null in
    // JSON).
    const FileTime end = TargetDateFromWeeklyLoss(p.startDate, p.startWeight, p.targetWeight, p.weeklyLoss);
    using T = CliTable;
    // As "profile set --calories-method" takes them, in the order of the methods.
    static const char* const kMethods[] = {"harris-benedict", "intake", "user"};
    // Required calories are those of the document's today, not of any chosen date.
    const FileTime today = c.doc.TheClock().Today();
    // Gender 1 is shown as male and any other value as female. kMethods is indexed by the enum
    // value of CaloriesMethodOf, so the enum's order must stay harvest-benedict, intake, user.
    // User calories of 0 or less show as empty.
    const std::vector<ShownField> fields = {
        {"id", "Id:", T::Number(p.id)},
        {"name", "Name:", T::Text(p.name)},
        {"sex", "Gender:", T::Text(p.gender == 1 ? QStringLiteral("male") : QStringLiteral("female"))},
        {"age", "Age:", T::Number(p.age)},
        {"height", "Height:", T::Number(Figure(CmToDisplay(p.height), 1)), heightUnit},
        {"start_date", "Start date:", T::Text(p.startDate.IsoDate())},
        {"start_weight", "Start weight:", T::Number(Figure(KgToDisplay(p.startWeight), 1)), weightUnit},
        {"target_weight", "Target weight:", T::Number(Figure(KgToDisplay(p.targetWeight), 1)), weightUnit},
        {"weekly_loss", "Weekly loss:", T::Number(Figure(KgToDisplay(p.weeklyLoss), 2)), weightUnit},
        {"target_date", "Target date:", T::Text(end.Ticks() == 0 ? QString() : end.IsoDate())},
        {"calories_method", "Calories method:", T::Text(kMethods[int(ProfileRules::CaloriesMethodOf(p))])},
        {"user_calories", "User calories:",
         T::Number(p.userCalories > 0 ? Figure(p.userCalories, 0) : QString()), QStringLiteral("kcal")},
        {"required_calories", "Required calories:", T::Number(Figure(c.doc.RequiredCaloriesOn(today), 0)),
         QStringLiteral("kcal")},
        {"units", "Measures:", T::Text(IsMetric() ? QStringLiteral("metric") : QStringLiteral("US"))},
        {"date_format", "Date format:",
         T::Text(p.Has(CProfileTable::kDayMonthYear) ? QStringLiteral("dd-mm-yyyy")
                                                     : QStringLiteral("mm-dd-yyyy"))},
    };
    PrintFields(fields, c.args.WantsJson());
    return 0;
}

// Grams are settled in this order. --grams wins and is stored as given; otherwise --serving gives
// servings times that serving's weight; otherwise the default serving does. For example,
// --servings 2 with a 30 g serving stores 60 g. With --grams 50 and --serving cup, 50 g is stored
// under the name cup.
int MealAdd(CliContext& c)
{
    CFoodDBDoc& doc = c.doc;
    const CliArguments& args = c.args;
    When when;
    QString error;
    // ResolveWhen gives the entry's date and time of day from the options, judged against the
    // document's clock.
    if (!ResolveWhen(args, doc.TheClock(), &when, &error))
        return Usage(error);
    quint32 foodId = 0;
    if (!args.Has(QStringLiteral("food")))
        return Usage(QStringLiteral("--food is missing."));
    // ParseCount takes only a whole non-negative count, so a name or a negative number is refused
    // here.
    if (!ParseCount(args.Value(QStringLiteral("food")), &foodId))
        return Usage(QStringLiteral("--food must be a food id."));
    // The ranges of the meal's dialog: larger figures would only make the day's sums overflow.
    double servings = 1.0;
    if (args.Has(QStringLiteral("servings")) &&
        (!ParseNumber(args.Value(QStringLiteral("servings")), &servings) || servings <= 0 ||
         servings > DataExchange::kMaxNumber))
        return Usage(QStringLiteral("--servings must be a number above 0 and at most %1.")
                         .arg(DataExchange::kMaxNumber));
    double grams = 0.0;
    const bool gramsGiven = args.Has(QStringLiteral("grams"));
    // Unlike servings, 0 grams is accepted.
    if (gramsGiven && (!ParseNumber(args.Value(QStringLiteral("grams")), &grams) || grams < 0 ||
                       grams > DataExchange::kMaxNumber))
        return Usage(
            QStringLiteral("--grams must be a number of grams from 0 to %1.").arg(DataExchange::kMaxNumber));

    // The profile and food table are checked only after every option, so a wrong option is
    // reported even on a fresh account.
    if (const int code = NeedProfile(c))
        return code;
    // The table is filled before LoadFood so the default database's ids exist on a fresh store.
    if (const int code = FillEmptyFoodTable(c))
        return code;
    FoodData food;
    if (!doc.LoadFood(foodId, &food))
        return Fail(QStringLiteral("There is no food with the id %1.").arg(foodId));

    QString servingName;
    if (args.Has(QStringLiteral("serving"))) {
        // The serving is looked up by the text the user gave for this food's measures. Any outcome
        // other than Found is a usage error carrying the lookup's own message.
        const ServingLookup::Result found =
            ServingLookup::Find(doc.Measures(), foodId, args.Value(QStringLiteral("serving")));
        if (found.outcome != ServingLookup::Outcome::Found)
            return Usage(found.message);
        servingName = found.serving.description;
        if (!gramsGiven)
            grams = servings * found.serving.weight;
    } else if (!gramsGiven) {
        // No --serving and no --grams: the default serving's name is stored with the meal, and its
        // weight times servings gives the grams.
        const CFoodDBDoc::Serving serving = doc.DefaultServing(foodId);
        servingName = serving.name;
        grams = servings * serving.grams;
    }

    // The meal is written to the current day, so the date is set first; the time of day is passed
    // separately.
    doc.SetCurrentDate(when.date);
    // The food's name is stored with the meal. A returned id of 0 means nothing was written.
    const quint32 id = doc.LogMeal(foodId, food.name, grams, servings, servingName, when.time);
    if (id == 0)
        return Fail(QStringLiteral("The meal could not be written."));
    Out() << id << '\n';
    return 0;
}

// --kcal is required and the other figures default to 0. The label is optional and empty when
// absent. QuickAdd::Check judges every figure before the profile is even looked at.
int MealQuick(CliContext& c)
{
    CFoodDBDoc& doc = c.doc;
    const CliArguments& args = c.args;
    When when;
    QString error;
    if (!ResolveWhen(args, doc.TheClock(), &when, &error))
        return Usage(error);
    if (!args.Has(QStringLiteral("kcal")))
        return Usage(QStringLiteral("--kcal is missing."));
    // A figure that is no number is refused with the range it must be in, as one out of it is.
    const auto figure = [&](const char* option) {
        // NaN is what stays when ParseNumber cannot read the text, and Check then refuses it.
        double v = std::numeric_limits<double>::quiet_NaN();
        const QString name = QString::fromLatin1(option);
        if (!args.Has(name))
            return 0.0;
        ParseNumber(args.Value(name), &v);
        return v;
    };
    // The order of the figures must follow QuickAdd::Figures: kcal, protein, fat, carbs, then
    // label.
    QuickAdd::Figures figures{figure("kcal"), figure("protein"), figure("fat"), figure("carbs"),
                              args.Value(QStringLiteral("label"))};
    if (!QuickAdd::Check(figures, &error))
        return Usage(error);
    if (const int code = NeedProfile(c))
        return code;
    if (const int code = FillEmptyFoodTable(c))
        return code;
    doc.SetCurrentDate(when.date);
    // QuickAdd writes to the current day set just above; an id of 0 comes with its reason in
    // error.
    const quint32 id = QuickAdd(doc).Log(figures, when.time, &error);
    if (id == 0)
        return Fail(error);
    Out() << id << '\n';
    return 0;
}

// The activity is an index into ActivityTable, the same numbering ActivityList prints, so it must
// be below kActivityCount. Minutes may be 0 and go up to kMaxNumber.
int ExerciseAdd(CliContext& c)
{
    CFoodDBDoc& doc = c.doc;
    When when;
    QString error;
    if (!ResolveWhen(c.args, doc.TheClock(), &when, &error))
        return Usage(error);
    // A missing option is named on its own, for example "--minutes is missing.", before either
    // value is parsed.
    for (const char* option : {"activity", "minutes"})
        if (!c.args.Has(QString::fromLatin1(option)))
            return Usage(QStringLiteral("--%1 is missing.").arg(QLatin1String(option)));
    quint32 activity = 0;
    if (!c.args.Has(QStringLiteral("activity")) ||
        !ParseCount(c.args.Value(QStringLiteral("activity")), &activity) || activity >= kActivityCount)
        return Usage(
            QStringLiteral("--activity must be an activity index from 0 to %1.").arg(kActivityCount - 1));
    quint32 minutes = 0;
    if (!c.args.Has(QStringLiteral("minutes")) ||
        !ParseCount(c.args.Value(QStringLiteral("minutes")), &minutes) || minutes > DataExchange::kMaxNumber)
        return Usage(QStringLiteral("--minutes must be a whole number of minutes from 0 to %1.")
                         .arg(DataExchange::kMaxNumber));
    if (const int code = NeedProfile(c))
        return code;
    // The exercise is written to the current day, so the date is set first.
    doc.SetCurrentDate(when.date);
    const quint32 id = doc.AddExerciseEntry(activity, minutes, when.time);
    if (id == 0)
        return Fail(QStringLiteral("The exercise could not be written."));
    Out() << id << '\n';
    return 0;
}

// ShowDay computes the chosen day and sorts its rows. Rows without an entry id are left out,
// because they cannot be deleted or copied by id.
int EntryList(CliContext& c)
{
    When when;
    QString error;
    if (!ResolveWhen(c.args, c.doc.TheClock(), &when, &error))
        return Usage(error);
    if (const int code = NeedProfile(c))
        return code;
    CliTable table(EntryColumns());
    for (const DiaryScreen::Row& r : ShowDay(c.doc, when.date))
        if (r.entryId != 0) // the companion's figure is no entry
            table.Add(EntryCells(r));
    table.Print(Out(), c.args.WantsJson());
    return 0;
}

// Id 0 is refused because it marks rows that are no entry. The id must be one of the entries on
// the chosen date, so an entry from another day is refused with the date in the message before
// anything is deleted. ShowDay has also left that day open for DeleteEntry.
int EntryDelete(CliContext& c)
{
    When when;
    QString error;
    if (!ResolveWhen(c.args, c.doc.TheClock(), &when, &error))
        return Usage(error);
    quint32 id = 0;
    if (!ParseCount(c.words[0], &id) || id == 0)
        return Usage(QStringLiteral("entry delete takes an entry id."));
    if (const int code = NeedProfile(c))
        return code;
    const std::vector<DiaryScreen::Row> rows = ShowDay(c.doc, when.date);
    if (std::none_of(rows.begin(), rows.end(), [id](const DiaryScreen::Row& r) { return r.entryId == id; }))
        return Fail(
            QStringLiteral("There is no entry with the id %1 on %2.").arg(id).arg(when.date.IsoDate()));
    if (!c.doc.DeleteEntry(id))
        return Fail(QStringLiteral("The entry could not be deleted."));
    return 0;
}

// Copies entries from the date given by ResolveWhen to the date in --to. Every word must be an
// entry id above 0, and a single bad word refuses the whole command before anything is written.
// The new ids are printed one per line in the order CopyEntries returns them; an empty result is a
// failure with CopyEntries' error.
int EntryCopy(CliContext& c)
{
    When when;
    QString error;
    if (!ResolveWhen(c.args, c.doc.TheClock(), &when, &error))
        return Usage(error);
    FileTime to;
    if (!c.args.Has(QStringLiteral("to")))
        return Usage(QStringLiteral("--to is missing."));
    // --to is read as a date against the document's clock, the same way the source date is.
    if (!ParseDate(c.args, QStringLiteral("to"), c.doc.TheClock(), &to, &error))
        return Usage(error);
    // Without --time each copy keeps its entry's time of day.
    std::optional<QTime> time;
    if (c.args.Has(QStringLiteral("time"))) {
        int hour = 0;
        int minute = 0;
        if (!ParseTime(c.args.Value(QStringLiteral("time")), &hour, &minute))
            return Usage(QStringLiteral("--time must be a time of day as HH:MM."));
        // The copy's time has zero seconds.
        time = QTime(hour, minute);
    }
    std::vector<quint32> ids;
    for (const QString& word : c.words) {
        quint32 id = 0;
        if (!ParseCount(word, &id) || id == 0)
            return Usage(QStringLiteral("entry copy takes entry ids."));
        ids.push_back(id);
    }
    if (const int code = NeedProfile(c))
        return code;
    const std::vector<quint32> made = c.doc.CopyEntries(when.date, ids, to, time, &error);
    if (made.empty())
        return Fail(error);
    for (quint32 id : made)
        Out() << id << '\n';
    return 0;
}

// The profile is needed before the weight is parsed, because a plain figure is read in the
// profile's unit. In a metric profile "70" means 70 kg; otherwise it means 70 lbs, which Parse
// converts to kg and checks against the range of ProfileRules::kWeight.
int WeightSet(CliContext& c)
{
    When when;
    QString error;
    if (!ResolveWhen(c.args, c.doc.TheClock(), &when, &error))
        return Usage(error);
    if (const int code = NeedProfile(c))
        return code;
    double kg = 0;
    if (!MeasureText::Parse(c.words[0], MeasureText::Kind::Weight,
                            c.doc.Profile().Has(CProfileTable::kMetric), ProfileRules::kWeight,
                            QStringLiteral("WEIGHT"), &kg, &error))
        return Usage(error);
    // The weight belongs to the chosen day, so the date is set before the day is opened.
    c.doc.SetCurrentDate(when.date);
    // The day's expenditure depends on the weight: stored with it.
    if (!c.doc.OpenDay() || !c.doc.SaveDay(kg, c.doc.Day().params))
        return Fail(QStringLiteral("The weight could not be written."));
    return 0;
}

// One row per day of the period, starting at from, even for days that have no weight. A missing
// day shows an empty weight and trend. A day with weight 0 shows an empty weight but still its
// trend. Both figures have two decimals in the profile's unit.
int WeightTrendShow(CliContext& c)
{
    QString error;
    const std::optional<ReportCalculator::Period> period = ReportPeriod(c, &error);
    if (!period)
        return Usage(error);
    if (const int code = NeedProfile(c))
        return code;
    CFoodDBDoc& doc = c.doc;
    // The trend is computed up to the period's end; the loop below picks each day out with
    // WeightTrend::On.
    const std::vector<WeightTrend::Day> days =
        WeightTrend(c.env.Store(), doc.TheClock()).Compute(doc.Profile().id, period->to);
    const QString unit = Units::WeightUnit(doc.Profile().Has(CProfileTable::kMetric));
    CliTable table(
        {QStringLiteral("date"), QStringLiteral("weight"), QStringLiteral("trend"), QStringLiteral("unit")});
    // Converts stored kg into the profile's display unit.
    const auto shown = [&](double kg) { return FormatFixed(doc.Profiles().WeightForDisplay(kg), 0, 2); };
    FileTime date = period->from;
    // The date moves on by one day per row, for exactly period->days rows.
    for (int i = 0; i < period->days; ++i, date = AddDays(date, 1)) {
        const WeightTrend::Day* d = WeightTrend::On(days, date);
        table.Add({CliTable::Text(date.IsoDate()),
                   CliTable::Number(d && d->weight > 0 ? shown(d->weight) : QString()),
                   CliTable::Number(d ? shown(d->trend) : QString()), CliTable::Text(unit)});
    }
    table.Print(Out(), c.args.WantsJson());
    return 0;
}

// Both forms show the summary lines whose second figure is shown, the day's weight, the named
// parameters and every row of the day, including rows without an entry id. The text form prints
// the weight figure even when none was entered, while JSON gives null.
int DayShow(CliContext& c)
{
    CFoodDBDoc& doc = c.doc;
    When when;
    QString error;
    if (!ResolveWhen(c.args, doc.TheClock(), &when, &error))
        return Usage(error);
    if (const int code = NeedProfile(c))
        return code;
    const std::vector<DiaryScreen::Row> rows = ShowDay(doc, when.date);
    const ProfileRecord& profile = doc.Profile();
    const QString weightUnit = IsMetric() ? QStringLiteral("kg") : QStringLiteral("lbs");
    if (c.args.WantsJson()) {
        // The top level of the JSON: date, profile, summary, weight, weight_unit, params and
        // entries.
        QJsonObject day{{QStringLiteral("date"), when.date.IsoDate()},
                        {QStringLiteral("profile"), profile.name}};
        QJsonArray summary;
        for (const DiaryScreen::SummaryLine& s : DiaryScreen::SummaryLines(doc)) {
            if (!s.showSecond)
                continue;
            // The screen's label without its colon; "/" between the figures is no unit.
            const auto unit = [](const QString& u) {
                const QString t = u.trimmed();
                return t == QLatin1String("/") ? QString() : t;
            };
            // For example, "Calories:" becomes "Calories". A unit that is only "/" marks the gap
            // between the two figures and becomes empty.
            QString label = s.label.trimmed();
            if (label.endsWith(QLatin1Char(':')))
                label.chop(1);
            QJsonObject line{{QStringLiteral("label"), label},
                             {QStringLiteral("value"), CliTable::ToJson(CliTable::Number(s.second))},
                             {QStringLiteral("unit"), unit(s.secondUnit)}};
            if (s.showFirst) {
                line.insert(QStringLiteral("first"), CliTable::ToJson(CliTable::Number(s.first)));
                line.insert(QStringLiteral("first_unit"), unit(s.firstUnit));
            }
            summary.append(line);
        }
        day.insert(QStringLiteral("summary"), summary);
        // No weight entered is null, as in the listings.
        day.insert(QStringLiteral("weight"),
                   CliTable::ToJson(CliTable::Number(
                       doc.Day().weight > 0 ? Figure(KgToDisplay(doc.Day().weight), 1) : QString())));
        day.insert(QStringLiteral("weight_unit"), weightUnit);
        QJsonArray params;
        // The profile has kParams parameter slots; a slot without a name is unused and left out.
        for (int k = 0; k < ProfileRecord::kParams; ++k) {
            if (profile.paramNames[k].isEmpty())
                continue;
            params.append(QJsonObject{
                {QStringLiteral("name"), profile.paramNames[k]},
                {QStringLiteral("value"), CliTable::ToJson(CliTable::Number(Figure(doc.Day().params[k], 1)))},
                {QStringLiteral("unit"), profile.paramUnits[k]}});
        }
        day.insert(QStringLiteral("params"), params);
        QJsonArray entries;
        // Seven entry columns plus ten nutrient columns make seventeen keys.
        const QStringList columns = EntryColumns() + NutrientColumns();
        for (const DiaryScreen::Row& r : rows) {
            std::vector<CliTable::Cell> cells = EntryCells(r);
            // The cells from kFirstNutrientCell to the end of the row are appended. The loop below
            // reads one cell per key, so it relies on DiaryScreen::kColumns being at least 15.
            for (int i = kFirstNutrientCell; i < DiaryScreen::kColumns; ++i)
                cells.push_back(CliTable::Number(r.cells[size_t(i)]));
            QJsonObject entry;
            for (qsizetype i = 0; i < columns.size(); ++i)
                entry.insert(columns[i], CliTable::ToJson(cells[size_t(i)]));
            entries.append(entry);
        }
        day.insert(QStringLiteral("entries"), entries);
        Out() << QJsonDocument(day).toJson(QJsonDocument::Indented);
        return 0;
    }
    Out() << when.date.IsoDate() << "  " << profile.name << '\n';
    for (const DiaryScreen::SummaryLine& s : DiaryScreen::SummaryLines(doc)) {
        if (!s.showSecond)
            continue;
        // The label is padded to 16 characters and the first figure with its unit to 8. The second
        // unit is appended as it is, without trimming.
        QString line = s.label.leftJustified(16);
        line +=
            (s.showFirst ? s.first + QLatin1Char(' ') + s.firstUnit.trimmed() : QString()).leftJustified(8);
        line += s.second + (s.secondUnit.isEmpty() ? QString() : QStringLiteral(" ") + s.secondUnit);
        Out() << line << '\n';
    }
    Out() << QStringLiteral("Weight:").leftJustified(16) << FormatFixed(KgToDisplay(doc.Day().weight), 5, 1)
          << ' ' << weightUnit << '\n';
    for (int k = 0; k < ProfileRecord::kParams; ++k) {
        if (profile.paramNames[k].isEmpty())
            continue;
        Out() << (profile.paramNames[k] + QLatin1Char(':')).leftJustified(16)
              << FormatFixed(doc.Day().params[k], 5, 1) << ' ' << profile.paramUnits[k] << '\n';
    }
    if (!rows.empty()) {
        // The text form keeps the diary's own headers and column order, unlike the renamed and
        // reordered JSON entries.
        Out() << '\n' << DiaryScreen::ColumnHeaders().join(QLatin1Char('\t')) << '\n';
        for (const DiaryScreen::Row& r : rows) {
            QStringList cells;
            for (const QString& cell : r.cells)
                cells << cell;
            Out() << cells.join(QLatin1Char('\t')) << '\n';
        }
    }
    return 0;
}

namespace {

// The title line of a report: its name and the period.
void ReportTitle(const CFoodDBDoc& doc, const QString& name, const ReportCalculator::Period& period)
{
    // Dates follow the profile's date format. For example, one day gives "(1 day)" and seven give
    // "(7 days)".
    const bool dmy = doc.Profile().Has(CProfileTable::kDayMonthYear);
    Out() << name << "  " << DateText(period.from, dmy) << " to " << DateText(period.to, dmy) << " ("
          << period.days << (period.days == 1 ? " day" : " days") << ")\n";
}

// A report of which foods supplied one nutrient over the period. It cannot be combined with
// --type. An unknown name lists all the valid names in the usage message.
int ReportSources(CliContext& c, const ReportCalculator::Period& period)
{
    if (c.args.Has(QStringLiteral("type")))
        return Usage(QStringLiteral("--sources and --type are two kinds of report: give one."));
    const std::optional<Nutrient> n = NutrientSources::FromName(c.args.Value(QStringLiteral("sources")));
    if (!n) {
        QStringList names;
        for (Nutrient k : NutrientSources::Nutrients())
            names << NutrientSources::Name(k);
        return Usage(QStringLiteral("--sources is one of ") + names.join(QStringLiteral(", ")) +
                     QLatin1Char('.'));
    }
    if (const int code = NeedProfile(c))
        return code;
    CFoodDBDoc& doc = c.doc;
    CliTable table({QStringLiteral("id"), QStringLiteral("food"), QStringLiteral("amount"),
                    QStringLiteral("unit"), QStringLiteral("share"), QStringLiteral("times")});
    const NutrientSources::Result r = NutrientSources(c.env.Store(), doc.TheClock())
                                          .Compute(doc.Profile().id, period.from, period.days, *n);
    const QString unit = NutrientSources::Unit(*n);
    for (const NutrientSources::Source& s : r.rows) {
        const QStringList cells = NutrientSources::Cells(s);
        // A source with food id 0 gets an empty id; the four text cells are the food, amount,
        // share and times, in that order.
        table.Add({CliTable::Number(s.foodId == 0 ? QString() : QString::number(s.foodId)),
                   CliTable::Text(cells[0]), CliTable::Number(cells[1]), CliTable::Text(unit),
                   CliTable::Number(cells[2]), CliTable::Number(cells[3])});
    }
    table.Print(Out(), c.args.WantsJson());
    return 0;
}

// The keys of a report's columns in JSON.
QStringList ReportKeys(ReportCalculator::Type type)
{
    // The parameter report has three columns and the others five; Report drops any cell that has
    // no key left.
    if (type == ReportCalculator::Type::ParameterAverage)
        return {QStringLiteral("parameter"), QStringLiteral("actual"), QStringLiteral("required")};
    return {QStringLiteral("nutrient"), QStringLiteral("actual"), QStringLiteral("required"),
            QStringLiteral("actual_percent"), QStringLiteral("required_percent")};
}

} // namespace

// --sources is handled before --type is looked at. Without --type the report is type 0.
int Report(CliContext& c)
{
    CFoodDBDoc& doc = c.doc;
    QString error;
    const std::optional<ReportCalculator::Period> period = ReportPeriod(c, &error);
    if (!period)
        return Usage(error);
    if (c.args.Has(QStringLiteral("sources")))
        return ReportSources(c, *period);
    const QString typeText =
        c.args.Has(QStringLiteral("type")) ? c.args.Value(QStringLiteral("type")) : QStringLiteral("0");
    // Only a single digit 0, 1 or 2 passes, so "01", " 1" and "3" are refused; this also keeps the
    // index into TypeNames valid.
    static const QRegularExpression typeRe(QStringLiteral("^[012]$"));
    if (!typeRe.match(typeText).hasMatch())
        return Usage(QStringLiteral("--type is 0, 1 or 2."));
    const auto type = static_cast<ReportCalculator::Type>(typeText.toInt());
    if (const int code = NeedProfile(c))
        return code;
    // Today is computed before the rows, because the reports compare with today's figures.
    ComputeToday(doc);
    const QString name = ReportCalculator::TypeNames().at(static_cast<int>(type));
    const std::vector<ReportCalculator::Row> rows = ReportCalculator(doc).Rows(*period, type);
    if (c.args.WantsJson()) {
        const QStringList keys = ReportKeys(type);
        QJsonArray array;
        for (const ReportCalculator::Row& row : rows) {
            // Each JSON row starts with the row's text, with whitespace collapsed, under the first
            // key; cell i goes under key i+1.
            QJsonObject object{{keys[0], row.text.simplified()}};
            for (qsizetype i = 0; i < row.cells.size() && i + 1 < keys.size(); ++i)
                object.insert(keys[i + 1], CliTable::ToJson(CliTable::Number(row.cells[i])));
            array.append(object);
        }
        const QJsonObject report{{QStringLiteral("report"), name},
                                 {QStringLiteral("from"), period->from.IsoDate()},
                                 {QStringLiteral("to"), period->to.IsoDate()},
                                 {QStringLiteral("days"), period->days},
                                 {QStringLiteral("rows"), array}};
        Out() << QJsonDocument(report).toJson(QJsonDocument::Indented);
        return 0;
    }
    ReportTitle(doc, name, *period);
    Out() << ReportCalculator::Columns(type).join(QLatin1Char('\t')) << '\n';
    for (const ReportCalculator::Row& row : rows)
        Out() << row.text << '\t' << row.cells.join(QLatin1Char('\t')) << '\n';
    return 0;
}

// The file path is the first word. The export's messages go through the console message box, and
// only the exit status is given here, without a message of its own.
int ExportReport(CliContext& c)
{
    QString error;
    const std::optional<ReportCalculator::Period> period = ReportPeriod(c, &error);
    if (!period)
        return Usage(error);
    if (const int code = NeedProfile(c))
        return code;
    ComputeToday(c.doc);
    ConsoleMessageBox messages;
    return ReportExport::ExportReport(c.doc, period->from, period->to, c.words[0], &messages) ? 0 : kFailure;
}

// The PDF goes to the path in the first word. The second argument is the report's default file
// name minus its last four characters. The callback draws the report on the pages that Write
// supplies, and a failure is told with Write's error text.
int ReportPdf(CliContext& c)
{
    QString error;
    const std::optional<ReportCalculator::Period> period = ReportPeriod(c, &error);
    if (!period)
        return Usage(error);
    if (const int code = NeedProfile(c))
        return code;
    ComputeToday(c.doc);
    const bool written = PdfPages::Write(
        c.words[0], PrintableReport::DefaultFileName(c.doc, *period).chopped(4),
        [&](IPages& pages) { PrintableReport(c.doc).Draw(*period, pages); }, &error);
    if (!written)
        return Fail(QStringLiteral("The report could not be written to %1: %2").arg(c.words[0], error));
    return 0;
}

// The words are joined with spaces into one query, and recently used foods are passed to Find
// along with it. A match whose food fails to load is skipped and not counted. The kcal column is
// for one default serving, and kcal_100g is the food's stored energy.
int FoodSearch(CliContext& c)
{
    if (const int code = FillEmptyFoodTable(c))
        return code;
    const FoodFinder finder(c.env.Store());
    const std::set<quint32> recent = FoodFinder::RecentFoods(c.env.Store());
    const QString typed = c.words.join(QLatin1Char(' '));
    CliTable table({QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("serving"),
                    QStringLiteral("grams"), QStringLiteral("kcal"), QStringLiteral("kcal_100g")});
    int found = 0;
    for (const FoodFinder::Match& m : finder.Find(typed, recent)) {
        FoodData food;
        if (!c.doc.LoadFood(m.id, &food))
            continue;
        ++found;
        const CFoodDBDoc::Serving serving = c.doc.DefaultServing(m.id);
        const double kcal = food.values[Nutrient::Energy];
        table.Add({CliTable::Number(m.id), CliTable::Text(food.name), CliTable::Text(serving.name),
                   CliTable::Number(Figure(serving.grams, 1)),
                   CliTable::Number(Figure(FoodServing::Energy(kcal, serving.grams), 0)),
                   CliTable::Number(Figure(kcal, 1))});
    }
    // A script reading JSON gets an empty list; the exit status says nothing was found.
    if (found != 0 || c.args.WantsJson())
        table.Print(Out(), c.args.WantsJson());
    // With no match, text mode prints nothing and JSON prints an empty list; both end with a
    // failure status and the NoMatch message.
    if (found == 0)
        return Fail(FoodSearch::NoMatch(typed));
    return 0;
}

namespace {

// The food whose id is the command's word, the food table filled first when it is empty; 0, or
// the exit status.
int FoodOfWord(CliContext& c, FoodRecord* food)
{
    // Returns 0 and fills food on success; otherwise returns the exit status. A word that is not
    // an id is a usage error, and the verb's name appears in the message.
    quint32 id = 0;
    if (!ParseCount(c.words[0], &id))
        return Usage(QStringLiteral("%1 takes a food id.").arg(c.verbName));
    if (const int code = FillEmptyFoodTable(c))
        return code;
    CFoodTable foods(c.env.Store());
    // The food is looked up by id and then loaded; failing either step means there is no such
    // food.
    if (!foods.FindId(id) || !foods.Load())
        return Fail(QStringLiteral("There is no food with the id %1.").arg(c.words[0]));
    *food = foods.Buffer();
    return 0;
}

} // namespace

// Shows the stored record's name, folder and reference weight. The nutrient values come from
// LoadFood instead.
int FoodShow(CliContext& c)
{
    FoodRecord food;
    if (const int code = FoodOfWord(c, &food))
        return code;
    const quint32 id = food.id;
    FoodTree tree(c.env.Store());
    QStringList path;
    // Walks up from the food's folder, putting each parent's name in front, and stops at the root,
    // at a folder that cannot be read, or once three names are held. For a food in A, then B, then
    // C this gives Root / A / B / C.
    for (quint32 folder = food.folderId; folder != FoodTree::kRoot; folder = tree.ParentOf(folder)) {
        const std::optional<FolderRecord> f = tree.Folder(folder);
        if (!f)
            break;
        path.prepend(f->name);
        if (path.size() > 2)
            break; // at most two levels below Root
    }
    // Root is always the first name, even for a food stored directly in it.
    path.prepend(QStringLiteral("Root"));
    // A composite's values as the day and the reports count them, not those of its last save.
    FoodData computed;
    // The return value is not checked; the stored record already proved the food exists.
    c.doc.LoadFood(id, &computed);
    const std::vector<ServingLine> servings = Servings(c.env.Store(), food);
    if (c.args.WantsJson()) {
        QJsonObject values;
        for (int n = 0; n < kNutrientCount; ++n)
            values.insert(QString::fromLatin1(kNutrientLines[n][2]),
                          CliTable::ToJson(CliTable::Number(Figure(computed.values.amounts[n], 2))));
        QJsonArray servingArray;
        for (const ServingLine& line : servings)
            servingArray.append(QJsonObject{
                {QStringLiteral("id"), qint64(line.id)},
                {QStringLiteral("serving"), line.name},
                {QStringLiteral("grams"), CliTable::ToJson(CliTable::Number(Figure(line.grams, 1)))},
                {QStringLiteral("default"), line.isDefault}});
        const QJsonObject object{{QStringLiteral("id"), qint64(food.id)},
                                 {QStringLiteral("name"), food.name},
                                 {QStringLiteral("folder"), path.join(QStringLiteral(" / "))},
                                 {QStringLiteral("per_100g"), values},
                                 {QStringLiteral("reference_weight"),
                                  CliTable::ToJson(CliTable::Number(Figure(food.referenceWeight, 1)))},
                                 {QStringLiteral("servings"), servingArray}};
        Out() << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return 0;
    }
    Out() << "Id:\t" << food.id << '\n'
          << "Name:\t" << food.name << '\n'
          << "Folder:\t" << path.join(QStringLiteral(" / ")) << '\n';
    // The twelve lines follow kNutrientLines, which must stay in the stored order of the values.
    for (int n = 0; n < kNutrientCount; ++n)
        Out() << kNutrientLines[n][0] << " (" << kNutrientLines[n][1] << " per 100 g):\t"
              << Figure(computed.values.amounts[n], 2) << '\n';
    Out() << "Reference weight:\t" << Figure(food.referenceWeight, 1) << " g\n";
    for (const ServingLine& line : servings)
        Out() << "Serving size:\t" << line.id << '\t' << line.name << '\t' << Figure(line.grams, 1) << " g"
              << (line.isDefault ? "\tdefault" : "") << '\n';
    return 0;
}

// The same servings as FoodShow lists, as a table, with the default one flagged.
int FoodServings(CliContext& c)
{
    FoodRecord food;
    if (const int code = FoodOfWord(c, &food))
        return code;
    CliTable table({QStringLiteral("id"), QStringLiteral("serving"), QStringLiteral("grams"),
                    QStringLiteral("default")});
    for (const ServingLine& line : Servings(c.env.Store(), food))
        table.Add({CliTable::Number(line.id), CliTable::Text(line.name),
                   CliTable::Number(Figure(line.grams, 1)), CliTable::Flag(line.isDefault)});
    table.Print(Out(), c.args.WantsJson());
    return 0;
}

namespace {

// An amount as the data gives it: with a point, no exponent, no trailing zeros.
QString Exact(double v)
{
    // Only text with a point is trimmed, so a figure such as "120" keeps its zero. For example,
    // "0.250000" becomes "0.25" and "12.000000" becomes "12".
    QString text = Figure(v, 6);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace

// One line for each micronutrient, in the order of Micronutrients::At. An unknown amount is an
// empty cell (null in JSON), which is not the same as 0.
int FoodNutrients(CliContext& c)
{
    FoodRecord record;
    if (const int code = FoodOfWord(c, &record))
        return code;
    // A composite's amounts as its components give them now.
    FoodData food;
    // The return value is not checked, because FoodOfWord has already found the food.
    c.doc.LoadFood(record.id, &food);
    CliTable table({QStringLiteral("nutrient"), QStringLiteral("amount"), QStringLiteral("unit")});
    for (int i = 0; i < kMicronutrientCount; ++i) {
        const Micronutrient m = Micronutrients::At(i);
        const std::optional<double>& amount = food.micronutrients[m];
        table.Add({CliTable::Text(Micronutrients::Key(m)),
                   CliTable::Number(amount ? Exact(*amount) : QString()),
                   CliTable::Text(Micronutrients::Unit(m))});
    }
    table.Print(Out(), c.args.WantsJson());
    return 0;
}

// Amounts, targets, upper limits and percents come from DayMicronutrients. Each one may be unknown
// and then shows as empty. The known column is a share turned into a percent: a share of 0.75 is
// shown as 75.0.
int DayNutrients(CliContext& c)
{
    When when;
    QString error;
    if (!ResolveWhen(c.args, c.doc.TheClock(), &when, &error))
        return Usage(error);
    if (const int code = NeedProfile(c))
        return code;
    CFoodDBDoc& doc = c.doc;
    // The date is set before OpenDay, which opens the current day.
    doc.SetCurrentDate(when.date);
    CliTable table({QStringLiteral("nutrient"), QStringLiteral("amount"), QStringLiteral("unit"),
                    QStringLiteral("target"), QStringLiteral("upper_limit"), QStringLiteral("percent"),
                    QStringLiteral("known")});
    const auto figure = [](const std::optional<double>& v, int decimals) {
        return CliTable::Number(v ? Figure(*v, decimals) : QString());
    };
    // A day without a record has no meals: every amount unknown.
    const MicronutrientSum sum =
        doc.OpenDay() ? DayMicronutrients::Sum(doc, doc.Day().id) : MicronutrientSum();
    for (const DayMicronutrients::Line& line :
         DayMicronutrients::Lines(sum, DayMicronutrients::TargetsOf(doc.Profile()))) {
        table.Add({CliTable::Text(Micronutrients::Key(line.nutrient)), figure(line.amount, 2),
                   CliTable::Text(Micronutrients::Unit(line.nutrient)), figure(line.target.target, 2),
                   figure(line.target.upperLimit, 2), figure(line.percent, 1),
                   CliTable::Number(Figure(line.known * 100.0, 1))});
    }
    table.Print(Out(), c.args.WantsJson());
    return 0;
}

// The indexes are the ones ExerciseAdd takes for --activity. The factor is shown with four
// decimals.
int ActivityList(CliContext& c)
{
    CliTable table({QStringLiteral("index"), QStringLiteral("activity"), QStringLiteral("factor")});
    for (int i = 0; i < kActivityCount; ++i)
        table.Add({CliTable::Number(i), CliTable::Text(ActivityTable()[i].name),
                   CliTable::Number(Figure(ActivityTable()[i].factor, 4))});
    table.Print(Out(), c.args.WantsJson());
    return 0;
}

// Reads the nutrient file named by the first word. Its messages go through the console message
// box.
int Import(CliContext& c)
{
    ConsoleMessageBox messages;
    NutrientImport import(c.env.Store(), &messages, nullptr);
    const NutrientImport::Result r = import.ImportNutrientFile(c.words[0], false);
    if (!r.opened || !r.stored)
        return kFailure; // what went wrong is told already, or by the caller for the store
    // The counts are printed even when the import stopped partway. After them comes the error and
    // a failure status.
    Out() << r.added << " foods added, " << r.updated << " updated, " << r.skipped << " skipped\n";
    Out().flush();
    if (!r.error.isEmpty())
        return Fail(r.error);
    return 0;
}

namespace {

// The folder of that option, made absolute, else the documents folder; false for an empty one.
bool BackupFolder(const CliContext& c, const QString& option, QString* folder)
{
    // Without the option the documents folder is used. A relative path is resolved against the
    // current directory and cleaned, so "--to backups" run in /home/x gives /home/x/backups.
    if (!c.args.Has(option)) {
        *folder = c.env.Folders().DocumentsDir();
        return true;
    }
    const QString given = c.args.Value(option);
    *folder = QDir::cleanPath(QDir::current().absoluteFilePath(given));
    // An empty value returns false, even though folder has been set to the cleaned current
    // directory.
    return !given.isEmpty();
}

// A restore replaces databases: asked first on a terminal, refused without --yes elsewhere.
int RestoreFrom(CliContext& c, bool all)
{
    // The verb's name appears only in the message about a missing terminal.
    const QString verb = all ? QStringLiteral("restore") : QStringLiteral("restore-nutrients");
    QString folder;
    if (!BackupFolder(c, QStringLiteral("from"), &folder))
        return Usage(QStringLiteral("--from must name a folder."));
    // Answers are read from standard input, so the question below can be answered on a terminal.
    ConsoleMessageBox messages(ConsoleMessageBox::Answers::FromInput);
    BackupRestore backup(c.env.Store(), c.env.TheClock(), folder, &messages, nullptr);
    QDateTime written;
    QString error;
    // The backup is looked for before any question, so a missing backup fails without asking.
    // written is the time shown in the question.
    if (!backup.FindBackup(all, &written, &error))
        return Fail(error);
    // --yes skips the question entirely. Without it, a standard input that is not a terminal is a
    // usage error, and answering no is a failure.
    if (!c.args.Has(QStringLiteral("yes"))) {
        if (!ConsoleMessageBox::CanAsk())
            return Usage(QStringLiteral("%1 replaces databases and standard input is no terminal to ask on: "
                                        "add --yes to restore without a question; nothing was restored.")
                             .arg(verb));
        if (!messages.AskBeforeDeleting(backup.RestoreQuestion(all, written)))
            return Fail(QStringLiteral("Nothing was restored."));
    }
    // all restores every database; otherwise only the nutrient database is restored.
    return (all ? backup.RestoreAll() : backup.RestoreNutrientDatabase()) ? 0 : kFailure;
}

} // namespace

int Backup(CliContext& c)
{
    QString folder;
    if (!BackupFolder(c, QStringLiteral("to"), &folder))
        return Usage(QStringLiteral("--to must name a folder."));
    QString error;
    // The folder is checked for use as a backup target before the backup runs, and its error
    // becomes the failure message.
    if (!BackupRestore::CheckFolder(folder, BackupRestore::Use::Backup, &error))
        return Fail(error);
    ConsoleMessageBox messages;
    // BackupAll tells its own problems through the message box; only the exit status comes back
    // here.
    return BackupRestore(c.env.Store(), c.env.TheClock(), folder, &messages, nullptr).BackupAll() ? 0
                                                                                                  : kFailure;
}

int Restore(CliContext& c)
{
    return RestoreFrom(c, true);
}

int RestoreNutrients(CliContext& c)
{
    return RestoreFrom(c, false);
}

// The steps run in order, and the first failure ends the command: a check of the store's pages,
// then a conversion to the current format, then a repair of the data. Each repair is printed on
// its own line. Only when nothing was converted and nothing repaired does it say the databases are
// current.
int Check(CliContext& c)
{
    // Every page of the store first; the program itself does this only after an unclean end.
    QString damage;
    if (!c.env.Store().CheckPages(&damage))
        return Fail(QStringLiteral("The store %1 is damaged: %2").arg(c.env.Store().Path(), damage));
    ConsoleMessageBox messages;
    DatabaseConversion conversion(c.env.Store(), c.env.TheClock(), &messages, nullptr);
    const bool converted = conversion.Run();
    // The failure is read from Failed(), not from Run's result, which only says whether something
    // was converted.
    if (conversion.Failed())
        return Fail(QStringLiteral("The databases could not be converted; nothing was changed."));
    QStringList repaired;
    if (!DataCheck(c.env.Store(), c.env.TheClock()).Repair(&repaired))
        return Fail(QStringLiteral("The data could not be repaired; nothing was changed."));
    for (const QString& r : repaired)
        Out() << "Repaired: " << r << '\n';
    if (!converted && repaired.isEmpty())
        Out() << "The databases are in the current format.\n";
    return 0;
}

} // namespace CliCommands
