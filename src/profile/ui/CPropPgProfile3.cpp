/*
 * Target page of the diet plan. The target date is not stored: when the page opens, it is derived
 * from the start date, the start and target weights and the weekly loss. When the page is left, a
 * changed date or weight is turned back into a weekly loss. A button opens the BMI chart for the
 * stored height and today's weight.
 */
#include "CPropPgProfile3.h"

#include "controls/CDateEdit.h"
#include "controls/Form.h"
#include "diary/CFoodDBDoc.h"
#include "platform/IMessageBox.h"
#include "profile/EnergyRules.h"
#include "profile/ProfileRules.h"
#include "profile/ui/CBmiChartDlg.h"

#include <QPushButton>

CPropPgProfile3::CPropPgProfile3(CFoodDBDoc& doc, IMessageBox& messages, QWidget* parent)
    : CPlanDatePage(doc, messages, tr("Diet plan - Target"), parent)
{
    Text(1198,
         tr("Please enter the target date of your diet and your target weight. Tap the Body Mass Index "
            "button to determin your ideal weight."),
         28, 50);
    AddDateAndWeight(tr("Target date:"), tr("Target weight:"), {1148, 1006, 1105});
    connect(Form::Button(this, 1010, tr("Body Mass Index"), 82, 144, 110), &QPushButton::clicked, this,
            &CPropPgProfile3::ShowBmiChart);
    AddPageButtons(kPrevious | kNext);
}

void CPropPgProfile3::OnSetActive()
{
    const ProfileRecord& p = m_doc.Profile();
    // The date shown is computed from the plan each time the page opens, so it follows any start
    // changes made on the page before.
    ShowDateAndWeight(TargetDateFromWeeklyLoss(p.startDate, p.startWeight, p.targetWeight, p.weeklyLoss),
                      m_doc.Profiles().TargetWeightForDisplay());
}

bool CPropPgProfile3::OnKillActive()
{
    double weight = 0;
    if (!TypedWeight(&weight))
        return false;
    // The plan as shown: the weekly loss is not derived again from a date rounded to the day.
    if (!Edited())
        return true;
    ProfileRecord& p = m_doc.Profile();
    // A target before the start is refused before anything is stored, and the focus moves to the
    // date so the user can correct it.
    if (ProfileRules::TargetBeforeStart(p.startDate, m_date->Day())) {
        m_messages.Tell(tr("The target date cannot be before the start date of the diet."),
                        IMessageBox::Icon::Stop);
        m_date->setFocus();
        return false;
    }
    // The weight first: the weekly loss is derived from it.
    m_doc.Profiles().SetTargetWeightFromDisplay(weight);
    // Uses the target weight just stored above and the start weight already in the profile,
    // together with the start date and the typed day.
    p.weeklyLoss = WeeklyLossFromTargetDate(p.startWeight, p.targetWeight, p.startDate, m_date->Day());
    return true;
}

void CPropPgProfile3::ShowBmiChart()
{
    // The chart gets the stored height and the diary's weight for today, not the figures typed on
    // this page.
    CBmiChartDlg chart(m_doc.Profile().height, m_doc.WeightOnDay(m_doc.TheClock().Today()), window());
    chart.exec();
}
