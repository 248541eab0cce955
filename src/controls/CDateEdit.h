#pragma once

#include "platform/FileTime.h"

#include <QDateEdit>

// A date field that takes digits where the user points: a click selects the part of the date
// under the pointer, and digits typed at the start of a part replace it. A plain date field
// inserts them beside the digits already there and then refuses the longer number. A date typed
// whole over the selected field may separate its parts with any mark ("06/01/2027", "6.1.2027"):
// a mark ends the part typed into.
class CDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CDateEdit(QWidget* parent = nullptr);

    // The day shown, as the diary keeps days.
    FileTime Day() const { return FileTime::FromQDate(date()); }
    void SetDay(FileTime day) { setDate(day.ToQDate()); }
    // The profile's order of a date: the day first (dd-MM-yyyy) or the month first (MM-dd-yyyy).
    void SetDayFirst(bool dayFirst);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void fixup(QString& input) const override;

private:
    bool AtStartOfPart() const;
    // A separator typed: on to the next part, unless the last digit already moved there.
    void EndPart();

    // Digits were typed into the part the cursor is in (it did not fill up and move on).
    bool m_typedInPart = false;
};
