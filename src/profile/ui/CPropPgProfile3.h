#pragma once

#include "profile/ui/CPlanDatePage.h"

// "Target": the target date and weight; the date is kept as the weekly weight loss it implies.
class CPropPgProfile3 : public CPlanDatePage
{
    Q_OBJECT

public:
    CPropPgProfile3(CFoodDBDoc& doc, IMessageBox& messages, QWidget* parent = nullptr);

    void OnSetActive() override;
    bool OnKillActive() override;

private:
    void ShowBmiChart();
};
