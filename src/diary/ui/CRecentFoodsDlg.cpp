/*
 * Lists the recently used foods from CLruFoodsTable, each with its serving amount, and returns the
 * one picked. The table is walked in its last-use order, and each row is inserted at the top, so
 * the walk order comes out reversed. Each row carries its food id as item data. accept stores the
 * chosen id, or rejects when nothing is chosen. The two columns are refitted to a 12:8 split
 * whenever the dialog is resized.
 */
#include "CRecentFoodsDlg.h"

#include "controls/Form.h"
#include "diary/DiaryScreen.h"
#include "storage/CLruFoodsTable.h"
#include "ui/CommandIcons.h"

#include <QHeaderView>
#include <QTreeWidget>

CRecentFoodsDlg::CRecentFoodsDlg(RecordStore& store, QWidget* parent)
    : CFullScreenDialog(tr("Last Recently Used Foods"), tr("Recent Meals"), QString(), kTemplate, parent)
{
    m_list = Form::Add<QTreeWidget>(this, 1021, 0, 24, kWidth, 245);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setIconSize(QSize(16, 13));
    m_list->setHeaderLabels({tr("Food"), tr("Serving Size")});
    FitColumns();
    // Oldest first, each put on top: the latest use leads the list.
    CLruFoodsTable recent(store);
    recent.Reopen(CLruFoodsTable::kLastUseProp);
    const QIcon meal = CommandIcons::ForRow(static_cast<int>(DiaryScreen::RowIcon::Meal));
    for (RecordOid o = recent.First(); o; o = recent.Next()) {
        // A record that fails to load gets no row and does not stop the walk.
        if (!recent.Load())
            continue;
        const RecentFoodRecord& r = recent.Buffer();
        auto* row =
            new QTreeWidgetItem({r.name, DiaryScreen::AmountText(r.servings, r.weight, r.servingName)});
        row->setIcon(0, meal);
        row->setData(0, Qt::UserRole, r.foodId);
        m_list->insertTopLevelItem(0, row);
    }
    AddButtons();
    ChooseFrom(m_list);
    MakeResizable(0.4, 0.75);
    // The list grows with the dialog, and Resized then refits the columns to the new width.
    AnchorWidget(m_list, kGrowRight | kGrowDown);
}

void CRecentFoodsDlg::FitColumns()
{
    const int w = m_list->contentsRect().width(); // the client width, before any layout
    // With a width of 401, the first column gets 401 * 12 / 20 = 240 and the second gets the
    // remaining 161, so any rounding loss goes to the second column.
    m_list->setColumnWidth(0, w * 12 / 20);
    m_list->setColumnWidth(1, w - w * 12 / 20);
}

void CRecentFoodsDlg::Resized()
{
    FitColumns();
}

void CRecentFoodsDlg::accept()
{
    if (!Chosen(m_list, &m_foodId)) {
        // OK with no row chosen ends the dialog as a rejection instead of keeping it open.
        reject(); // nothing chosen: nothing is made
        return;
    }
    CFullScreenDialog::accept();
}
