/*
 * Shows one food's serving sizes from a CMeasuresTable and runs New, Delete, Properties and Set
 * default on the selected row. The first three write to the table as soon as they succeed. Each
 * command returns whether it changed something, and a shared wrapper then refills the list from
 * the table. The default serving's id lives only in this dialog; the caller reads it through
 * DefaultServing.
 */
#include "CServingSizesDlg.h"

#include "controls/Form.h"
#include "fooddb/ui/CFoodCommandBar.h"
#include "fooddb/ui/CServingSizePropertiesDlg.h"
#include "platform/IMessageBox.h"
#include "profile/NumberFormat.h"
#include "storage/CMeasuresTable.h"
#include "ui/CommandId.h"

#include <QAction>
#include <QTreeWidget>

CServingSizesDlg::CServingSizesDlg(RecordStore& store, quint32 foodId, quint32 defaultServingId,
                                   IMessageBox& messages, QWidget* parent)
    : CFullScreenDialog(tr("Serving sizes"), tr("Serving sizes"), QStringLiteral("#serving_sizes"), kTemplate,
                        parent),
      m_sizes(std::make_unique<CMeasuresTable>(store)), m_messages(messages), m_foodId(foodId),
      m_default(defaultServingId)
{
    m_list = Form::Add<QTreeWidget>(this, 1034, 0, 24, kWidth, 120);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setHeaderLabels({tr("Description"), tr("Weight")});
    // Sets the column widths from the list's size as built here; Resized recomputes them whenever
    // the dialog changes size.
    FitColumns();
    m_list->headerItem()->setTextAlignment(1, Qt::AlignRight);
    // Each command shows the list anew when it has changed something.
    const auto run = [this](bool (CServingSizesDlg::*command)()) {
        if ((this->*command)())
            Fill();
    };
    // A double-click runs Properties through the same wrapper, so a confirmed edit is shown at
    // once.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [run] { run(&CServingSizesDlg::Properties); });

    m_commands = new CFoodCommandBar(this, 146);
    const struct
    {
        int id;
        QString text;
        bool (CServingSizesDlg::*command)();
    } commands[] = {
        {CommandId::kNew, tr("New"), &CServingSizesDlg::New},
        {CommandId::kDelete, tr("Delete"), &CServingSizesDlg::Delete},
        {CommandId::kProperties, tr("Properties"), &CServingSizesDlg::Properties},
        {CommandId::kSetDefaultServing, tr("Set default serving size"), &CServingSizesDlg::SetDefault}};
    // Every command bar action calls its member through run, so every command gets the same refill
    // rule.
    for (const auto& c : commands)
        connect(m_commands->Add(c.id, c.text), &QAction::triggered, this,
                [run, command = c.command] { run(command); });
    AddButtons();
    Fill();
    MakeResizable(0.4, 0.75);
    // The list grows with the dialog in both directions, and the command bar stretches sideways
    // while staying at the bottom.
    AnchorWidget(m_list, kGrowRight | kGrowDown);
    AnchorWidget(m_commands, kGrowRight | kStickBottom);
}

void CServingSizesDlg::FitColumns()
{
    const int w = m_list->contentsRect().width();
    // For a contents width of 400, the columns get 6 * 400 / 8 = 300 and 2 * 400 / 8 - 6 = 94.
    m_list->setColumnWidth(0, 6 * w / 8);
    m_list->setColumnWidth(1, 2 * w / 8 - 6);
}

void CServingSizesDlg::Resized()
{
    // The column widths are fixed pixel values, so they are worked out again on every resize.
    FitColumns();
}

CServingSizesDlg::~CServingSizesDlg() = default;

void CServingSizesDlg::Fill()
{
    m_list->clear();
    // Walks the food's serving sizes with the table's cursor. A record that fails to load is
    // skipped and the walk goes on. The default gets " (default)" added to its description, and
    // each row keeps its id in column 0's UserRole for Selected to read.
    for (RecordOid o = m_sizes->FirstOfFood(m_foodId); o; o = m_sizes->NextOfFood(m_foodId)) {
        if (!m_sizes->Load())
            continue;
        const ServingRecord& s = m_sizes->Buffer();
        auto* row = new QTreeWidgetItem({s.description + (s.id == m_default ? tr(" (default)") : QString()),
                                         FormatFixed(s.weight, 6, 1)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setData(0, Qt::UserRole, s.id);
        m_list->addTopLevelItem(row);
    }
    // Sorts alphabetically by description text, including any " (default)" suffix, after all rows
    // are added.
    m_list->sortItems(0, Qt::AscendingOrder);
}

quint32 CServingSizesDlg::Selected() const
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->isSelected())
            return m_list->topLevelItem(i)->data(0, Qt::UserRole).toUInt();
    return 0;
}

bool CServingSizesDlg::New()
{
    // Starts from an empty description and weight 0. The record is created only after OK, so
    // Cancel leaves the table unchanged.
    CServingSizePropertiesDlg dialog(QString(), 0, m_messages, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const quint32 added = m_sizes->NewRecord(m_foodId);
    // A zero id from NewRecord counts as failure, and nothing is written.
    if (added == 0)
        return false;
    m_sizes->Buffer().description = dialog.Description();
    m_sizes->Buffer().weight = dialog.Weight();
    if (!m_sizes->Save())
        return false;
    // A serving size added here becomes the default at once.
    m_default = added;
    return true;
}

bool CServingSizesDlg::Delete()
{
    const quint32 selected = Selected();
    // The record must be found and loaded first so its description can appear in the question.
    if (selected == 0 || !m_sizes->FindId(selected) || !m_sizes->Load())
        return false;
    if (!m_messages.AskBeforeDeleting(tr("Are you sure you want to delete serving size: '") +
                                          m_sizes->Buffer().description + QStringLiteral("' ?"),
                                      IMessageBox::Icon::None))
        return false;
    return m_sizes->DeleteCurrent();
}

bool CServingSizesDlg::Properties()
{
    const quint32 selected = Selected();
    if (selected == 0 || !m_sizes->FindId(selected) || !m_sizes->Load())
        return false;
    CServingSizePropertiesDlg dialog(m_sizes->Buffer().description, m_sizes->Buffer().weight, m_messages,
                                     this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Found again: the dialog's run may have seen other writes.
    if (!m_sizes->FindId(selected) || !m_sizes->Load())
        return false;
    // Only the description and weight of the reloaded record are replaced; its other fields stay
    // as stored.
    m_sizes->Buffer().description = dialog.Description();
    m_sizes->Buffer().weight = dialog.Weight();
    return m_sizes->Save();
}

bool CServingSizesDlg::SetDefault()
{
    const quint32 selected = Selected();
    if (selected == 0)
        return false;
    // Writes nothing to the table. The new default shows in the refilled list and reaches the
    // caller only through DefaultServing.
    m_default = selected;
    return true;
}
