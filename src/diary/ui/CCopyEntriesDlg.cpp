/*
 * Builds the "Copy to" form: the target date, a box for giving every copy one time of day, and
 * hour and minute fields that are live only while the box is checked. The constructor ties the box
 * to the time fields and the date to the box. The caller reads Chosen and ChosenTime after exec.
 */
#include "CCopyEntriesDlg.h"

#include "controls/CDateEdit.h"
#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "diary/ui/TimeOfDayFields.h"

#include <QCheckBox>

CCopyEntriesDlg::CCopyEntriesDlg(const QString& what, FileTime initial, FileTime from, QTime offered,
                                 bool dayMonthYear, QWidget* parent)
    : CFullScreenDialog(tr("Copy to"), tr("Copy to"), QStringLiteral("#views_nutrition_diary"), kTemplate,
                        parent)
{
    Form::Label(this, tr("Copy %1 to the day:").arg(what), 8, 36, kWidth - 16, 34)->setWordWrap(true);
    m_date = Form::DateField(this, 1196, 8, 76, 100);
    m_date->SetDayFirst(dayMonthYear);
    m_date->SetDay(initial);
    m_atTime = Form::Check(this, 1197, tr("At another time:"), 8, 108, kWidth - 16);
    m_time = std::make_unique<TimeOfDayFields>(this, 130, offered.hour(), offered.minute());
    Form::Explanation(this,
                      tr("Else each copy takes the time of day of its entry. On the day the entries are on, "
                         "the copies need another time."),
                      8, 180, kWidth - 16, 48);
    // The time fields follow the box each time it changes.
    connect(m_atTime, &QCheckBox::toggled, this, [this](bool on) { m_time->SetEnabled(on); });
    // The same day again takes a time: the box checks itself there.
    const auto onDate = [this, from] {
        // Only the date part is compared. Moving to another day never unchecks the box; only the
        // user does that.
        if (m_date->Day().Date() == from.Date())
            m_atTime->setChecked(true);
    };
    connect(m_date, &QDateEdit::dateChanged, this, onDate);
    // Checking the box when the first date shown is the entries' own day.
    m_atTime->setChecked(initial.Date() == from.Date());
    // Set here as well, because setChecked(false) on a box already unchecked emits no toggled,
    // which would leave the fields' state unset.
    m_time->SetEnabled(m_atTime->isChecked());
    AddButtons();
    m_date->setFocus();
}

CCopyEntriesDlg::~CCopyEntriesDlg() = default;

FileTime CCopyEntriesDlg::Chosen() const
{
    return m_date->Day();
}

std::optional<QTime> CCopyEntriesDlg::ChosenTime() const
{
    // No time means each copy keeps its own entry's time of day.
    if (!m_atTime->isChecked())
        return std::nullopt;
    return QTime(m_time->Hour(), m_time->Minute());
}
