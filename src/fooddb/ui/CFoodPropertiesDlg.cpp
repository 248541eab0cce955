/*
 * Edits a food's name, main amounts, reference weight and component list through a FoodForm, which
 * loads an existing food or starts a new one in a folder. ShowFood copies the form's food into the
 * fields and the components list and locks them when the form is read only, and TakeShown reads
 * the fields back. Commands open the nutrient database to pick a component, a serving-size editor,
 * the serving sizes dialog and the details dialog, and each result is shown again through
 * ShowFood. Apply and accept end in FoodForm::Apply, and cancelling asks for confirmation first.
 */
#include "CFoodPropertiesDlg.h"

#include "controls/CColorEdit.h"
#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "diary/CFoodDBDoc.h"
#include "diary/ui/CMealPropertiesDlg.h"
#include "fooddb/FoodRecords.h"
#include "fooddb/ui/CFoodDetailsDlg.h"
#include "fooddb/ui/CNutrientDBDlg.h"
#include "fooddb/ui/CServingSizesDlg.h"
#include "ui/CommandId.h"

#include <QAction>
#include <QHeaderView>
#include <QTreeWidget>

using FoodFields::Row;

namespace {

const char* const kValueColumns[] = {QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Energy"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Prot"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Fat"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Saturates"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Monounsaturates"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Polyunsaturates"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Carbohydrate"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Alcohol"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Sodium"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Cholesterol"),
                                     QT_TRANSLATE_NOOP("CFoodPropertiesDlg", "Fiber")};

} // namespace

CFoodPropertiesDlg::CFoodPropertiesDlg(CFoodDBDoc& doc, const DataFolders& folders, IMessageBox& messages,
                                       IWaitCursor& waitCursor, std::optional<quint32> foodId,
                                       quint32 folderId, QWidget* parent)
    : CFullScreenDialog(tr("Food properties"), tr("Food properties"), QStringLiteral("#nutrition_properties"),
                        kTemplate, parent),
      m_doc(doc), m_folders(folders), m_messages(messages), m_waitCursor(waitCursor),
      m_form(doc.Diary().Store())
{
    TitleLine()->setProperty("id", 1145);
    // A failed Load clears m_loaded so the caller skips showing the dialog; NewFood returns
    // nothing, so m_loaded stays true for a new food.
    if (foodId)
        m_loaded = m_form.Load(*foodId);
    else
        m_form.NewFood(folderId);

    const QString g = QStringLiteral("g");
    FoodFields::Caption(this, tr("Name:"), 4, 28, 40);
    m_name = Form::Field(this, 1005, 46, 28, kWidth - 52);
    m_amounts.push_back(
        Row(this, tr("Prot:"), 1022, Nutrient::Protein, g, 4, 52, 1041, EnergyShare::Protein));
    m_amounts.push_back(Row(this, tr("Fat:"), 1023, Nutrient::Fat, g, 4, 74, 1042, EnergyShare::Fat));
    m_amounts.push_back(
        Row(this, tr("Carb:"), 1024, Nutrient::Carbohydrate, g, 4, 96, 1043, EnergyShare::Carbohydrate));
    m_amounts.push_back(
        Row(this, tr("Alco:"), 1026, Nutrient::Alcohol, g, 4, 118, 1038, EnergyShare::Alcohol));
    FoodFields::Caption(this, tr("Ref.wgt:"), 4, 140, 48);
    m_reference = Form::Field(this, 1027, 52, 140, 50);
    FoodFields::Caption(this, g, 104, 140, 14);
    FoodFields::Caption(this, tr("Calories:"), 122, 140, 50);
    m_amounts.push_back({Form::Field(this, 1006, 172, 140, 42), Nutrient::Energy});
    FoodFields::Caption(this, QStringLiteral("kcal"), 216, 140, 24);
    // Cholesterol is kept but not shown.
    FoodFields::Amount cholesterol{Form::Field(this, 1025, 0, 0, 0), Nutrient::Cholesterol};
    cholesterol.field->hide();
    m_amounts.push_back(cholesterol);

    m_list = Form::Add<QTreeWidget>(this, 1034, 0, 164, kWidth, 100);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The first heading is empty, followed by name, serving size, weight and one heading for each
    // of the eleven kValueColumns, fifteen in all.
    QStringList headings{QString(), tr("Name"), tr("Serving size"), tr("Weight")};
    for (const char* c : kValueColumns)
        headings << tr(c);
    m_list->setHeaderLabels(headings);
    // Widths are fractions of the list's inner width; for a width of 400 the first four columns
    // get 50, 212, 197 and 97, and each value column gets 88.
    const int w = m_list->contentsRect().width();
    m_list->setColumnWidth(0, w / 8);
    m_list->setColumnWidth(1, w / 2 + 12);
    m_list->setColumnWidth(2, w / 2 - 3);
    m_list->setColumnWidth(3, w / 4 - 3);
    for (int c = 4; c < headings.size(); ++c)
        m_list->setColumnWidth(c, w / 4 - 12);
    // Headings from Weight onward are right aligned to match the numbers that FillComponents
    // aligns the same way.
    for (int c = 3; c < headings.size(); ++c)
        m_list->headerItem()->setTextAlignment(c, Qt::AlignRight);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CFoodPropertiesDlg::EditComponent);

    m_commands = new CFoodCommandBar(this, 266);
    // Each command's action triggers a member of this dialog; where that member returns a bool,
    // the signal ignores it.
    const auto add = [this](int id, const QString& text, auto handler) {
        connect(m_commands->Add(id, text), &QAction::triggered, this, handler);
    };
    add(CommandId::kNew, tr("New Food"), &CFoodPropertiesDlg::AddComponent);
    add(CommandId::kDelete, tr("Delete Food"), &CFoodPropertiesDlg::RemoveComponent);
    add(CommandId::kProperties, tr("Food Properties"), &CFoodPropertiesDlg::EditComponent);
    add(CommandId::kApplyFood, tr("Apply"), &CFoodPropertiesDlg::Apply);
    add(CommandId::kServingSizes, tr("Serving sizes"), &CFoodPropertiesDlg::ServingSizes);
    add(CommandId::kDetails, tr("Details"), &CFoodPropertiesDlg::Details);
    AddButtons();
    MakeResizable(0.4, 0.75);
    AnchorWidget(m_name, kGrowRight);
    AnchorWidget(m_list, kGrowRight | kGrowDown);
    AnchorWidget(m_commands, kGrowRight | kStickBottom);
    // The fields get their first values and lock state only after all widgets exist.
    ShowFood();
}

void CFoodPropertiesDlg::ShowFood()
{
    const FoodData& food = m_form.Food();
    m_name->setText(food.name);
    FoodFields::ShowFood(m_amounts, m_reference, food);
    // Read-only state comes from the form on each call, and the name is locked together with the
    // amounts.
    const bool locked = m_form.IsReadOnly();
    m_name->SetLocked(locked);
    FoodFields::Lock(m_amounts, m_reference, locked);
    FillComponents();
}

void CFoodPropertiesDlg::FillComponents()
{
    // The list is rebuilt from nothing on every call, so any selection in it is lost.
    m_list->clear();
    for (size_t i = 0; i < m_form.Food().components.size(); ++i) {
        // Row texts come from the form; from column 3 on they are right aligned like the headings.
        auto* row = new QTreeWidgetItem(m_form.ComponentRow(i));
        for (int c = 3; c < row->columnCount(); ++c)
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // The component's food id goes in column 0's user data, where RemoveComponent reads it
        // back.
        row->setData(0, Qt::UserRole, m_form.Food().components[i].foodId);
        m_list->addTopLevelItem(row);
    }
}

bool CFoodPropertiesDlg::TakeShown()
{
    // Locked fields only hold what ShowFood put there, so nothing is read and the call counts as a
    // success.
    if (m_form.IsReadOnly())
        return true;
    // Amounts must lie between 0 and DialogData::kMaxNumber; on failure the name is not taken
    // either.
    if (!FoodFields::TakeFood(m_messages, m_amounts, m_reference, 0, DialogData::kMaxNumber, &m_form.Food()))
        return false;
    m_form.Food().name = m_name->text();
    return true;
}

void CFoodPropertiesDlg::AddComponent()
{
    // An imported food refuses components before the browser opens; the message is shown and
    // nothing changes.
    if (FoodForm::IsImported(m_form.Food().id)) {
        m_messages.Tell(tr("This food is read only. The food is properly imported from the USDA sr13 "
                           "database. Only foods created in the Nutrient Database can be changed! It "
                           "is always possible to edit serving sizes."),
                        IMessageBox::Icon::Stop);
        return;
    }
    // The name typed so far is kept; the amounts give way to the components'.
    if (!m_name->IsLocked())
        m_form.Food().name = m_name->text();
    // In component mode the browser offers only the new-food and filter commands, and accepting it
    // picks one food.
    CNutrientDBDlg::RunParameters run;
    run.componentMode = true;
    CNutrientDBDlg browser(m_doc, m_folders, m_messages, m_waitCursor, run, this);
    if (browser.exec() != QDialog::Accepted)
        return;
    // Itself and Full are explained to the user, ReadOnly returns silently, and only Added goes
    // on.
    switch (m_form.AddComponent(browser.Chosen().foodId)) {
    case FoodForm::AddResult::Itself:
        m_messages.Tell(tr("Can't add item to it self!"), IMessageBox::Icon::Stop);
        return;
    case FoodForm::AddResult::Full:
        m_messages.Tell(tr("A food can have at most %1 components.").arg(FoodData::kMaxComponents),
                        IMessageBox::Icon::Stop);
        return;
    case FoodForm::AddResult::ReadOnly:
        return;
    case FoodForm::AddResult::Added:
        break;
    }
    // The component just added is taken as the last one, and its serving editor opens only when
    // the profile has kShowMealProperties; ShowFood follows either way.
    if (m_doc.Profile().Has(CProfileTable::kShowMealProperties))
        EditServing(m_form.Food().components.size() - 1, browser.Chosen().name);
    ShowFood();
}

void CFoodPropertiesDlg::RemoveComponent()
{
    const QList<QTreeWidgetItem*> chosen = m_list->selectedItems();
    if (chosen.isEmpty())
        return;
    // The first selected in list order.
    QTreeWidgetItem* first = chosen.first();
    // The loop keeps the chosen row with the lowest top-level index, whatever order selectedItems
    // gives; rows 4 and 1 selected yield row 1.
    for (QTreeWidgetItem* row : chosen)
        if (m_list->indexOfTopLevelItem(row) < m_list->indexOfTopLevelItem(first))
            first = row;
    // The component is found by the food id stored in column 0's user data.
    m_form.RemoveComponent(first->data(0, Qt::UserRole).toUInt());
    ShowFood();
}

void CFoodPropertiesDlg::EditComponent()
{
    int index = -1;
    // The loop stops at the first selected row in list order; with none selected nothing happens.
    for (int i = 0; i < m_list->topLevelItemCount() && index < 0; ++i)
        if (m_list->topLevelItem(i)->isSelected())
            index = i;
    if (index < 0)
        return;
    // Column 1 holds the component's name, which is passed on to the serving editor; the fields
    // refresh only when that editor was accepted.
    if (EditServing(static_cast<size_t>(index), m_list->topLevelItem(index)->text(1)))
        ShowFood();
}

bool CFoodPropertiesDlg::EditServing(size_t index, const QString& name)
{
    // The component is copied, and the dialog's starting values are built from that copy.
    const FoodComponent c = m_form.Food().components.at(index);
    const IMealPropertiesDialog::Values values{c.foodId, name, c.weight, c.servings, c.servingName, 0, 0};
    CMealPropertiesDlg dialog(tr("Food Serving Size"), values, false, m_doc.Diary().Store(), m_messages,
                              this);
    // When cancelled, the component stays as it was, and false tells the caller no refresh is
    // needed.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Grams, servings and serving name all come from the dialog's result in one call.
    m_form.SetComponentServing(index, dialog.Result().grams, dialog.Result().servings,
                               dialog.Result().servingName);
    return true;
}

bool CFoodPropertiesDlg::Apply()
{
    // Fields that fail TakeShown stop here, before the form applies anything.
    if (!TakeShown())
        return false;
    m_form.Apply();
    // Afterwards the fields show the food as the form holds it after Apply.
    ShowFood();
    return true;
}

void CFoodPropertiesDlg::ServingSizes()
{
    FoodData& food = m_form.Food();
    // The sizes dialog gets the food's id and its current default serving.
    CServingSizesDlg dialog(m_doc.Diary().Store(), food.id, food.defaultServingId, m_messages, this);
    dialog.exec();
    // OK or Cancel: the default chosen there is kept.
    food.defaultServingId = dialog.DefaultServing();
}

void CFoodPropertiesDlg::Details()
{
    // Typed values go into the food first, so the details dialog starts from them; invalid values
    // stop here.
    if (!TakeShown())
        return;
    const bool readOnly = m_form.IsReadOnly();
    // The shares of the amounts as they stand here, not as last applied.
    ComputeFoodPercentages(m_form.Food().values);
    CFoodDetailsDlg details(m_form.Food(), readOnly, m_messages, this);
    // The details dialog's exec result is not examined; only its Result is used.
    details.exec();
    // A read-only food ignores the details; otherwise the food becomes their Result, which is
    // still the food passed in if nothing was applied or confirmed there.
    if (!readOnly)
        m_form.Food() = details.Result();
    // The fields show the food again, including anything the details changed.
    ShowFood();
}

void CFoodPropertiesDlg::accept()
{
    // A composite food goes through Apply first, and a false from it keeps the dialog open.
    if (m_form.Food().IsComposite() && !Apply())
        return;
    // Values that fail TakeShown keep the dialog open; otherwise the form applies them and the
    // base accept closes it.
    if (!TakeShown())
        return;
    m_form.Apply();
    CFullScreenDialog::accept();
}

void CFoodPropertiesDlg::reject()
{
    // Closing needs the user's confirmation; without it the dialog stays open and nothing is
    // applied.
    if (DialogData::ConfirmCancel(m_messages))
        CFullScreenDialog::reject();
}
