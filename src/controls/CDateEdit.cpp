#include "CDateEdit.h"

#include "profile/DateRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

CDateEdit::CDateEdit(QWidget* parent) : QDateEdit(parent)
{
    lineEdit()->installEventFilter(this);
    // The dates the diary keeps, as the command line takes them.
    setDateRange(FirstDiaryDate().ToQDate(), LastDiaryDate().ToQDate());
}

void CDateEdit::SetDayFirst(bool dayFirst)
{
    setDisplayFormat(dayFirst ? QStringLiteral("dd-MM-yyyy") : QStringLiteral("MM-dd-yyyy"));
}

bool CDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The press has placed the cursor; a release without a dragged selection selects that part.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        m_typedInPart = false;
        if (!lineEdit()->hasSelectedText())
            setSelectedSection(currentSection());
    }
    return QDateEdit::eventFilter(watched, event);
}

void CDateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const QChar c = typed.size() == 1 && plain ? typed.at(0) : QChar();
    if (c.isLetterOrNumber()) {
        const QString selected = lineEdit()->selectedText();
        if (std::any_of(selected.begin(), selected.end(), [](QChar s) { return !s.isLetterOrNumber(); })) {
            // Over more than one part (the whole date), typing starts at the first.
            setCurrentSectionIndex(0);
            setSelectedSection(currentSection());
        } else if (c.isDigit() && selected.isEmpty() && AtStartOfPart()) {
            setSelectedSection(currentSection());
        }
        const int part = currentSectionIndex();
        QDateEdit::keyPressEvent(event);
        m_typedInPart = currentSectionIndex() == part;
        return;
    }
    if (!c.isNull() && c.isPrint()) {
        EndPart();
        event->accept();
        return;
    }
    m_typedInPart = false;
    QDateEdit::keyPressEvent(event);
}

void CDateEdit::EndPart()
{
    const int next = currentSectionIndex() + 1;
    if (m_typedInPart && next < sectionCount()) {
        setCurrentSectionIndex(next);
        setSelectedSection(currentSection());
    }
    m_typedInPart = false;
}

void CDateEdit::fixup(QString& input) const
{
    // A part left empty keeps the date shown before: an emptied year is no year 2000.
    const QStringList parts = input.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts);
    if (parts.size() < sectionCount()) {
        input = textFromDateTime(dateTime());
        return;
    }
    QDateEdit::fixup(input);
}

bool CDateEdit::AtStartOfPart() const
{
    const QString text = lineEdit()->text();
    const int at = lineEdit()->cursorPosition();
    return at < text.size() && text.at(at).isLetterOrNumber() &&
           (at == 0 || !text.at(at - 1).isLetterOrNumber());
}
