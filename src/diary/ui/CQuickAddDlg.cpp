/*
 * Builds a form of four number rows (energy, protein, fat, carbs), a label row and the time-of-day
 * lists, and checks them on OK. Each row is a caption, an edit and a unit caption, and the edits
 * are kept in m_fields by their QuickAdd::Field value. accept reads the four numbers in order and
 * then hands the whole set to QuickAdd::Check. Any refusal shows a warning, focuses and selects
 * the refused field, and keeps the dialog open. Only a set that passes is copied to m_figures.
 * Hour and Minute are read from the TimeOfDayFields.
 */
#include "CQuickAddDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "diary/ui/TimeOfDayFields.h"
#include "platform/DataExchange.h"
#include "platform/IMessageBox.h"

#include <QLineEdit>

namespace {

// Rows fall at y 66, 92, 118 and 144, the label at 170, and the time fields at 170 + 26 + 4 = 200.
constexpr int kFirstRowY = 66;
constexpr int kRowStep = 26;

} // namespace

CQuickAddDlg::CQuickAddDlg(int hour, int minute, IMessageBox& messages, QWidget* parent)
    : CFullScreenDialog(tr("Quick add"), tr("Quick add"), QStringLiteral("#views_nutrition_diary"), kTemplate,
                        parent),
      m_messages(messages)
{
    Form::Explanation(this, tr("A meal by its energy alone; protein, fat and carbs when you know them."), 6,
                      28, kWidth - 12, 32);
    const struct
    {
        QuickAdd::Field field;
        QString caption;
        QString unit;
        int id;
    } rows[] = {
        {QuickAdd::Field::Energy, tr("Energy:"), QStringLiteral("kcal"), 1230},
        {QuickAdd::Field::Protein, tr("Protein:"), QStringLiteral("g"), 1231},
        {QuickAdd::Field::Fat, tr("Fat:"), QStringLiteral("g"), 1232},
        {QuickAdd::Field::Carbs, tr("Carbs:"), QStringLiteral("g"), 1233},
    };
    int y = kFirstRowY;
    for (const auto& r : rows) {
        Form::Caption(this, r.caption, 6, y + Form::kCaptionBesideField, 86);
        // m_fields has five slots, so each QuickAdd::Field cast to int has to stay within 0 to 4.
        m_fields[static_cast<int>(r.field)] = Form::Edit(this, r.id, 96, y, 80);
        Form::Caption(this, r.unit, 180, y + Form::kCaptionBesideField, 40);
        y += kRowStep;
    }
    Form::Caption(this, tr("Label:"), 6, y + Form::kCaptionBesideField, 86);
    QLineEdit* label = Form::Edit(this, 1234, 96, y, kWidth - 102);
    label->setMaxLength(QuickAdd::kMaxLabelLength);
    label->setPlaceholderText(tr("optional"));
    m_fields[static_cast<int>(QuickAdd::Field::Label)] = label;
    // Placed one row step plus 4 below the label row, so the time lists sit clear of the last
    // edit.
    m_time = std::make_unique<TimeOfDayFields>(this, y + kRowStep + 4, hour, minute);
    AddButtons();
    Field(QuickAdd::Field::Energy)->setFocus();
}

CQuickAddDlg::~CQuickAddDlg() = default;

int CQuickAddDlg::Hour() const
{
    return m_time->Hour();
}

int CQuickAddDlg::Minute() const
{
    return m_time->Minute();
}

void CQuickAddDlg::accept()
{
    // Selecting the whole text lets the user type over the refused value at once.
    const auto refuse = [this](QuickAdd::Field field, const QString& message) {
        m_messages.Tell(message, IMessageBox::Icon::Warning);
        Field(field)->setFocus();
        Field(field)->selectAll();
    };
    // An empty field is 0: optional for the grams, and refused by the rules for the energy.
    const auto figure = [this](QuickAdd::Field field, double* value, QString* message) {
        const QString text = Field(field)->text().trimmed();
        *value = 0.0;
        return text.isEmpty() || DataExchange::ToNumber(text, value, message);
    };
    QuickAdd::Figures f;
    QString message;
    const std::pair<QuickAdd::Field, double*> numbers[] = {{QuickAdd::Field::Energy, &f.kcal},
                                                           {QuickAdd::Field::Protein, &f.protein},
                                                           {QuickAdd::Field::Fat, &f.fat},
                                                           {QuickAdd::Field::Carbs, &f.carbs}};
    // The first field that fails to parse stops the loop, so the fields after it are not read.
    for (const auto& [field, value] : numbers) {
        if (!figure(field, value, &message)) {
            refuse(field, message);
            return;
        }
    }
    f.label = Field(QuickAdd::Field::Label)->text();
    // Energy is only the starting value; if Check leaves it unchanged, the energy field is the one
    // that takes focus.
    QuickAdd::Field refused = QuickAdd::Field::Energy;
    if (!QuickAdd::Check(f, &message, &refused)) {
        refuse(refused, message);
        return;
    }
    // Assigned only after both checks pass, so Figures() keeps its earlier value whenever OK is
    // refused.
    m_figures = f;
    CFullScreenDialog::accept();
}
