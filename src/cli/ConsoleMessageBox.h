#pragma once

#include "platform/IMessageBox.h"

// Messages of the core on the command line: each on standard error. Questions are answered OK, or,
// when made to ask, asked on standard error and answered from standard input: only "y" or "yes"
// is OK.
class ConsoleMessageBox : public IMessageBox
{
public:
    enum class Answers
    {
        Ok,
        FromInput,
    };

    explicit ConsoleMessageBox(Answers answers = Answers::Ok) : m_answers(answers) {}

    // Whether standard input is a terminal, where someone can answer a question.
    static bool CanAsk();

    Result Show(const QString& text, Icon icon, Buttons buttons) override;

private:
    Answers m_answers;
};
