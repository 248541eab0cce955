#pragma once

#include "platform/FileTime.h"
#include "ui/CFullScreenDialog.h"

#include <QTime>

#include <memory>
#include <optional>

class CDateEdit;
class QCheckBox;
class TimeOfDayFields;

// "Copy to": the day the chosen entries, or the whole day, are copied to, and the time of the
// copies when one is given (always onto the day they are on).
class CCopyEntriesDlg : public CFullScreenDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplate = 320;

    // what: "the 2 entries chosen" or "the whole day"; the date shown first; the day the entries
    // are on; the time offered.
    CCopyEntriesDlg(const QString& what, FileTime initial, FileTime from, QTime offered, bool dayMonthYear,
                    QWidget* parent = nullptr);
    ~CCopyEntriesDlg() override;

    FileTime Chosen() const;
    // The time of the copies; none when each keeps its entry's time of day.
    std::optional<QTime> ChosenTime() const;
    CDateEdit* DateField() const { return m_date; }
    QCheckBox* AtTimeCheck() const { return m_atTime; }
    TimeOfDayFields& TimeFields() const { return *m_time; }

private:
    CDateEdit* m_date;
    QCheckBox* m_atTime;
    std::unique_ptr<TimeOfDayFields> m_time;
};
