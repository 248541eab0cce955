/*
 * Places a "Time on day:" caption, Hour and Minutes headers and two combo boxes on a parent form
 * at a given y. Each combo box is filled from its choice list and shows the given value as two
 * digits. Hour and Minute parse the current text back into numbers. SetVisible and SetEnabled act
 * on all five widgets together.
 */
#include "TimeOfDayFields.h"

#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "diary/ActivityTable.h"

#include <QComboBox>

namespace {

QComboBox* List(QWidget* parent, int id, const QStringList& items, int value, int x, int y)
{
    auto* c = Form::Add<QComboBox>(parent, id, x, y, 56, 22);
    c->addItems(items);
    // The value is padded to two digits (7 becomes "07"), so it matches only list items written
    // the same way.
    DialogData::SelectOrAppend(c, QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    return c;
}

} // namespace

TimeOfDayFields::TimeOfDayFields(QWidget* parent, int y, int hour, int minute)
{
    // The caption at y + 20 sits level with the combo boxes at y + 18, below the headers at y.
    m_widgets[0] = Form::Caption(parent, tr("Time on day:"), 6, y + 20, 90, 1124);
    m_widgets[1] = Form::Caption(parent, tr("Hour"), 100, y, 56, 1125);
    m_widgets[2] = Form::Caption(parent, tr("Minutes"), 164, y, 64, 1126);
    m_widgets[3] = m_hour = List(parent, 1118, HourChoices(), hour, 100, y + 18);
    m_widgets[4] = m_minute = List(parent, 1123, MinuteChoices(), minute, 164, y + 18);
}

int TimeOfDayFields::Hour() const
{
    // "07" reads as 7; text that is not a number reads as 0 through QString::toInt.
    return m_hour->currentText().toInt();
}

int TimeOfDayFields::Minute() const
{
    return m_minute->currentText().toInt();
}

void TimeOfDayFields::SetVisible(bool visible)
{
    for (QWidget* w : m_widgets)
        w->setVisible(visible);
}

void TimeOfDayFields::SetEnabled(bool enabled)
{
    for (QWidget* w : m_widgets)
        w->setEnabled(enabled);
}
