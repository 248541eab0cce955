/*
 * Edits the amount and time of one meal entry: a serving size taken from the food's stored
 * measures, the weight of one serving in grams, a number of servings, and an optional time of day.
 * The constructor fills the serving-size list from the measures table and derives the per-serving
 * weight from the stored grams and servings. Choosing a listed size reloads its weight. accept
 * checks the weight, and the servings only when they were changed, then stores grams as weight
 * times servings in the copy of the values that Result returns.
 */
#include "CMealPropertiesDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "profile/NumberFormat.h"
#include "storage/CMeasuresTable.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The offered counts of servings. A stored count is matched against these by numeric value, not by
// text.
const char* const kServings[] = {"0.25", "0.50", "0.75", "1.00", "1.25", "1.50",
                                 "1.75", "2.00", "2.50", "3.00", "4.00", "5.00"};

} // namespace

CMealPropertiesDlg::CMealPropertiesDlg(const QString& caption, const IMealPropertiesDialog::Values& values,
                                       bool timeControls, RecordStore& store, IMessageBox& messages,
                                       QWidget* parent)
    : CFullScreenDialog(caption, caption, QString(), kTemplate, parent), m_values(values), m_store(store),
      m_messages(messages)
{
    QLineEdit* name = Form::Edit(this, 1005, 6, 30, kWidth - 12);
    DialogData::Show(name, values.name); // the start of a long name, not its end
    name->setReadOnly(true);

    Form::Caption(this, tr("Serving size:"), 6, 60 + Form::kCaptionBesideField, 86);
    m_servingSize = Form::Add<QComboBox>(this, 1121, 96, 60, kWidth - 102, 22);
    m_servingSize->setEditable(true);
    CMeasuresTable sizes(store);
    // Each stored measure of the food is listed with its id as item data, which ServingSizeChosen
    // uses to look up the weight again. A record that fails to load is skipped.
    for (RecordOid o = sizes.FirstOfFood(values.foodId); o; o = sizes.NextOfFood(values.foodId))
        if (sizes.Load())
            m_servingSize->addItem(sizes.Buffer().description, sizes.Buffer().id);
    // For a name that is not listed, findText gives -1 and no item is selected. setEditText still
    // shows the stored name either way.
    m_servingSize->setCurrentIndex(m_servingSize->findText(values.servingName, Qt::MatchExactly));
    m_servingSize->setEditText(values.servingName);

    Form::Caption(this, tr("Weight"), 6, 88 + Form::kCaptionBesideField, 86);
    m_weight = Form::Edit(this, 1006, 96, 88, 80);
    Form::Caption(this, QStringLiteral("g"), 180, 88 + Form::kCaptionBesideField, 20);

    Form::Caption(this, tr("Number of servings:"), 6, 116 + Form::kCaptionBesideField, 126);
    m_servings = Form::Add<QComboBox>(this, 1119, 136, 116, 64, 22);
    for (const char* s : kServings)
        m_servings->addItem(QString::fromLatin1(s));
    m_servings->setCurrentIndex(m_servings->findText(QStringLiteral("1.00")));
    // Any number of servings may also be typed (comma or point).
    m_servings->setEditable(true);
    m_servings->setInsertPolicy(QComboBox::NoInsert);
    double perServing = 0;
    // A stored count that is not offered is appended with two decimals and selected. For example,
    // 0.333 is added as "0.33": the loop ends with i equal to the old count, which is the new
    // item's index. With no positive count, the weight shows 0.
    if (values.servings > 0) {
        int i = 0;
        while (i < m_servings->count() && m_servings->itemText(i).toDouble() != values.servings)
            ++i;
        if (i == m_servings->count())
            m_servings->addItem(QString::number(values.servings, 'f', 2));
        m_servings->setCurrentIndex(i);
        // The weight field holds one serving. For example, 150 g at 1.5 servings shows 100.
        perServing = values.grams / values.servings;
    }
    // Remembered so that accept can tell whether the user changed the servings.
    m_shownServings = m_servings->currentText();
    m_weight->setText(FormatGeneral(perServing));

    m_timeOfDay = std::make_unique<TimeOfDayFields>(this, 148, values.hour, values.minute);
    // Without the time controls, the dialog is shortened by their height.
    if (!timeControls) {
        m_timeOfDay->SetVisible(false);
        setFixedSize(kWidth, kHeight - kTimeControlsHeight);
    }
    connect(m_servingSize, &QComboBox::activated, this, &CMealPropertiesDlg::ServingSizeChosen);
    AddButtons();
    m_weight->setFocus();
}

CMealPropertiesDlg::~CMealPropertiesDlg() = default;

void CMealPropertiesDlg::ServingSizeChosen(int index)
{
    // An index below zero names no item, and the weight is left as it is.
    if (index < 0)
        return;
    // Read anew: the list holds only names and ids.
    CMeasuresTable sizes(m_store);
    const quint32 id = m_servingSize->itemData(index).toUInt();
    m_weight->setText(FormatGeneral(sizes.ServingWeight(id)));
}

void CMealPropertiesDlg::accept()
{
    double perServing = 0;
    // The weight is per serving and may be 0 up to the dialog-data maximum. A refused figure keeps
    // the dialog open with nothing stored.
    if (!DialogData::Number(m_messages, m_weight, 0, DialogData::kMaxNumber, &perServing))
        return;
    // Servings left as shown keep the stored figure, which the two decimals shown may round.
    double servings = m_values.servings;
    // The servings are parsed again only when their text changed or no positive stored count
    // exists. This way a stored 0.333 shown as "0.33" is kept exactly.
    if (m_servings->currentText() != m_shownServings || servings <= 0) {
        if (!DialogData::Number(m_messages, m_servings->lineEdit(), kMinServings, kMaxServings, &servings))
            return;
    }
    m_values.hour = m_timeOfDay->Hour();
    m_values.minute = m_timeOfDay->Minute();
    m_values.servingName = m_servingSize->currentText();
    m_values.servings = servings;
    // For example, 100 g per serving and 1.5 servings store 150 g.
    m_values.grams = perServing * m_values.servings;
    CFullScreenDialog::accept();
}
