/*
 * Builds and reads the date and weight rows shared by the plan's start and target pages.
 * AddDateAndWeight creates the controls, and ShowDateAndWeight fills them and records the day
 * shown. When the page is left, Edited and TypedWeight read them back.
 */
#include "CPlanDatePage.h"

#include "controls/CDateEdit.h"
#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "diary/CFoodDBDoc.h"
#include "profile/NumberFormat.h"
#include "profile/ProfileRules.h"

#include <QLineEdit>

void CPlanDatePage::AddDateAndWeight(const QString& dateCaption, const QString& weightCaption, Ids ids)
{
    Label(dateCaption, 6, 80, 74);
    m_date = Form::DateField(this, ids.date, 82, 80, 88);
    Label(weightCaption, 6, 110, 74);
    m_weight = Form::Edit(this, ids.weight, 82, 110, 60);
    m_unit = Label(QString(), 146, 110, 30, ids.unit);
}

void CPlanDatePage::ShowDateAndWeight(FileTime date, double weight)
{
    m_date->SetDayFirst(m_doc.Profile().Has(CProfileTable::kDayMonthYear));
    m_date->SetDay(date);
    // The day is read back from the control rather than taken from date, so an untouched control
    // compares equal in Edited.
    m_shownDay = m_date->Day().Ticks();
    DialogData::Show(m_weight, FormatGeneral(weight));
    m_unit->setText(WeightUnit());
}

bool CPlanDatePage::Edited() const
{
    return m_date->Day().Ticks() != m_shownDay || DialogData::Edited(m_weight);
}

bool CPlanDatePage::TypedWeight(double* weight)
{
    return DialogData::Number(m_messages, m_weight, ProfileRules::kWeight.min, ProfileRules::kWeight.max,
                              weight);
}
