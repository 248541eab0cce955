/*
 * Personal page of the wizard. When it becomes active it shows the open profile's name, age,
 * gender and height, with the height unit set by the metric flag. When it is left it checks height
 * and age against the ProfileRules ranges, and only then writes the fields back into the profile
 * buffer.
 */
#include "CPropPgProfile1.h"

#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "diary/CFoodDBDoc.h"
#include "profile/NumberFormat.h"
#include "profile/ProfileRules.h"

#include <QLineEdit>
#include <QRadioButton>

CPropPgProfile1::CPropPgProfile1(CFoodDBDoc& doc, IMessageBox& messages, QWidget* parent)
    : CProfilePage(doc, messages, tr("Personal settings"), parent)
{
    Text(1198, tr("Please enter your name, height, age and gender. "), 30, 34);
    Label(tr("Name:"), 6, 72, 50);
    m_name = Form::Edit(this, 1005, 60, 72, 174);
    // The limit keeps typed names within what a ProfileRecord holds.
    m_name->setMaxLength(ProfileRecord::kMaxNameLength);
    Label(tr("Height:"), 6, 100, 50);
    m_height = Form::Edit(this, 1195, 60, 100, 60);
    m_heightUnit = Label(QString(), 124, 100, 30, 1107);
    Label(tr("Age:"), 6, 128, 50);
    m_age = Form::Edit(this, 1022, 60, 128, 40);
    m_sex = Form::RadioPair(this, {1045, tr("Male"), 60, 158, 70}, {1046, tr("Female"), 136, 158, 80});
    Text(1199, tr("When finished tap Next to proceed. "), 200, 34);
    AddPageButtons(kNext);
}

void CPropPgProfile1::OnSetActive()
{
    const ProfileRecord& p = m_doc.Profile();
    DialogData::Show(m_name, p.name);
    DialogData::Show(m_age, QString::number(p.age));
    // The height goes through the table's display conversion, so it appears in cm or inches to
    // match the unit label set below.
    DialogData::Show(m_height, FormatGeneral(m_doc.Profiles().HeightForDisplay()));
    // A gender of 1 selects the first radio, male; any other value selects female.
    Form::Choose(m_sex, p.gender == 1);
    m_heightUnit->setText(p.Has(CProfileTable::kMetric) ? QStringLiteral("cm") : QStringLiteral("in"));
}

bool CPropPgProfile1::OnKillActive()
{
    double height = 0;
    qint64 age = 0;
    // Both numbers are checked before anything is stored, so a refused age also leaves the name
    // and height unchanged.
    if (!DialogData::Number(m_messages, m_height, ProfileRules::kHeight.min, ProfileRules::kHeight.max,
                            &height) ||
        !DialogData::Integer(m_messages, m_age, ProfileRules::kMinAge, ProfileRules::kMaxAge, &age))
        return false;
    ProfileRecord& p = m_doc.Profile();
    p.name = m_name->text();
    p.age = static_cast<qint16>(age);
    // The height is stored only when it was retyped, so a value merely shown rounded is never
    // converted back over the stored one.
    if (DialogData::Edited(m_height))
        m_doc.Profiles().SetHeightFromDisplay(height);
    // Stores 1 for male and 0 otherwise, matching the check in OnSetActive.
    p.gender = m_sex.first->isChecked() ? 1 : 0;
    return true;
}
