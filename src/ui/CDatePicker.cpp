/*
 * Sets up the date bar's picker. It emits closeUp only when the shown date differs from the last
 * committed one, whether editing finished or a calendar day was clicked.
 */
#include "CDatePicker.h"

#include "controls/ProgramFont.h"

#include <QCalendarWidget>

CDatePicker::CDatePicker(QWidget* parent) : CDateEdit(parent)
{
    setProperty("id", kId);
    setDisplayFormat(QStringLiteral("dd MMM yy"));
    setCalendarPopup(true);
    setFixedSize(78, 21);
    setFont(ProgramFont(11));
    setLocale(QLocale::c());
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(this, &QDateEdit::editingFinished, this, [this] { Commit(); });
}

FileTime CDatePicker::Date() const
{
    return Day();
}

void CDatePicker::SetDate(FileTime value)
{
    // The committed date is set before the shown date, so a date set in code neither counts as
    // unapplied nor emits closeUp.
    m_committed = value.ToQDate();
    setDate(m_committed);
}

void CDatePicker::mousePressEvent(QMouseEvent* event)
{
    HookCalendar();
    CDateEdit::mousePressEvent(event);
}

void CDatePicker::keyPressEvent(QKeyEvent* event)
{
    HookCalendar();
    CDateEdit::keyPressEvent(event);
}

void CDatePicker::HookCalendar()
{
    // The calendar's click is connected only once, on the first mouse or key press.
    if (m_calendarHooked)
        return;
    m_calendarHooked = true;
    connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { Commit(); });
}

void CDatePicker::Commit()
{
    // Comparing with the committed date means Enter and a calendar click on the same date emit
    // closeUp only once.
    if (date() == m_committed)
        return;
    m_committed = date();
    emit closeUp();
}
