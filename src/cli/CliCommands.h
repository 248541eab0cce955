#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

class AppEnvironment;
class CFoodDBDoc;
class CliArguments;
struct CliVerb;

// What a command works with: the environment, the document (its profile open when the command
// needs one), the options, the words after the command's name and that name.
struct CliContext
{
    AppEnvironment& env;
    CFoodDBDoc& doc;
    const CliArguments& args;
    QStringList words;
    QString verbName; // "food show"
    // The command needs the open profile and none is: it checks its arguments, then fails.
    bool profileMissing = false;
};

namespace CliCommands {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

QTextStream& Out();
// Tells a failure on standard error; the exit status is returned.
int Fail(const QString& message, int code = kFailure);
// 0 when the command may work on the open profile; else tells there is none and gives the exit
// status. Called after the arguments are checked, so that a wrong one is told first.
int NeedProfile(const CliContext& c);
// Tells a wrong command line with the usage line of the command it names, if any.
int Usage(const QString& message);
// The command whose usage line a wrong command line shows.
void SetUsageVerb(const CliVerb* verb);

int ProfileNew(CliContext& c);
int ProfileList(CliContext& c);
int ProfileOpen(CliContext& c);
int ProfileShow(CliContext& c);
// The options of profile set, one per field of the profile.
QStringList ProfileSetOptions();
int ProfileSet(CliContext& c);
int MealAdd(CliContext& c);
int MealQuick(CliContext& c);
int ExerciseAdd(CliContext& c);
int EntryList(CliContext& c);
int EntryDelete(CliContext& c);
int EntryCopy(CliContext& c);
int WeightSet(CliContext& c);
int WeightTrendShow(CliContext& c);
int DayShow(CliContext& c);
int Report(CliContext& c);
int ExportReport(CliContext& c);
int ReportPdf(CliContext& c);
int FoodSearch(CliContext& c);
int FoodShow(CliContext& c);
int FoodServings(CliContext& c);
int FoodNutrients(CliContext& c);
int DayNutrients(CliContext& c);
int ActivityList(CliContext& c);
int Import(CliContext& c);
int Backup(CliContext& c);
int Restore(CliContext& c);
int RestoreNutrients(CliContext& c);
int Check(CliContext& c);

} // namespace CliCommands
