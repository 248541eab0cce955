/*
 * Edits every amount of a food and their energy shares on m_work, a copy of the food given. The
 * constructor builds the rows from a table and adds a hidden sugar amount. It then adds the
 * reference weight, energy, sodium, cholesterol and fiber fields, shows m_work and locks the
 * fields when readOnly is set. Apply and accept read the fields back through FoodFields::TakeFood,
 * recompute the percentages and copy m_work into m_result. Result therefore holds the last applied
 * or confirmed values, and a cancel leaves it there.
 */
#include "CFoodDetailsDlg.h"

#include "controls/CColorEdit.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "fooddb/FoodRecords.h"
#include "fooddb/ui/CFoodCommandBar.h"
#include "ui/CommandId.h"

#include <QAction>

#include <limits>

using FoodFields::Row;

CFoodDetailsDlg::CFoodDetailsDlg(const FoodData& food, bool readOnly, IMessageBox& messages, QWidget* parent)
    : CFullScreenDialog(tr("Food properties (details)"), tr("Food properties (details)"),
                        QStringLiteral("#nutrition_database_details"), kTemplate, parent),
      m_messages(messages), m_result(food), m_work(food)
{
    const QString g = QStringLiteral("g");
    const QString mg = QStringLiteral("mg");
    struct Line
    {
        const char* caption;
        int id;
        Nutrient nutrient;
        int shareId;
        EnergyShare share;
    };
    // Each line pairs a caption and amount field with its nutrient, and a share field with its
    // energy share; the order here is the order on screen.
    const Line lines[] = {
        {QT_TRANSLATE_NOOP("CFoodDetailsDlg", "Prot:"), 1022, Nutrient::Protein, 1041, EnergyShare::Protein},
        {QT_TRANSLATE_NOOP("CFoodDetailsDlg", "Fat:"), 1023, Nutrient::Fat, 1042, EnergyShare::Fat},
        {QT_TRANSLATE_NOOP("CFoodDetailsDlg", "Satu:"), 1028, Nutrient::Saturates, 1044,
         EnergyShare::Saturates},
        {QT_TRANSLATE_NOOP("CFoodDetailsDlg", "Mono:"), 1029, Nutrient::Monounsaturates, 1045,
         EnergyShare::Monounsaturates},
        {QT_TRANSLATE_NOOP("CFoodDetailsDlg", "Poly:"), 1030, Nutrient::Polyunsaturates, 1046,
         EnergyShare::Polyunsaturates},
        {QT_TRANSLATE_NOOP("CFoodDetailsDlg", "Carb:"), 1024, Nutrient::Carbohydrate, 1043,
         EnergyShare::Carbohydrate},
        {QT_TRANSLATE_NOOP("CFoodDetailsDlg", "Alco:"), 1026, Nutrient::Alcohol, 1038, EnergyShare::Alcohol},
    };
    // Rows start at 28 and step 22 pixels, so after the seven rows y is 182 for the reference
    // weight line, then 204 for sodium and 226 for fiber.
    int y = 28;
    for (const Line& l : lines) {
        m_amounts.push_back(Row(this, tr(l.caption), l.id, l.nutrient, g, 4, y, l.shareId, l.share));
        y += 22;
    }
    // Sugar is kept but not shown.
    FoodFields::Amount sugar{Form::Field(this, 1031, 0, 0, 0), Nutrient::Sugar,
                             Form::Field(this, 1039, 0, 0, 0), EnergyShare::Sugar};
    sugar.field->hide();
    sugar.share->hide();
    sugar.share->SetLocked(true);
    // It is pushed into m_amounts like the visible rows, so the FoodFields calls on m_amounts
    // below reach the sugar amount as well.
    m_amounts.push_back(sugar);

    FoodFields::Caption(this, tr("Ref.wgt:"), 4, y, 48);
    m_reference = Form::Field(this, 1027, 52, y, 50);
    FoodFields::Caption(this, g, 104, y, 14);
    m_amounts.push_back({Form::Field(this, 1006, 172, y, 42), Nutrient::Energy});
    FoodFields::Caption(this, tr("Calories:"), 122, y, 50);
    FoodFields::Caption(this, QStringLiteral("kcal"), 216, y, 24);
    y += 22;
    m_amounts.push_back(Row(this, tr("Sodium:"), 1034, Nutrient::Sodium, mg, 4, y));
    FoodFields::Caption(this, tr("Cholest:"), 122, y, 50);
    m_amounts.push_back({Form::Field(this, 1025, 172, y, 42), Nutrient::Cholesterol});
    FoodFields::Caption(this, mg, 216, y, 24);
    y += 22;
    m_amounts.push_back(Row(this, tr("Fiber:"), 1033, Nutrient::Fiber, g, 4, y));

    // The bar's top is 56 pixels above the dialog's bottom edge, taken from kHeight.
    auto* bar = new CFoodCommandBar(this, kHeight - 56);
    connect(bar->Add(CommandId::kApplyFood, tr("Apply")), &QAction::triggered, this, &CFoodDetailsDlg::Apply);
    AddButtons();

    FoodFields::ShowFood(m_amounts, m_reference, m_work);
    // The fields are filled first and then locked when readOnly is set.
    FoodFields::Lock(m_amounts, m_reference, readOnly);
}

bool CFoodDetailsDlg::Apply()
{
    // The bounds are the whole range of double, from -max to max, so no narrower limit is set
    // here.
    const double any = std::numeric_limits<double>::max();
    // A false from TakeFood ends Apply with m_result unchanged.
    if (!FoodFields::TakeFood(m_messages, m_amounts, m_reference, -any, any, &m_work))
        return false;
    // The shares are derived from the amounts just taken and shown again, so the share fields
    // match them.
    ComputeFoodPercentages(m_work.values);
    FoodFields::ShowFood(m_amounts, m_reference, m_work);
    // The copy becomes the result only after a successful take.
    m_result = m_work;
    return true;
}

void CFoodDetailsDlg::accept()
{
    const double any = std::numeric_limits<double>::max();
    // The fields are read as in Apply; on failure the dialog stays open.
    if (!FoodFields::TakeFood(m_messages, m_amounts, m_reference, -any, any, &m_work))
        return;
    ComputeFoodPercentages(m_work.values);
    m_result = m_work;
    // m_result is set before the base accept closes the dialog, so a caller reading Result after
    // exec sees these values.
    CFullScreenDialog::accept();
}

void CFoodDetailsDlg::reject()
{
    // The dialog only closes when ConfirmCancel returns true, and m_result keeps what was last
    // applied.
    if (DialogData::ConfirmCancel(m_messages))
        CFullScreenDialog::reject();
}
