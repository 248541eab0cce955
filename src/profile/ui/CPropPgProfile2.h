#pragma once

#include "profile/ui/CPlanDatePage.h"

// "Start": the start date and the start weight of the diet.
class CPropPgProfile2 : public CPlanDatePage
{
    Q_OBJECT

public:
    CPropPgProfile2(CFoodDBDoc& doc, IMessageBox& messages, QWidget* parent = nullptr);

    void OnSetActive() override;
    bool OnKillActive() override;
};
