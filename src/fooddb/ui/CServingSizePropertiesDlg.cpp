/*
 * Edits one serving size's description and its weight in grams. The dialog's stored copies of both
 * change only when accept finds a number in the weight field. A cancelled or refused run therefore
 * leaves Description and Weight returning the values the dialog was opened with.
 */
#include "CServingSizePropertiesDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "profile/NumberFormat.h"

#include <QLineEdit>

#include <limits>

CServingSizePropertiesDlg::CServingSizePropertiesDlg(const QString& description, double weight,
                                                     IMessageBox& messages, QWidget* parent)
    : CFullScreenDialog(tr("Serving size"), tr("Serving size"), QStringLiteral("#serving_sizes"), kTemplate,
                        parent),
      m_messages(messages), m_description(description), m_weight(weight)
{
    m_descriptionField = Form::Edit(this, 1120, 6, 32, kWidth - 12);
    m_descriptionField->setText(description);
    Form::Caption(this, tr("Weight:"), 6, 66, 56);
    m_weightField = Form::Edit(this, 1006, 64, 64, 80);
    // FormatGeneral turns the starting weight into text, and accept reads it back with
    // DialogData::Number.
    m_weightField->setText(FormatGeneral(weight));
    Form::Caption(this, QStringLiteral("g"), 148, 66, 20);
    AddButtons();
    m_descriptionField->setFocus();
}

void CServingSizePropertiesDlg::accept()
{
    // Any number will do; only text that is not one is refused.
    const double any = std::numeric_limits<double>::max();
    double weight = 0;
    // A refused entry returns before CFullScreenDialog::accept, so the dialog stays open and the
    // description is not stored either. Both fields are kept only together.
    if (!DialogData::Number(m_messages, m_weightField, -any, any, &weight))
        return;
    m_description = m_descriptionField->text();
    m_weight = weight;
    CFullScreenDialog::accept();
}
