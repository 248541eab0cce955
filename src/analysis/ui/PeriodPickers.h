#pragma once

#include "analysis/ReportCalculator.h"

class QDateEdit;
class QWidget;

// The From and To pickers at the top of the reports and the graphs, with their labels.
namespace PeriodPickers {

// Makes "From:" and "To:" with their 88 x 22 pickers at x 30 and x 150.
void Create(QWidget* form, QDateEdit** from, QDateEdit** to);
// The period the pickers show; a To before From is first set to From's date.
ReportCalculator::Period Period(QDateEdit* from, QDateEdit* to, FileTime today);

} // namespace PeriodPickers
