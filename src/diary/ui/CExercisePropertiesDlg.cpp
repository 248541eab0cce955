/*
 * Shows an exercise entry's name read-only, its minutes in an editable box and its time of day.
 * The minutes, hour and minute are kept from construction and replaced only in accept, so after a
 * cancel the getters return the values that were passed in.
 */
#include "CExercisePropertiesDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "diary/ActivityTable.h"
#include "platform/DataExchange.h"

#include <QComboBox>
#include <QLineEdit>

CExercisePropertiesDlg::CExercisePropertiesDlg(const QString& activityName, quint32 minutes, int hour,
                                               int minute, QWidget* parent)
    : CFullScreenDialog(tr("Exercise properties"), tr("Exercise properties"),
                        QStringLiteral("#exercise_database"), kTemplate, parent),
      m_minutes(minutes), m_hour(hour), m_minute(minute)
{
    QLineEdit* name = Form::Edit(this, 1142, 6, 30, kWidth - 12);
    name->setText(activityName);
    name->setReadOnly(true);
    Form::Caption(this, tr("Time spent:"), 6, 64, 90);
    m_time = Form::Add<QComboBox>(this, 1140, 100, 62, 56, 22);
    m_time->setEditable(true);
    m_time->addItems(TimeSpentChoices());
    // The entry's minutes as typed; a list item is chosen only when it says exactly that.
    const QString text = QString::number(minutes);
    // findText gives -1 when no item matches, which clears the choice. setEditText then shows the
    // number anyway: 25 minutes with no "25" in the list leaves index -1 and the text "25".
    m_time->setCurrentIndex(m_time->findText(text, Qt::MatchExactly));
    m_time->setEditText(text);
    Form::Caption(this, tr("Minutes"), 164, 64, 70);
    m_timeOfDay = std::make_unique<TimeOfDayFields>(this, 96, hour, minute);
    AddButtons();
    m_time->setFocus();
}

CExercisePropertiesDlg::~CExercisePropertiesDlg() = default;

void CExercisePropertiesDlg::accept()
{
    m_hour = m_timeOfDay->Hour();
    m_minute = m_timeOfDay->Minute();
    // Minutes read by LeadingCount from the text as it stands, picked or typed.
    m_minutes = DataExchange::LeadingCount(m_time->currentText());
    CFullScreenDialog::accept();
}
