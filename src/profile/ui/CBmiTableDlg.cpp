/*
 * Builds a read-only page of body weights for fixed BMI values at a given height, one row per
 * entry of kRows with a caption, a comparison sign, a locked edit and a unit label, and finds
 * those edits again by id.
 */
#include "CBmiTableDlg.h"

#include "controls/CColorEdit.h"
#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "profile/EnergyRules.h"
#include "profile/Measures.h"
#include "profile/NumberFormat.h"
#include "profile/Units.h"

namespace {

struct Row
{
    const char* label;
    const char* sign;
    double bmi;
    int editId;
    int unitId;
};
// Each row's bmi becomes a weight at the given height; editId and unitId are the ids given to the
// row's edit and its unit caption.
constexpr Row kRows[] = {
    {QT_TRANSLATE_NOOP("CBmiTableDlg", "Severe obesity:"), ">", 30, 1009, 1110},
    {QT_TRANSLATE_NOOP("CBmiTableDlg", "Moderate obesity:"), ">", 25, 1006, 1111},
    {QT_TRANSLATE_NOOP("CBmiTableDlg", "Ideal weight:"), "", 22, 1005, 1112},
    {QT_TRANSLATE_NOOP("CBmiTableDlg", "Moderate underweight:"), "<", 20, 1007, 1113},
    {QT_TRANSLATE_NOOP("CBmiTableDlg", "Severe underweight:"), "<", 15, 1008, 1114},
};

} // namespace

CBmiTableDlg::CBmiTableDlg(double heightM, QWidget* parent)
    : CFullScreenDialog(tr("Body Mass Index"), tr("Body Mass Index"),
                        QStringLiteral("#views_profile_settings"), kTemplate, parent)
{
    TitleLine()->SetFont(13, 700);
    const QString unit = Units::WeightUnit(IsMetric());
    int y = kSeparatorY + 12;
    for (const Row& r : kRows) {
        // The captions stand a pixel lower than their field.
        Form::Caption(this, tr(r.label), 6, y + 1, 128);
        Form::Caption(this, QLatin1String(r.sign), 136, y + 1, 10);
        CColorEdit* edit = Form::Field(this, r.editId, 148, y, 52);
        edit->SetLocked(true);
        edit->setAlignment(Qt::AlignRight);
        // The weight for the row's BMI is converted by KgToDisplay and passed through RoundTo
        // before it goes into the locked edit.
        edit->setText(FormatFixed(RoundTo(KgToDisplay(WeightForBmi(heightM, r.bmi)), 1), 0, 1));
        Form::Caption(this, unit, 204, y + 1, 32, r.unitId);
        y += 28;
    }
    AddButtons(QString(), false);
}

CColorEdit* CBmiTableDlg::Field(int id) const
{
    // A linear search over the dialog's CColorEdit children; it returns null when none has that
    // id.
    for (CColorEdit* e : findChildren<CColorEdit*>())
        if (e->property("id").toInt() == id)
            return e;
    return nullptr;
}
