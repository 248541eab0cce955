/*
 * Form view of the open profile that shows its personal data and diet plan together with derived
 * energy figures. Show fills every field from the profile and its table, both on first display and
 * on each document update. Apply checks all typed values, stores what changed, saves and refreshes
 * every view. Commands open the BMI table, diet goals and meals pattern dialogs. The last two save
 * the profile on OK while keeping what was typed here but not yet applied.
 */
#include "CViewProfile.h"

#include "controls/CColorEdit.h"
#include "controls/CDateEdit.h"
#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/CFoodDBDoc.h"
#include "diary/ui/CMealsPatternDlg.h"
#include "platform/IMessageBox.h"
#include "profile/DateRules.h"
#include "profile/EnergyRules.h"
#include "profile/Measures.h"
#include "profile/NumberFormat.h"
#include "profile/ProfileRules.h"
#include "profile/Units.h"
#include "profile/ui/CBmiTableDlg.h"
#include "profile/ui/CDietGoalsDlg.h"
#include "ui/CommandId.h"

#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

// Fields sit at fixed coordinates; the three weight unit captions are kept in m_weightUnits so
// that Show sets them together.
CViewProfile::CViewProfile(AppServices& services, QWidget* parent) : CFormView(services, kTemplate, parent)
{
    Form::Caption(this, tr("Name:"), 4, 4 + Form::kCaptionBesideField, 44);
    m_name = Form::Field(this, 1005, 50, 4, 184);
    m_name->setMaxLength(ProfileRecord::kMaxNameLength);
    Form::Caption(this, tr("Height:"), 4, 28 + Form::kCaptionBesideField, 44);
    m_height = Form::Field(this, 1006, 50, 28, 50);
    m_heightUnit = Form::Caption(this, QString(), 102, 28 + Form::kCaptionBesideField, 22, 1107);
    Form::Caption(this, tr("Age:"), 130, 28 + Form::kCaptionBesideField, 30);
    m_age = Form::Field(this, 1022, 162, 28, 32);
    Form::Caption(this, QStringLiteral("years"), 198, 28 + Form::kCaptionBesideField, 38);
    m_sex = Form::RadioPair(this, {1045, tr("Male"), 50, 52, 70}, {1046, tr("Female"), 124, 52, 80});

    Form::Caption(this, tr("Diet plan"), 4, 84, 56, 1146)->SetFont(13, 700);

    Form::Caption(this, tr("Start:"), 4, 108 + Form::kCaptionBesideField, 36);
    // The start date is compared against m_shownStartDay in Apply rather than through
    // DialogData::Edited.
    m_startDate = Form::DateField(this, 0, 40, 108, 88);
    m_startDate->setFont(ProgramFont(11));
    m_startWeight = Form::Field(this, 1007, 132, 108, 56);
    m_weightUnits[0] = Form::Caption(this, QString(), 192, 108 + Form::kCaptionBesideField, 30, 1104);
    // Locked fields hold derived energy and date values that Apply never reads back.
    m_startNeed = Form::LockedField(this, 1009, 132, 130, 56);
    Form::Caption(this, QStringLiteral("kcal"), 192, 130 + Form::kCaptionBesideField, 30);

    Form::Caption(this, tr("Target:"), 4, 156 + Form::kCaptionBesideField, 36);
    m_endDate = Form::LockedField(this, 1014, 40, 156, 88);
    m_targetWeight = Form::Field(this, 1008, 132, 156, 56);
    m_weightUnits[1] = Form::Caption(this, QString(), 192, 156 + Form::kCaptionBesideField, 30, 1105);
    m_targetNeed = Form::LockedField(this, 1023, 132, 178, 56);
    Form::Caption(this, QStringLiteral("kcal"), 192, 178 + Form::kCaptionBesideField, 30);

    Form::Caption(this, tr("Weekly weight loss:"), 4, 204 + Form::kCaptionBesideField, 126);
    m_weeklyLoss = Form::Field(this, 1015, 132, 204, 56);
    m_weightUnits[2] = Form::Caption(this, QString(), 192, 204 + Form::kCaptionBesideField, 30, 1106);
    m_weekEnergy = Form::LockedField(this, 1016, 132, 226, 56);
    Form::Caption(this, QStringLiteral("kcal"), 192, 226 + Form::kCaptionBesideField, 30);
}

// Looks a field up by its "id" property among all descendant line edits, returning the first
// match, or nullptr when none carries that id.
QLineEdit* CViewProfile::Edit(int id) const
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->property("id").toInt() == id)
            return e;
    return nullptr;
}

void CViewProfile::OnInitialUpdate()
{
    Show();
}

void CViewProfile::OnDocumentUpdate()
{
    Show();
}

void CViewProfile::Show()
{
    CFoodDBDoc& doc = m_services.doc;
    // With no open profile the fields keep whatever they showed last.
    if (!doc.HasOpenProfile())
        return;
    const ProfileRecord& p = doc.Profile();
    CProfileTable& table = doc.Profiles();
    const bool metric = p.Has(CProfileTable::kMetric);
    const bool dayMonth = p.Has(CProfileTable::kDayMonthYear);
    DialogData::Show(m_name, p.name);
    DialogData::Show(m_age, QString::number(p.age));
    Form::Choose(m_sex, p.gender == 1);
    DialogData::Show(m_height, FormatGeneral(table.HeightForDisplay()));
    DialogData::Show(m_startWeight, FormatGeneral(table.StartWeightForDisplay()));
    DialogData::Show(m_targetWeight, FormatGeneral(table.TargetWeightForDisplay()));
    DialogData::Show(m_weeklyLoss, FormatGeneral(table.WeeklyLossForDisplay()));
    m_startDate->SetDayFirst(dayMonth);
    m_startDate->SetDay(p.startDate);
    // Read back from the control, so an untouched control matches in Apply.
    m_shownStartDay = m_startDate->Day().Ticks();
    // The energy needs use the stored start and target weights, not the typed ones, so they change
    // only after Apply saves.
    DialogData::Show(m_startNeed, FormatGeneral(HarrisBenedictRequirement(p, p.startWeight)));
    DialogData::Show(m_targetNeed, FormatGeneral(HarrisBenedictRequirement(p, p.targetWeight)));
    // The weekly energy is the stored weekly loss times Energy::kKcalPerKgBodyWeight.
    DialogData::Show(m_weekEnergy, FormatGeneral(p.weeklyLoss * Energy::kKcalPerKgBodyWeight));
    // The end date is derived rather than stored: the date the weekly loss takes the start weight
    // to the target weight, written day-first when the profile says so.
    DialogData::Show(m_endDate, DateText(TargetDateFromWeeklyLoss(p.startDate, p.startWeight, p.targetWeight,
                                                                  p.weeklyLoss),
                                         dayMonth));
    m_heightUnit->setText(Units::HeightUnit(metric));
    for (CTransparentStatic* u : m_weightUnits)
        u->setText(Units::WeightUnit(metric));
}

// Returns false, with the profile untouched, when any field fails its range check; the order age,
// height, start, target, weekly decides which field is reported first.
bool CViewProfile::Apply()
{
    IMessageBox& box = m_services.messages;
    qint64 age = 0;
    double height = 0;
    double start = 0;
    double target = 0;
    double weekly = 0;
    // Every field is checked before anything is stored.
    using namespace ProfileRules;
    if (!DialogData::Integer(box, m_age, kMinAge, kMaxAge, &age) ||
        !DialogData::Number(box, m_height, kHeight.min, kHeight.max, &height) ||
        !DialogData::Number(box, m_startWeight, kWeight.min, kWeight.max, &start) ||
        !DialogData::Number(box, m_targetWeight, kWeight.min, kWeight.max, &target) ||
        !DialogData::Number(box, m_weeklyLoss, kWeeklyLoss.min, kWeeklyLoss.max, &weekly))
        return false;
    CFoodDBDoc& doc = m_services.doc;
    CProfileTable& table = doc.Profiles();
    ProfileRecord& p = doc.Profile();
    p.age = static_cast<qint16>(age);
    p.name = m_name->text();
    // A figure shown rounded or converted is stored back only when it was changed.
    if (DialogData::Edited(m_height))
        table.SetHeightFromDisplay(height);
    if (DialogData::Edited(m_startWeight))
        table.SetStartWeightFromDisplay(start);
    if (DialogData::Edited(m_targetWeight))
        table.SetTargetWeightFromDisplay(target);
    p.gender = m_sex.first->isChecked() ? 1 : 0;
    if (DialogData::Edited(m_weeklyLoss))
        table.SetWeeklyLossFromDisplay(weekly);
    // The start date is stored only when its day differs from the one Show put in the control.
    if (m_startDate->Day().Ticks() != m_shownStartDay)
        p.startDate = m_startDate->Day();
    // Saving and then updating all views refreshes this view from the stored profile, which
    // redisplays rounded and derived figures.
    doc.SaveProfile();
    doc.UpdateAllViews();
    return true;
}

QList<int> CViewProfile::CommandButtons() const
{
    return {CommandId::kApply, 0, CommandId::kBodyMassIndex, CommandId::kDietGoals, CommandId::kMealsPattern};
}

bool CViewProfile::OnCommand(int id)
{
    switch (id) {
    case CommandId::kApply:
        // Apply's result is not used: a refused field has already been reported, and the command
        // counts as handled either way.
        Apply();
        return true;
    case CommandId::kBodyMassIndex: {
        // The height as typed, in metres.
        double height = 0;
        // The typed height is used, so the table matches what is on screen even before Apply; a
        // refused height ends the command without opening the table.
        if (!DialogData::Number(m_services.messages, m_height, ProfileRules::kHeight.min,
                                ProfileRules::kHeight.max, &height))
            return true;
        // DisplayToCm converts from the display unit, and 0.01 turns centimetres into metres, so
        // 180 cm gives 1.8.
        CBmiTableDlg dialog(DisplayToCm(height) * 0.01, window());
        dialog.exec();
        return true;
    }
    case CommandId::kDietGoals: {
        CDietGoalsDlg dialog(m_services.doc.Profile(), m_services.messages, window());
        RunKeepingTyped(dialog);
        return true;
    }
    case CommandId::kMealsPattern: {
        CMealsPatternDlg dialog(m_services.doc.Profile(), m_services.messages, window());
        RunKeepingTyped(dialog);
        return true;
    }
    default:
        // Unknown commands return false, leaving them to the caller.
        return false;
    }
}

// Runs a modal dialog that edits the profile buffer directly; on cancel nothing is saved or
// refreshed.
void CViewProfile::RunKeepingTyped(QDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's change is stored and every view updated; what is typed here and not yet
    // applied stays as typed.
    std::vector<std::pair<CColorEdit*, QString>> typed;
    // Only unlocked direct children are kept: locked fields show derived values that the refresh
    // must replace.
    for (CColorEdit* e : findChildren<CColorEdit*>(QString(), Qt::FindDirectChildrenOnly))
        if (!e->IsLocked())
            typed.emplace_back(e, e->text());
    // The gender and the start date are kept apart, as the loop above covers only CColorEdit
    // fields.
    const bool male = m_sex.first->isChecked();
    const QDate start = m_startDate->date();
    m_services.doc.SaveProfile();
    m_services.doc.UpdateAllViews();
    // Put back as typed, so that Apply still sees the change.
    for (const auto& [field, text] : typed) {
        field->setText(text);
        // Putting the cursor at 0 shows the start of each restored text.
        field->setCursorPosition(0);
    }
    Form::Choose(m_sex, male);
    m_startDate->setDate(start);
}

void CViewProfile::paintEvent(QPaintEvent* event)
{
    CFormView::paintEvent(event);
    QPainter p(this);
    // Draws the rule beside the "Diet plan" heading, level with it.
    p.drawLine(60, 94, 235, 94);
}
