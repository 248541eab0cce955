/*
 * Declares the personal page, whose name, height, age and gender fields are loaded from the open
 * profile by OnSetActive and checked and stored by OnKillActive.
 */
#pragma once

#include "profile/ui/CProfilePage.h"

#include <utility>

class QLineEdit;
class QRadioButton;

// "Personal": name, height, age and gender.
class CPropPgProfile1 : public CProfilePage
{
    Q_OBJECT

public:
    CPropPgProfile1(CFoodDBDoc& doc, IMessageBox& messages, QWidget* parent = nullptr);

    void OnSetActive() override;
    bool OnKillActive() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_height;
    CTransparentStatic* m_heightUnit;
    QLineEdit* m_age;
    std::pair<QRadioButton*, QRadioButton*> m_sex; // male, female
};
