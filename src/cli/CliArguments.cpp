#include "CliArguments.h"

bool CliArguments::IsSwitch(const QString& name)
{
    static const QStringList switches = {QStringLiteral("help"), QStringLiteral("version"),
                                         QStringLiteral("json"), QStringLiteral("yes")};
    return switches.contains(name);
}

bool CliArguments::Parse(const QStringList& words, QString* error)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        if (!optionsEnded && w == QLatin1String("-h")) {
            m_options.insert(QStringLiteral("help"), QString());
            continue;
        }
        if (optionsEnded || !w.startsWith(QStringLiteral("--"))) {
            m_positional << w;
            continue;
        }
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
            if (IsSwitch(name)) {
                *error = QStringLiteral("--%1 takes no value.").arg(name);
                return false;
            }
        } else if (IsSwitch(name)) {
            // Asking twice for help or a yes is no mistake.
            m_options.insert(name, QString());
            continue;
        } else if (i + 1 < words.size()) {
            value = words[++i];
        } else {
            *error = QStringLiteral("--%1 needs a value.").arg(name);
            return false;
        }
        if (m_options.contains(name)) {
            *error = QStringLiteral("--%1 is given twice.").arg(name);
            return false;
        }
        m_options.insert(name, value);
    }
    return true;
}

bool CliArguments::OnlyOptions(const QString& command, const QStringList& allowed, QString* error) const
{
    for (auto it = m_options.cbegin(); it != m_options.cend(); ++it) {
        if (it.key() != QLatin1String("help") && it.key() != QLatin1String("version") &&
            !allowed.contains(it.key())) {
            *error = QStringLiteral("--%1 is not an option of %2.").arg(it.key(), command);
            return false;
        }
    }
    return true;
}
