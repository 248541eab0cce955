// profile set: the open profile's personal data, plan and settings from options, all or none.
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliInput.h"
#include "diary/CFoodDBDoc.h"
#include "platform/AppEnvironment.h"
#include "profile/ProfileChange.h"

#include <array>
#include <utility>

namespace CliCommands {

namespace {

using Field = ProfileChange::Field;
using Method = ProfileRules::CaloriesMethod;

// Pairs an option name, written without its leading dashes, with the profile field it sets.
struct Option
{
    const char* name;
    Field field;
};

// Each field's option, in the order of the help.
constexpr Option kOptions[] = {
    {"name", Field::Name},
    {"sex", Field::Sex},
    {"age", Field::Age},
    {"height", Field::Height},
    {"start-date", Field::StartDate},
    {"start-weight", Field::StartWeight},
    {"target-weight", Field::TargetWeight},
    {"target-date", Field::TargetDate},
    {"weekly-loss", Field::WeeklyLoss},
    {"calories-method", Field::CaloriesMethod},
    {"user-calories", Field::UserCalories},
    {"units", Field::Units},
    {"date-format", Field::DateFormat},
};

// Turns a field back into its option for the messages of ApplyTo, e.g. Field::WeeklyLoss gives
// "--weekly-loss"; a field no option names gives an empty string.
QString OptionOf(Field field)
{
    for (const Option& o : kOptions)
        if (o.field == field)
            return QStringLiteral("--") + QLatin1String(o.name);
    return QString();
}

// The value of an option that takes one of a few words; false with a message naming them.
template <typename T, size_t N>
bool Choose(const CliArguments& args, const char* option,
            const std::array<std::pair<const char*, T>, N>& words, std::optional<T>* out, QString* error)
{
    const QString name = QString::fromLatin1(option);
    // An option that is not given succeeds and leaves *out as it was, so the field stays
    // unchanged.
    if (!args.Has(name))
        return true;
    const QString value = args.Value(name);
    QStringList names;
    for (const auto& [word, v] : words) {
        // Case is ignored, so "--units US" picks false. The error lists every word only when none
        // matched, e.g. "--sex is one of male, female."
        if (value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            *out = v;
            return true;
        }
        names << QString::fromLatin1(word);
    }
    *error = QStringLiteral("--%1 is one of %2.").arg(name, names.join(QStringLiteral(", ")));
    return false;
}

// The raw text, unchecked here; ApplyTo reads and checks it later.
std::optional<QString> Text(const CliArguments& args, const char* option)
{
    const QString name = QString::fromLatin1(option);
    return args.Has(name) ? std::optional<QString>(args.Value(name)) : std::nullopt;
}

} // namespace

QStringList ProfileSetOptions()
{
    QStringList names;
    for (const Option& o : kOptions)
        names << QString::fromLatin1(o.name);
    return names;
}

int ProfileSet(CliContext& c)
{
    const CliArguments& args = c.args;
    const Clock& clock = c.doc.TheClock();
    ProfileChange change;
    QString error;
    change.name = Text(args, "name");
    change.age = Text(args, "age");
    change.height = Text(args, "height");
    change.startWeight = Text(args, "start-weight");
    change.targetWeight = Text(args, "target-weight");
    change.weeklyLoss = Text(args, "weekly-loss");
    change.userCalories = Text(args, "user-calories");
    // Writes its message into the shared error. An absent option leaves the field empty; a bad one
    // stops the chain below.
    const auto date = [&](const char* option, std::optional<FileTime>* out) {
        const QString name = QString::fromLatin1(option);
        FileTime day;
        if (!args.Has(name))
            return true;
        if (!CliInput::ParseDate(args, name, clock, &day, &error))
            return false;
        *out = day;
        return true;
    };
    using Pair = std::pair<const char*, bool>;
    // The || chain stops at the first bad option, so only that option's message is shown.
    if (!Choose(args, "sex", std::array{Pair{"male", true}, Pair{"female", false}}, &change.male, &error) ||
        !Choose(args, "units", std::array{Pair{"metric", true}, Pair{"us", false}}, &change.metric, &error) ||
        !Choose(args, "date-format", std::array{Pair{"dd-mm-yyyy", true}, Pair{"mm-dd-yyyy", false}},
                &change.dayMonthYear, &error) ||
        !Choose(args, "calories-method",
                std::array{std::pair{"harris-benedict", Method::HarrisBenedict},
                           std::pair{"intake", Method::Intake}, std::pair{"user", Method::User}},
                &change.caloriesMethod, &error) ||
        !date("start-date", &change.startDate) || !date("target-date", &change.targetDate))
        return Usage(error);
    // With no option given, the message lists them all, e.g. "profile set takes at least one
    // option: --name, --sex, … --date-format."
    if (change.IsEmpty())
        return Usage(QStringLiteral("profile set takes at least one option: --") +
                     ProfileSetOptions().join(QStringLiteral(", --")) + QLatin1Char('.'));
    // Comes only after every option is parsed, so a wrong option is reported even when no profile
    // is open.
    if (const int code = NeedProfile(c))
        return code;
    // A copy is edited, so a value that ApplyTo rejects leaves the document's profile untouched.
    ProfileRecord changed = c.doc.Profile();
    if (!change.ApplyTo(&changed, OptionOf, &error))
        return Usage(error);
    // The old profile is kept so the in-memory document can be put back if writing fails, and it
    // then matches what is stored again.
    const ProfileRecord before = c.doc.Profile();
    c.doc.Profile() = changed;
    bool written = false;
    {
        RecordStore::Batch batch(c.env.Store());
        // Commit runs only when SaveProfile succeeded; the batch ends with this block.
        written = c.doc.SaveProfile() && batch.Commit();
    }
    if (!written) {
        c.doc.Profile() = before;
        return Fail(QStringLiteral("The profile could not be written; nothing was changed."));
    }
    return 0;
}

} // namespace CliCommands
