/*
 * Asks for a date format and a system of measures, and writes the answers into a flags word that
 * the caller owns. The constructor builds two radio pairs and preselects each one from its bit in
 * the flags. accept reads the first button of each pair, sets or clears the matching bit, stores
 * the word and hands it to SetMeasures before the dialog closes.
 */
#include "CInternationalSettingsDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "profile/Measures.h"
#include "storage/CProfileTable.h"

#include <QRadioButton>

CInternationalSettingsDlg::CInternationalSettingsDlg(quint32* flags, QWidget* parent)
    : CFullScreenDialog(tr("International Settings"), tr("International settings"),
                        QStringLiteral("#getting_started"), kTemplate, parent),
      m_flags(flags)
{
    Form::Explanation(this, tr("Please select date format and measures."), 8, kSeparatorY + 8, 224, 30, 1198);

    Form::Label(this, tr("Date format:"), 8, kSeparatorY + 46, 224, 16);
    const auto dates = Form::RadioPair(this, {1129, QStringLiteral("dd-mm-yyyy"), 20, kSeparatorY + 66, 100},
                                       {1130, QStringLiteral("mm-dd-yyyy"), 20, kSeparatorY + 88, 100});
    Form::Label(this, tr("Measures:"), 8, kSeparatorY + 118, 224, 16);
    const auto measures = Form::RadioPair(this, {1100, tr("Metrics"), 20, kSeparatorY + 138, 100},
                                          {1101, tr("US"), 20, kSeparatorY + 160, 100});
    // Only the first button of each pair is kept: accept reads just these two, where checked sets
    // the bit and unchecked clears it.
    m_dayMonth = dates.first;
    m_metric = measures.first;

    Form::Explanation(this, tr("When finished tap Finish to proceed. "), 8, kSeparatorY + 192, 224, 30, 1199);
    AddButtons(tr("Finish"), false);

    // Preselection is done after every widget exists, each pair from its own bit in the caller's
    // current flags.
    Form::Choose(dates, (*m_flags & CProfileTable::kDayMonthYear) != 0);
    Form::Choose(measures, (*m_flags & CProfileTable::kMetric) != 0);
}

void CInternationalSettingsDlg::accept()
{
    // The change is built on a copy, so only the two bits change and the caller's word is written
    // once. For example, with kMetric set and US chosen, f & ~kMetric clears just that bit.
    quint32 f = *m_flags;
    f = m_metric->isChecked() ? (f | CProfileTable::kMetric) : (f & ~CProfileTable::kMetric);
    f = m_dayMonth->isChecked() ? (f | CProfileTable::kDayMonthYear) : (f & ~CProfileTable::kDayMonthYear);
    *m_flags = f;
    // The measures in use follow the new choice before the dialog closes.
    SetMeasures(f);
    CFullScreenDialog::accept();
}
