#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Words and --name value options of a command line. The switches (--help or -h, --version,
// --json, --yes) take no value; after "--" every word is a word, even one that starts with "--".
class CliArguments
{
public:
    // False, with a message, for an option without its value, a switch with one, or an option given
    // twice. `valued` are the options that take a value; any other is unknown, and told by
    // OnlyOptions.
    bool Parse(const QStringList& words, const QStringList& valued, QString* error);

    // False, with a message, when an option outside the list was given (--help and --version are
    // always allowed).
    bool OnlyOptions(const QString& command, const QStringList& allowed, QString* error) const;

    static bool IsSwitch(const QString& name);

    const QStringList& Positional() const { return m_positional; }
    bool Has(const QString& name) const { return m_options.contains(name); }
    QString Value(const QString& name) const { return m_options.value(name); }
    bool WantsHelp() const { return Has(QStringLiteral("help")); }
    bool WantsVersion() const { return Has(QStringLiteral("version")); }
    bool WantsJson() const { return Has(QStringLiteral("json")); }
    // The first option no command takes ("--colour", "-j"), or empty.
    QString Unknown() const { return m_unknown.value(0); }

private:
    QStringList m_positional;
    QMap<QString, QString> m_options;
    QStringList m_unknown;
};
