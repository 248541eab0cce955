/*
 * Start page of the diet plan. It shows the profile's start date and its start weight in the
 * display unit. When it is left, it stores both, but only if either one was changed.
 */
#include "CPropPgProfile2.h"

#include "controls/CDateEdit.h"
#include "diary/CFoodDBDoc.h"

CPropPgProfile2::CPropPgProfile2(CFoodDBDoc& doc, IMessageBox& messages, QWidget* parent)
    : CPlanDatePage(doc, messages, tr("Diet plan - Start"), parent)
{
    Text(1198, tr("Please enter the start date of your diet and your start weight."), 30, 44);
    AddDateAndWeight(tr("Start date:"), tr("Start weight:"), {1196, 1197, 1104});
    AddPageButtons(kPrevious | kNext);
}

void CPropPgProfile2::OnSetActive()
{
    ShowDateAndWeight(m_doc.Profile().startDate, m_doc.Profiles().StartWeightForDisplay());
}

bool CPropPgProfile2::OnKillActive()
{
    double weight = 0;
    // The weight is checked even when unchanged, so invalid text blocks leaving the page.
    if (!TypedWeight(&weight))
        return false;
    // An untouched page stores nothing, so the start weight is not rewritten from its rounded
    // display form.
    if (!Edited())
        return true;
    m_doc.Profile().startDate = m_date->Day();
    m_doc.Profiles().SetStartWeightFromDisplay(weight);
    return true;
}
