#pragma once

#include "ui/CFormView.h"

#include <utility>

class CColorEdit;
class CTransparentStatic;
class CDateEdit;
class QDialog;
class QLineEdit;
class QRadioButton;

// The profile view: the open profile's personal data and diet plan, edited in place, with the
// energy needs derived from them.
class CViewProfile : public CFormView
{
    Q_OBJECT

public:
    static constexpr int kTemplate = 169;

    explicit CViewProfile(AppServices& services, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void OnDocumentUpdate() override;
    bool OnCommand(int id) override;
    QList<int> CommandButtons() const override;

    QLineEdit* Edit(int id) const;
    CDateEdit* StartDatePicker() const { return m_startDate; }
    QRadioButton* Male() const { return m_sex.first; }
    // Reads and checks every field, then stores them in the profile and writes it.
    bool Apply();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs a dialog that changes the profile, keeping what is typed in the view.
    void RunKeepingTyped(QDialog& dialog);
    void Show();

    QLineEdit* m_name;
    QLineEdit* m_height;
    QLineEdit* m_age;
    std::pair<QRadioButton*, QRadioButton*> m_sex; // male, female
    CDateEdit* m_startDate;
    quint64 m_shownStartDay = 0; // the start date as shown, stored only when changed
    QLineEdit* m_startWeight;
    QLineEdit* m_targetWeight;
    QLineEdit* m_weeklyLoss;
    CColorEdit* m_startNeed;
    CColorEdit* m_targetNeed;
    CColorEdit* m_endDate;
    CColorEdit* m_weekEnergy;
    CTransparentStatic* m_heightUnit;
    CTransparentStatic* m_weightUnits[3];
};
