/*
 * Shows the core's messages on standard error. A question is asked only when the object was made
 * to read answers, and it is then answered from one line of standard input.
 */
#include "ConsoleMessageBox.h"

#include <QString>

#include <cstdio>

#include <unistd.h>

bool ConsoleMessageBox::CanAsk()
{
    return ::isatty(STDIN_FILENO) == 1;
}

IMessageBox::Result ConsoleMessageBox::Show(const QString& text, Icon, Buttons buttons)
{
    // Plain messages, and everything in the fixed-answer mode, are printed and return OK without
    // reading input.
    if (buttons == Buttons::Ok || m_answers == Answers::Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return Result::Ok;
    }
    std::fprintf(stderr, "%s [y/N] ", qPrintable(text));
    std::fflush(stderr);
    char line[64] = {};
    // fgets reads at most 63 characters; longer input stays unread.
    if (!std::fgets(line, sizeof line, stdin)) {
        std::fputc('\n', stderr);
        return Result::Cancel; // the end of the input answers no
    }
    const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes") ? Result::Ok : Result::Cancel;
}
