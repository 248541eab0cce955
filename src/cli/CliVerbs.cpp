/*
 * Builds the single table of commands and derives from it the command lookup, the grouping by
 * first word, the help text, the usage lines, the version line and a bash completion script. All
 * builds the table once and keeps it for the whole run, so the pointers that Find and Group hand
 * out stay valid until exit. Find, Group, Help and BashCompletion all walk the same table in the
 * same order. A row's position in MakeTable therefore decides where it appears in the help and in
 * the completion lists. Each row fills a CliVerb field by field in declaration order.
 */
#include "CliVerbs.h"

#include "analysis/NutrientSources.h"
#include "cli/CliCommands.h"
#include "platform/Version.h"

namespace CliVerbs {

namespace {

using S = CliVerb::Store;

// Option names are kept without their leading dashes; BashCompletion puts "--" in front when it
// writes them. Latin-1 conversion is enough because every name passed here is plain ASCII.
QStringList Options(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* n : names)
        list << QString::fromLatin1(n);
    return list;
}

// Each row gives, in order: name, synopsis, help, options, minWords, maxWords, store,
// needsProfile, run and example. A maxWords of -1 (entry copy, food search) accepts any number of
// trailing words. A row whose options are {} accepts no --option at all, so "profile new --json"
// is refused. The name is what Find matches and the synopsis is what BashCompletion scans for
// values, so editing either one changes both parsing and completion.
std::vector<CliVerb> MakeTable()
{
    using namespace CliCommands;
    // Every verb on a day works on today without --date.
    const QString date = QStringLiteral("[--date DATE]");
    // Unlike the date fragment, this one has no brackets, but BashCompletion strips brackets
    // anyway. Both --from and --to are therefore followed by DATE and both are offered today and
    // yesterday.
    const QString period = QStringLiteral("--from DATE --to DATE");
    // The vector returned here is copied once into the static in All. The run members point at
    // handlers declared in CliCommands.
    return {
        {"profile new",
         "NAME",
         "Makes a profile with that name and opens it; prints its id.",
         {},
         1,
         1,
         S::Writes,
         false,
         ProfileNew,
         "vellamo-cli profile new Anna"},
        {"profile list", "[--json]",
         "Lists the profiles. Columns: id, open (yes for the open profile, else no), name.",
         Options({"json"}), 0, 0, S::Looks, false, ProfileList, "vellamo-cli profile list"},
        {"profile open",
         "ID",
         "Opens that profile: the commands that follow work on its diary.",
         {},
         1,
         1,
         S::Writes,
         false,
         ProfileOpen,
         "vellamo-cli profile open 1"},
        {"profile show", "[--json]",
         "Shows the open profile's personal data and diet plan, one \"label:<tab>value\" line each; with "
         "--json as one object.",
         Options({"json"}), 0, 0, S::Looks, true, ProfileShow, "vellamo-cli profile show"},
        {"profile set",
         "[--name NAME] [--sex male|female] [--age YEARS] [--height HEIGHT] [--start-date DATE] "
         "[--start-weight WEIGHT] [--target-weight WEIGHT] [--target-date DATE | --weekly-loss WEIGHT] "
         "[--calories-method harris-benedict|intake|user] [--user-calories KCAL] [--units metric|us] "
         "[--date-format dd-mm-yyyy|mm-dd-yyyy]",
         "Changes the open profile's personal data, diet plan and settings: all the options given, or none "
         "when one is refused. Weights and heights are in the units the profile has after the command "
         "(kg and cm when metric, lbs and in when US) unless a unit is given: 72.5kg, 160lb, 178cm, 70in, "
         "5ft10in. The target date sets the weekly loss as the profile wizard does; --weekly-loss sets it "
         "per week (negative for a gain). Required calories come from the Harris-Benedict formula, from "
         "the intake of the last 14 days, or are the user's own figure, --user-calories (kcal per day). "
         "The profile keeps an age, not a birth date.",
         ProfileSetOptions(), 0, 0, S::Writes, true, ProfileSet,
         "vellamo-cli profile set --sex female --age 34 --height 5ft5in --start-weight 72kg --target-weight "
         "65kg --target-date 2027-06-01 --units metric --date-format dd-mm-yyyy"},
        {"meal add", date + " --food ID [--grams G] [--servings N] [--serving ID|NAME] [--time HH:MM]",
         "Adds a meal to the day; prints the entry's id. The amount: with --serving, N servings of that "
         "serving size (N defaults to 1); with only --grams, G grams as one serving; with neither, N of the "
         "food's default serving size. --serving takes a serving size of the food as \"food servings\" "
         "lists it: its exact name, else its id, else its name in any case or the start of its name or of "
         "a word of it (\"medium\" for \"1 medium\") when only one fits. Else it is refused (exit status 2) "
         "with the serving sizes that fit, or all of the food's when none does.",
         Options({"date", "food", "grams", "servings", "serving", "time"}), 0, 0, S::Writes, true, MealAdd,
         "vellamo-cli meal add --food 9040 --serving medium --time 08:30"},
        {"meal quick",
         "--kcal N [--protein G] [--fat G] [--carbs G] [--label TEXT] " + date + " [--time HH:MM]",
         "Adds a meal by its energy and, if given, its protein, fat and carbohydrate in grams to the day "
         "(default: today); prints the entry's id. The meal is one serving of a food of your own in the "
         "folder \"Quick add\", named by the label or else \"Quick add, N kcal\"; the same figures and "
         "label again use the same food.",
         Options({"date", "kcal", "protein", "fat", "carbs", "label", "time"}), 0, 0, S::Writes, true,
         MealQuick, "vellamo-cli meal quick --kcal 250 --protein 4 --label \"Office cake\""},
        {"exercise add", date + " --activity INDEX --minutes M [--time HH:MM]",
         "Adds an exercise (an index of \"activity list\", 0 to 67) to the day; prints the entry's id.",
         Options({"date", "activity", "minutes", "time"}), 0, 0, S::Writes, true, ExerciseAdd,
         "vellamo-cli exercise add --activity 12 --minutes 30"},
        {"entry list", date + " [--json]",
         "Lists the meals and exercises of the day, latest first. Columns: id (the entry id), time "
         "(HH:MM), kind (meal or exercise), name, amount (as the diary shows it), grams (of a meal), kcal "
         "(an exercise's negative).",
         Options({"date", "json"}), 0, 0, S::Looks, true, EntryList, "vellamo-cli entry list"},
        {"entry delete", date + " ID",
         "Deletes a meal or an exercise of that day, by the entry id \"entry list\" shows.",
         Options({"date"}), 1, 1, S::Writes, true, EntryDelete, "vellamo-cli entry delete 3"},
        {"entry copy", date + " --to DATE [--time HH:MM] [ID...]",
         "Copies meals and exercises of the day (the ids given, or all of them) to the day of --to, with "
         "--time HH:MM at that time, else at the same times of day; what that day holds stays. Onto the "
         "same day the copies take a --time at which none of the entries copied is. Prints the new entry "
         "ids.",
         Options({"date", "to", "time"}), 0, -1, S::Writes, true, EntryCopy,
         "vellamo-cli entry copy --to yesterday"},
        {"weight set", date + " WEIGHT",
         "Sets the day's body weight, in the profile's units (kg or lbs) unless a unit is given: 72.5kg, "
         "160lb; 0 removes the day's weight.",
         Options({"date"}), 1, 1, S::Writes, true, WeightSet, "vellamo-cli weight set 72.5kg"},
        {"weight trend", period + " [--json]",
         "Lists the days of the period with the weight and its trend, which moves each day a tenth of the "
         "way to the day's weight and goes on unchanged over days without one. Columns: date, weight "
         "(empty when none was entered), trend (empty before the first weight), unit (kg or lbs, as the "
         "profile shows weights).",
         Options({"from", "to", "json"}), 0, 0, S::Looks, true, WeightTrendShow,
         "vellamo-cli weight trend --from -6 --to today"},
        {"day show", date + " [--json]",
         "Prints the day as the diary shows it: the summary lines, the weight, the day values and the "
         "entries with the diary's columns (tab-separated); with --json as one object whose entries have "
         "the columns of \"entry list\" and the nutrients.",
         Options({"date", "json"}), 0, 0, S::Looks, true, DayShow, "vellamo-cli day show --date yesterday"},
        {"day nutrients", date + " [--json]",
         "Lists the day's vitamins, minerals and other nutrients against the reference intakes of the "
         "profile's sex and age. Columns: nutrient (its key), amount (the day's total; empty when no meal "
         "of the day knows it), unit, target (the recommended amount or adequate intake; empty where "
         "there is none), upper_limit (the tolerable upper intake level of all food; empty where there is "
         "none), percent (of the target), known (the share of the day's energy whose amount is known, in "
         "%).",
         Options({"date", "json"}), 0, 0, S::Looks, true, DayNutrients,
         "vellamo-cli day nutrients --date yesterday"},
        {"report", period + " [--type 0|1|2 | --sources NUTRIENT] [--json]",
         "Prints the report of the period as the Reports screen shows it: type 0 the daily averages of "
         "energy and nutrients beside the requirements and energy shares (default), 1 the totals for the "
         "period, 2 the daily averages of the named day parameters beside their goals; with --sources the "
         "foods that gave the nutrient (energy, protein, fat, saturates, monounsaturates, polyunsaturates, "
         "carbohydrate, sugar, alcohol, fiber, cholesterol, sodium), most first, at most 50 foods and "
         "\"Other foods\", in the columns id (empty for Other foods), food, amount, unit, share (of the "
         "period's total, in %), times (eaten). With --json the report is one object, the sources an "
         "array.",
         Options({"from", "to", "type", "sources", "json"}), 0, 0, S::Looks, true, Report,
         "vellamo-cli report --from -6 --to today"},
        {"export-report", period + " FILE",
         "Writes the diary of the period to a comma-separated file: every meal and exercise of each day "
         "with a record, a total line per day, then the period's totals and averages. The file appears "
         "whole or not at all; a pipe or a device at FILE is written into, never replaced, and - is the "
         "standard output.",
         Options({"from", "to"}), 1, 1, S::Looks, true, ExportReport,
         "vellamo-cli export-report --from -6 --to today week.csv"},
        {"report-pdf", period + " FILE",
         "Writes the report of the period as a PDF file of A4 pages: the profile, the daily averages beside "
         "the requirements, the sources of energy, the weight chart, then a page for each day with entries "
         "and the day's totals. The file appears whole or not at all; a pipe or a device at FILE is written "
         "into, never replaced, and - is the standard output.",
         Options({"from", "to"}), 1, 1, S::Looks, true, ReportPdf,
         "vellamo-cli report-pdf --from -6 --to today week.pdf"},
        {"food search", "[--json] WORDS...",
         "Lists the foods whose name has a word starting with each word given, best first, as the nutrient "
         "database's type-ahead finds them (at most 200). Columns: id, name, serving (the default serving "
         "size), grams (of that serving), kcal (of that serving), kcal_100g (per 100 g).",
         Options({"json"}), 1, -1, S::Looks, false, FoodSearch, "vellamo-cli food search brown rice"},
        {"food show", "[--json] ID",
         "Shows a food: its folder, its values per 100 g, its reference weight and its serving sizes with "
         "their ids and grams, one \"label:<tab>value\" line each; with --json as one object.",
         Options({"json"}), 1, 1, S::Looks, false, FoodShow, "vellamo-cli food show 9040"},
        {"food servings", "[--json] ID",
         "Lists the serving sizes of a food, as \"meal add --serving\" takes them. Columns: id, serving, "
         "grams, default (yes for the food's default serving size).",
         Options({"json"}), 1, 1, S::Looks, false, FoodServings, "vellamo-cli food servings 9040"},
        {"food nutrients", "[--json] ID",
         "Lists a food's vitamins, minerals and other nutrients per 100 g, a composite's as its components "
         "give them. Columns: nutrient (its key), amount (empty when unknown), unit.",
         Options({"json"}), 1, 1, S::Looks, false, FoodNutrients, "vellamo-cli food nutrients 9040"},
        {"activity list", "[--json]",
         "Lists the activities of \"exercise add\". Columns: index, activity, factor (kcal per kg of "
         "body weight and minute).",
         Options({"json"}), 0, 0, S::Looks, false, ActivityList, "vellamo-cli activity list"},
        {"import",
         "FILE",
         "Imports a nutrient database file (37 columns, a header line): new foods are added, foods with an "
         "id already there are updated in place; prints how many were added, updated and skipped.",
         {},
         1,
         1,
         S::Writes,
         false,
         Import,
         "vellamo-cli import my-foods.csv"},
        {"backup", "[--to DIR]",
         "Writes every database to its backup file in the folder DIR (default: the documents folder), which "
         "must be there: ZELDiary.bck, ZELFood.bck, ZELMeal.bck, ZELMeasures.bck, ZELProfile.bck, "
         "ZELSubfood.bck, ZELTree.bck, the foods' vitamins and minerals VellamoNutrients.bck, and the list "
         "of "
         "the set (Vellamo.bckset); stopped at any point, it "
         "leaves the old set or the new one, whole.",
         Options({"to"}), 0, 0, S::Reads, false, Backup, "vellamo-cli backup --to backups"},
        {"restore", "[--from DIR] [--yes]",
         "Replaces every database by its backup file in the folder DIR (default: the documents folder), "
         "when the files are one backup and hold nothing the program never writes. On a terminal it first "
         "asks, naming the backup's date and folder, and only y or yes restores; when standard input is no "
         "terminal it needs --yes, which restores without asking.",
         Options({"from", "yes"}), 0, 0, S::Writes, false, Restore,
         "vellamo-cli restore --from backups --yes"},
        {"restore-nutrients", "[--from DIR] [--yes]",
         "Replaces only the nutrient database (foods, serving sizes, components, folders) by its backup "
         "files in the folder DIR (default: the documents folder); it asks, or needs --yes, as restore "
         "does.",
         Options({"from", "yes"}), 0, 0, S::Writes, false, RestoreNutrients,
         "vellamo-cli restore-nutrients --from backups --yes"},
        {"check",
         "",
         "Reads every page of the data file (a damaged one is named and nothing changes), then runs the "
         "start-up checks: converts databases of older versions and repairs the folder tree when needed. "
         "Then repairs what no program of Vellamo writes, saying what it did: a second food or entry of "
         "an id gets a new id, the entries of a second day record for a date join the first, a folder "
         "out of the tree moves to Root, and a component that makes a food hold itself is removed.",
         {},
         0,
         0,
         S::Reads,
         false,
         Check,
         "vellamo-cli check"},
    };
}

// Text wrapped at words to lines of at most 80 characters, each starting with indent.
QString Wrapped(const QString& text, const QString& indent)
{
    // Sizes are QString lengths in UTF-16 code units, not screen columns. The indent counts toward
    // the 80.
    constexpr int kWidth = 80;
    QString out;
    QString line = indent;
    // Splitting on single spaces with SkipEmptyParts collapses runs of spaces. A newline inside
    // the text is not a split point, so it stays inside a word.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A break happens only once the line already holds a word. A word wider than the limit is
        // therefore put on a line of its own rather than split, and the loop cannot stall.
        // Example: with a 6-space indent, a line of 75 characters and a 5-letter word give 75 + 1
        // + 5 = 81 > 80, so the line is flushed and the word starts a new one.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kWidth) {
            out += line + QLatin1Char('\n');
            line = indent;
        }
        // The space goes only between words, never right after the indent.
        if (line.size() > indent.size())
            line += QLatin1Char(' ');
        line += word;
    }
    // The last line is always emitted with its newline, even for empty text, where the result is
    // the indent followed by "\n".
    return out + line + QLatin1Char('\n');
}

// With an empty synopsis the name stands alone ("check"), which keeps a trailing space out of
// usage and help lines.
QString Line(const CliVerb& v)
{
    return v.synopsis.isEmpty() ? v.name : v.name + QLatin1Char(' ') + v.synopsis;
}

} // namespace

// A function-local static is built on the first call, and C++11 makes that construction
// thread-safe. Find and Group return pointers into this vector, which is never changed afterwards.
const std::vector<CliVerb>& All()
{
    static const std::vector<CliVerb> table = MakeTable();
    return table;
}

// Two-word names are tried before one-word names, so "profile new" is matched as a whole. One-word
// commands such as "report" or "import" are found when the two-word join matches nothing. Words
// beyond the name are ignored here; main counts them against minWords and maxWords. Example:
// {"report","foo"} fails as "report foo" and then matches "report", while {"meal"} matches nothing
// because no row is named just "meal".
const CliVerb* Find(const QStringList& words)
{
    // The size check skips the two-word attempt for a single word, so mid never receives a count
    // larger than the list.
    for (int n : {2, 1}) {
        if (words.size() < n)
            continue;
        const QString name = words.mid(0, n).join(QLatin1Char(' '));
        for (const CliVerb& v : All())
            if (v.name == name)
                return &v;
    }
    return nullptr;
}

// Only the first space-separated word of each name is compared. "report" therefore groups only
// report and not report-pdf, whose first section is the whole name. The result follows table order
// and is empty when no name starts with the word.
std::vector<const CliVerb*> Group(const QString& word)
{
    std::vector<const CliVerb*> verbs;
    for (const CliVerb& v : All())
        if (v.name.section(QLatin1Char(' '), 0, 0) == word)
            verbs.push_back(&v);
    return verbs;
}

// Each line ends in a newline, so main can concatenate the usages of a whole group.
QString Usage(const CliVerb& verb)
{
    return QStringLiteral("usage: vellamo-cli ") + Line(verb) + QLatin1Char('\n');
}

// Layout: a fixed header, then each command's line indented by two spaces, its help wrapped under
// a six-space indent, and its example. After that come the fixed options block and a general
// paragraph wrapped flush left.
QString Help()
{
    QString text =
        QStringLiteral("Usage: vellamo-cli COMMAND [ARGUMENTS]\n"
                       "Keeps the Vellamo diary from the command line, on the program's data file and on\n"
                       "the profile that is open.\n"
                       "\n"
                       "Commands:\n");
    // The walk follows table order, so moving a row moves its entry in the help.
    for (const CliVerb& v : All())
        text += QStringLiteral("  ") + Line(v) + QLatin1Char('\n') +
                Wrapped(v.help, QStringLiteral("      ")) + QStringLiteral("      Example: ") + v.example +
                QLatin1Char('\n');
    text +=
        QStringLiteral("\n"
                       "Options:\n"
                       "  -h, --help   this help; after a command, or as \"help COMMAND\", that command's\n"
                       "               alone\n"
                       "  --version    the version\n"
                       "  --json       the output of a command that lists or shows as JSON\n"
                       "  --bash-completion  the bash completion script of vellamo-cli\n"
                       "  --           the end of the options: later words are arguments, even with a --\n"
                       "\n");
    // An empty indent makes every wrapped line start at the margin, and the limit is the full 80
    // characters.
    text += Wrapped(
        QStringLiteral(
            "A DATE is written YYYY-MM-DD, today, yesterday or -N for N days ago; "
            "without --date a command works on today. The diary keeps the dates from 1752-09-14 to "
            "9999-12-31, and a period's --to is not before its --from. Times are written HH:MM. "
            "A listing is tab-separated, with one header line naming its columns; numbers are written "
            "with a point and dates as YYYY-MM-DD. Commands that only read make "
            "no folder or file. The exit status is 0 when the command was done, 1 when "
            "it failed and 2 for a wrong command line. The data folder is $VELLAMO_HOME "
            "when it is set, otherwise the XDG data folder."),
        QString());
    return text;
}

// This is the same text as the command's entry in Help(), but flush left and with a capitalised
// "Usage:". main prints it for "help COMMAND" and for "COMMAND --help".
QString Help(const CliVerb& verb)
{
    return QStringLiteral("Usage: vellamo-cli ") + Line(verb) + QLatin1Char('\n') +
           Wrapped(verb.help, QString()) + QStringLiteral("Example: ") + verb.example + QLatin1Char('\n');
}

// Version::kText is taken as Latin-1 text.
QString VersionText()
{
    return QStringLiteral("vellamo-cli %1\n").arg(QLatin1String(Version::kText));
}

// Fills four parts of a bash script template: %1 the distinct first words, %2 a case branch per
// first word listing its second words, %3 a branch per full command name setting its options, and
// %4 a branch per "command option" pair listing that option's values.
QString BashCompletion()
{
    // The words after "vellamo-cli" (or "vellamo-cli help"): a first word, a second one where a
    // command has two, then the command's options and the values its synopsis names; files and
    // folders for the rest.
    QStringList first;
    // Keyed by the full command name, to match the "$name" case in the script.
    QString options;
    // Keyed by "name --option", to match the script's "$name $prev" case when the previous word is
    // that option.
    QString values;
    QStringList nutrients;
    // These are the choices for --sources NUTRIENT; the report help lists the same nutrients in
    // words.
    for (Nutrient n : NutrientSources::Nutrients())
        nutrients << NutrientSources::Name(n);
    for (const CliVerb& v : All()) {
        const QString head = v.name.section(QLatin1Char(' '), 0, 0);
        // Keeps first words in table order without repeats: "profile" is added once even though
        // five rows start with it.
        if (!first.contains(head))
            first << head;
        // --help is offered for every command because main honours it after any command.
        QStringList names = {QStringLiteral("--help")};
        for (const QString& o : v.options)
            names << QStringLiteral("--") + o;
        options +=
            QStringLiteral("        \"%1\") opts=\"%2\" ;;\n").arg(v.name, names.join(QLatin1Char(' ')));
        QString synopsis = v.synopsis;
        // With the brackets gone, optional options split into tokens like required ones: "[--date
        // DATE]" yields "--date" and "DATE".
        synopsis.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        const QStringList tokens = synopsis.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Each token is paired with the next, and a pair counts only when the first token is an
        // option and the second is not. Example: "--target-date DATE | --weekly-loss WEIGHT"
        // yields (--target-date, DATE) and (--weekly-loss, WEIGHT); the pairs starting at "DATE"
        // and at "|" are skipped.
        for (qsizetype t = 0; t + 1 < tokens.size(); ++t) {
            const QString& value = tokens[t + 1];
            if (!tokens[t].startsWith(QStringLiteral("--")) || value.startsWith(QLatin1Char('-')))
                continue;
            QStringList choices;
            // Rules for choosing values. DATE gives today and yesterday, and NUTRIENT gives the
            // nutrient names. Alternatives holding lowercase letters, such as "male|female", are
            // split because the value differs from its uppercase form. Digit alternatives such as
            // "0|1|2" equal their uppercase form and are caught by the digit test. Placeholders
            // such as "ID|NAME" are all capitals and start with a letter, so they offer nothing.
            if (value == QLatin1String("DATE"))
                choices = {QStringLiteral("today"), QStringLiteral("yesterday")};
            else if (value == QLatin1String("NUTRIENT"))
                choices = nutrients;
            else if (value.contains(QLatin1Char('|')) && value != value.toUpper())
                choices = value.split(QLatin1Char('|'));
            else if (value.contains(QLatin1Char('|')) && value.front().isDigit())
                choices = value.split(QLatin1Char('|'));
            // Values with no choices, such as G, KCAL or WEIGHT, get no branch, so the script
            // falls back to options or file names there.
            if (!choices.isEmpty())
                values += QStringLiteral("        \"%1 %2\") values=\"%3\" ;;\n")
                              .arg(v.name, tokens[t], choices.join(QLatin1Char(' ')));
        }
    }
    // Only first words that have two-word commands get a branch. For "report" or "check" the
    // script's second stays empty, and the next word is completed as an option or a file.
    QString seconds;
    for (const QString& head : first) {
        QStringList rest;
        // Group yields every row with that first word; only multi-word names add their second
        // part, which section(' ', 1) takes from after the first space.
        for (const CliVerb* v : Group(head))
            if (v->name.contains(QLatin1Char(' ')))
                rest << v->name.section(QLatin1Char(' '), 1);
        if (!rest.isEmpty())
            seconds +=
                QStringLiteral("        %1) second=\"%2\" ;;\n").arg(head, rest.join(QLatin1Char(' ')));
    }
    // In the script, at is the index of the command word: 1, or 2 after "help". Word 1 completes
    // the first words, help and the top-level options. After "help", word 2 completes first words
    // and a following word completes second words, and then nothing more is completed. Otherwise
    // the command name takes two words when a second exists. A value list for the previous option
    // wins, then options when the current word starts with "-", then file names.
    return QStringLiteral("# bash completion of vellamo-cli, made by vellamo-cli --bash-completion\n"
                          "_vellamo_cli()\n"
                          "{\n"
                          "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                          "    local at=1 second=\"\" opts=\"\" values=\"\"\n"
                          "    [ \"${COMP_WORDS[1]}\" = help ] && [ \"$COMP_CWORD\" -gt 1 ] && at=2\n"
                          "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
                          "        COMPREPLY=($(compgen -W \"%1 help --help --version --bash-completion\" -- "
                          "\"$cur\"))\n"
                          "        return\n"
                          "    elif [ \"$COMP_CWORD\" -eq 2 ] && [ \"$at\" -eq 2 ]; then\n"
                          "        COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))\n"
                          "        return\n"
                          "    fi\n"
                          "    case \"${COMP_WORDS[at]}\" in\n"
                          "%2"
                          "    esac\n"
                          "    if [ \"$COMP_CWORD\" -eq $((at + 1)) ] && [ -n \"$second\" ]; then\n"
                          "        COMPREPLY=($(compgen -W \"$second\" -- \"$cur\"))\n"
                          "        return\n"
                          "    fi\n"
                          "    [ \"$at\" -eq 2 ] && return\n"
                          "    local name=${COMP_WORDS[1]}\n"
                          "    [ -n \"$second\" ] && name=\"${COMP_WORDS[1]} ${COMP_WORDS[2]}\"\n"
                          "    case \"$name\" in\n"
                          "%3"
                          "    esac\n"
                          "    case \"$name $prev\" in\n"
                          "%4"
                          "    esac\n"
                          "    if [ -n \"$values\" ]; then\n"
                          "        COMPREPLY=($(compgen -W \"$values\" -- \"$cur\"))\n"
                          "    elif [[ $cur == -* ]]; then\n"
                          "        COMPREPLY=($(compgen -W \"$opts\" -- \"$cur\"))\n"
                          "    else\n"
                          "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                          "    fi\n"
                          "}\n"
                          "complete -o filenames -F _vellamo_cli vellamo-cli\n")
        .arg(first.join(QLatin1Char(' ')), seconds, options, values);
}

} // namespace CliVerbs
