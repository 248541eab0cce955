/*
 * Sorts a command line into options with their values, positional words and unknown options. Parse
 * reads every word, keeps only the first mistake as the error, and leaves the checking of options
 * against one command to OnlyOptions.
 */
#include "CliArguments.h"

#include <QRegularExpression>

bool CliArguments::IsSwitch(const QString& name)
{
    // These four names never take a value; any other option must appear in Parse's valued list.
    static const QStringList switches = {QStringLiteral("help"), QStringLiteral("version"),
                                         QStringLiteral("json"), QStringLiteral("yes")};
    return switches.contains(name);
}

bool CliArguments::Parse(const QStringList& words, const QStringList& valued, QString* error)
{
    // The whole line is read even after a mistake: a --help further on still gets the help.
    QString first;
    const auto fail = [&first](const QString& message) {
        if (first.isEmpty())
            first = message;
    };
    // A dash followed by a letter is a short option; "-5" or "-" stays a positional word.
    static const QRegularExpression shortOption(QStringLiteral("^-[A-Za-z]"));
    bool optionsEnded = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        // The only short option understood: it counts as --help.
        if (!optionsEnded && w == QLatin1String("-h")) {
            m_options.insert(QStringLiteral("help"), QString());
            continue;
        }
        if (!optionsEnded && shortOption.match(w).hasMatch()) {
            m_unknown << w;
            continue;
        }
        if (optionsEnded || !w.startsWith(QStringLiteral("--"))) {
            m_positional << w;
            continue;
        }
        // A bare "--" ends the options, so every later word, even "--json", is positional.
        if (w.size() == 2) {
            optionsEnded = true;
            continue;
        }
        QString name = w.mid(2);
        QString value;
        const qsizetype eq = name.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        }
        if (!IsSwitch(name) && !valued.contains(name)) {
            // No command takes it: its value, if any, is not taken for a word.
            m_unknown << QStringLiteral("--") + name;
            continue;
        }
        if (IsSwitch(name)) {
            if (eq >= 0)
                fail(QStringLiteral("--%1 takes no value.").arg(name));
            else
                m_options.insert(name, QString()); // asking twice for help or a yes is no mistake
            continue;
        }
        if (eq < 0) {
            if (i + 1 >= words.size()) {
                fail(QStringLiteral("--%1 needs a value.").arg(name));
                continue;
            }
            // The next word is taken as the value whatever it looks like, so "--name --json" gives
            // name the value "--json".
            value = words[++i];
        }
        if (m_options.contains(name))
            fail(QStringLiteral("--%1 is given twice.").arg(name));
        else
            m_options.insert(name, value);
    }
    *error = first;
    // An empty error means every word was accepted.
    return first.isEmpty();
}

bool CliArguments::OnlyOptions(const QString& command, const QStringList& allowed, QString* error) const
{
    // Only the first unknown option is named, and it is reported before any option the command
    // does not allow; --help and --version pass for every command.
    if (!m_unknown.isEmpty()) {
        *error = QStringLiteral("%1 is not an option of %2.").arg(m_unknown.first(), command);
        return false;
    }
    for (auto it = m_options.cbegin(); it != m_options.cend(); ++it) {
        if (it.key() != QLatin1String("help") && it.key() != QLatin1String("version") &&
            !allowed.contains(it.key())) {
            *error = QStringLiteral("--%1 is not an option of %2.").arg(it.key(), command);
            return false;
        }
    }
    return true;
}
