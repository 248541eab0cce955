// vellamo-cli: the diary from the command line, on the data folder and the open profile.
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliVerbs.h"
#include "diary/CFoodDBDoc.h"
#include "platform/AppEnvironment.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace CliCommands;

// A command that changes the data file first makes sure it can; afterwards any failure SQLite met
// turns its result into a failure, so nothing is reported done that is not on disk. A command
// that only reads fails on a read failure alone: a read-only file still shows its diary.
int Guarded(RecordStore& store, bool writes, const std::function<int()>& command)
{
    if (writes) {
        QString message;
        if (!store.CanWrite(&message))
            return Fail(message);
    }
    store.ClearFailure();
    const int code = command();
    if (writes ? store.HasFailed() : store.HasReadFailure())
        return Fail(store.FailureText());
    return code;
}

int Print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}

// Only report-pdf draws, and it draws on no screen.
bool Draws(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "report-pdf") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> application;
    if (Draws(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    const QStringList arguments = app.arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("--bash-completion")})
        return Print(CliVerbs::BashCompletion());
    CliArguments args;
    QString error;
    QStringList valued;
    for (const CliVerb& v : CliVerbs::All())
        valued << v.options;
    const bool parsed = args.Parse(arguments, valued, &error);
    const QStringList& words = args.Positional();
    const bool helpVerb = !words.isEmpty() && words[0] == QLatin1String("help");
    const QStringList named = helpVerb ? words.mid(1) : words;
    // The command is known before anything is checked, so a mistake shows its usage line.
    const CliVerb* verb = CliVerbs::Find(named);
    SetUsageVerb(verb);
    if (args.WantsVersion() && parsed && words.isEmpty())
        return Print(CliVerbs::VersionText());
    const std::vector<const CliVerb*> group =
        named.isEmpty() ? std::vector<const CliVerb*>{} : CliVerbs::Group(named[0]);
    if (args.WantsHelp() || helpVerb) {
        if (named.isEmpty() || named == QStringList{QStringLiteral("help")})
            return Print(CliVerbs::Help());
        if (verb && helpVerb && named.size() > verb->name.count(QLatin1Char(' ')) + 1)
            return Usage(QStringLiteral("help takes one command: \"%1\" is not one.")
                             .arg(named.join(QLatin1Char(' '))));
        if (verb)
            return Print(CliVerbs::Help(*verb));
        if (named.size() == 1 && !group.empty()) {
            QStringList helps;
            for (const CliVerb* v : group)
                helps << CliVerbs::Help(*v);
            return Print(helps.join(QLatin1Char('\n')));
        }
        return Usage(QStringLiteral("unknown command \"%1\".").arg(named.join(QLatin1Char(' '))));
    }
    if (!parsed)
        return Usage(error);
    if (!verb && !args.Unknown().isEmpty())
        return Usage(QStringLiteral("%1 is not an option of vellamo-cli.").arg(args.Unknown()));
    if (args.WantsVersion())
        return Usage(QStringLiteral("--version takes no command."));
    if (words.isEmpty())
        return Usage(QStringLiteral("no command given."));
    if (!verb && !group.empty()) {
        // "meal" alone, or with a second word it does not have: the commands it starts.
        QString usages;
        for (const CliVerb* v : group)
            usages += CliVerbs::Usage(*v);
        std::fprintf(stderr, "vellamo-cli: %s\n%s",
                     qPrintable(words.size() == 1
                                    ? QStringLiteral("\"%1\" is the start of a command:").arg(words[0])
                                    : QStringLiteral("unknown command \"%1\"; \"%2\" starts these:")
                                          .arg(words.mid(0, 2).join(QLatin1Char(' ')), words[0])),
                     qPrintable(usages));
        return kUsageError;
    }
    if (!verb)
        return Usage(QStringLiteral("unknown command \"%1\".").arg(words.join(QLatin1Char(' '))));
    // An unknown option first: the word after it may have been meant as its value.
    if (!args.OnlyOptions(verb->name, verb->options, &error))
        return Usage(error);
    const QStringList rest = words.mid(verb->name.count(QLatin1Char(' ')) + 1);
    if (rest.size() < verb->minWords || (verb->maxWords >= 0 && rest.size() > verb->maxWords)) {
        const QString last = verb->synopsis.split(QLatin1Char(' ')).last();
        const QString wanted = verb->maxWords == 0  ? QStringLiteral("no arguments")
                               : verb->maxWords < 0 ? QStringLiteral("one or more ") + last
                                                    : QStringLiteral("one argument: ") + last;
        // "WORDS..." ends the sentence itself.
        return Usage(QStringLiteral("%1 takes %2").arg(verb->name, wanted) +
                     (wanted.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")));
    }

    // A look at the diary makes no folder or file: on a fresh account it sees an empty one.
    std::unique_ptr<AppEnvironment> env = verb->store == CliVerb::Store::Looks
                                              ? AppEnvironment::OpenToRead(&error)
                                              : AppEnvironment::Open(&error);
    if (!env)
        return Fail(error);
    CFoodDBDoc doc(env->Store(), env->TheClock());
    CliContext context{*env, doc, args, rest, verb->name};
    return Guarded(env->Store(), verb->store == CliVerb::Store::Writes, [&] {
        context.profileMissing = verb->needsProfile && !doc.OpenMarkedProfile();
        const int code = verb->run(context);
        // A command on a profile is never done without one.
        if (context.profileMissing && code == 0)
            return NeedProfile(context);
        return code;
    });
}
