#pragma once

#include "platform/FileTime.h"
#include "profile/ui/CProfilePage.h"

class CDateEdit;
class QLineEdit;

// A page of the diet plan's start or its target: a date, and a weight in the profile's unit.
class CPlanDatePage : public CProfilePage
{
    Q_OBJECT

public:
    using CProfilePage::CProfilePage;

protected:
    struct Ids
    {
        int date;
        int weight;
        int unit;
    };

    // The date's and the weight's rows, below the page's explanation.
    void AddDateAndWeight(const QString& dateCaption, const QString& weightCaption, Ids ids);
    void ShowDateAndWeight(FileTime date, double weight);
    // The weight typed; false, once the user has been told, when it is no weight.
    bool TypedWeight(double* weight);
    // Whether the date or the weight differs from what the page showed.
    bool Edited() const;

    CDateEdit* m_date = nullptr;
    QLineEdit* m_weight = nullptr;
    CTransparentStatic* m_unit = nullptr;

private:
    quint64 m_shownDay = 0;
};
