#pragma once

#include "diary/QuickAdd.h"
#include "ui/CFullScreenDialog.h"

#include <memory>

class IMessageBox;
class QLineEdit;
class TimeOfDayFields;

// "Quick add": a meal by its energy and, if known, its protein, fat and carbohydrate, with a
// label and the time of day. OK keeps the dialog open while a figure is refused.
class CQuickAddDlg : public CFullScreenDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplate = 321;

    CQuickAddDlg(int hour, int minute, IMessageBox& messages, QWidget* parent = nullptr);
    ~CQuickAddDlg() override;

    const QuickAdd::Figures& Figures() const { return m_figures; }
    int Hour() const;
    int Minute() const;

    QLineEdit* Field(QuickAdd::Field field) const { return m_fields[static_cast<int>(field)]; }
    TimeOfDayFields& TimeFields() const { return *m_time; }

    void accept() override;

private:
    IMessageBox& m_messages;
    QLineEdit* m_fields[5] = {};
    std::unique_ptr<TimeOfDayFields> m_time;
    QuickAdd::Figures m_figures;
};
