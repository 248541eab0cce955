/*
 * Declares the exercise properties dialog, whose getters report the edited minutes and time of
 * day.
 */
#pragma once

#include "diary/ui/TimeOfDayFields.h"
#include "ui/CFullScreenDialog.h"

#include <memory>

class QComboBox;

// "Exercise properties": the minutes and the time of day of an exercise entry.
class CExercisePropertiesDlg : public CFullScreenDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplate = 241;

    CExercisePropertiesDlg(const QString& activityName, quint32 minutes, int hour, int minute,
                           QWidget* parent = nullptr);
    ~CExercisePropertiesDlg() override;

    quint32 Minutes() const { return m_minutes; }
    int Hour() const { return m_hour; }
    int Minute() const { return m_minute; }
    void accept() override;

private:
    QComboBox* m_time;
    std::unique_ptr<TimeOfDayFields> m_timeOfDay;
    // Hold the values given to the constructor until accept replaces them.
    quint32 m_minutes;
    int m_hour;
    int m_minute;
};
