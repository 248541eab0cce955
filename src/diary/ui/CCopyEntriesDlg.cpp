#include "CCopyEntriesDlg.h"

#include "controls/CDateEdit.h"
#include "controls/CTransparentStatic.h"
#include "controls/Form.h"

CCopyEntriesDlg::CCopyEntriesDlg(const QString& what, FileTime initial, bool dayMonthYear, QWidget* parent)
    : CFullScreenDialog(tr("Copy to"), tr("Copy to"), QStringLiteral("#views_nutrition_diary"), kTemplate,
                        parent)
{
    Form::Label(this, tr("Copy %1 to the day:").arg(what), 8, 36, kWidth - 16, 34)->setWordWrap(true);
    m_date = Form::DateField(this, 1196, 8, 76, 100);
    m_date->SetDayFirst(dayMonthYear);
    m_date->SetDay(initial);
    AddButtons();
    m_date->setFocus();
}

FileTime CCopyEntriesDlg::Chosen() const
{
    return m_date->Day();
}
