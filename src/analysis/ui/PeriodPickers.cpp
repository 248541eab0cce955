/*
 * Makes the From and To date pickers at the top of a form and reads them back as a report period.
 */
#include "PeriodPickers.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QSignalBlocker>

namespace PeriodPickers {

namespace {

QDateEdit* Picker(QWidget* parent, int x)
{
    auto* p = Form::Add<QDateEdit>(parent, 0, x, 0, 88, 22);
    p->setDisplayFormat(QStringLiteral("dd MMM yy"));
    p->setCalendarPopup(true);
    // The C locale keeps the month abbreviations the same whatever the system language.
    p->setLocale(QLocale::c());
    p->setFont(ProgramFont(11));
    return p;
}

} // namespace

void Create(QWidget* form, QDateEdit** from, QDateEdit** to)
{
    Form::Label(form, QCoreApplication::translate("PeriodPickers", "From:"), 2, 3, 28, 16)->SetFont(13);
    Form::Label(form, QCoreApplication::translate("PeriodPickers", "To:"), 126, 3, 24, 16)->SetFont(13);
    *from = Picker(form, 30);
    *to = Picker(form, 150);
}

ReportCalculator::Period Period(QDateEdit* from, QDateEdit* to, FileTime today)
{
    const ReportCalculator::Period period = ReportCalculator::MakePeriod(
        FileTime::FromQDate(from->date()), FileTime::FromQDate(to->date()), today);
    // When MakePeriod ends the period on another day, the to-picker is set to that day with its
    // signals blocked, so that no dateChanged update starts while a view is drawing.
    if (period.to.ToQDate() != to->date()) {
        const QSignalBlocker block(to);
        to->setDate(period.to.ToQDate());
    }
    return period;
}

} // namespace PeriodPickers
