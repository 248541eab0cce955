/*
 * Builds the exercise picker: an editable box of time-spent choices and a one-column list of every
 * activity in the fixed table, sorted by name. Each row carries its table index, so accept can
 * report the activity whatever order the rows are in. accept also reads the minutes from the box's
 * text.
 */
#include "CExerciseDatabaseDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "diary/ActivityTable.h"
#include "platform/DataExchange.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>

CExerciseDatabaseDlg::CExerciseDatabaseDlg(QWidget* parent)
    : CFullScreenDialog(tr("Exercise database"), tr("Exercise database"),
                        QStringLiteral("#exercise_database"), kTemplate, parent)
{
    Form::Caption(this, tr("Time spent:"), 6, 30, 72);
    m_time = Form::Add<QComboBox>(this, 1140, 80, 28, 60, 22);
    m_time->setEditable(true);
    m_time->addItems(TimeSpentChoices());
    // The first choice is the one shown.
    m_time->setCurrentIndex(0);
    Form::Caption(this, tr("Minutes"), 146, 30, 70);

    m_activities = Form::Add<QTreeWidget>(this, 1034, 0, 55, kWidth, 214);
    m_activities->setRootIsDecorated(false);
    m_activities->setSelectionMode(QAbstractItemView::SingleSelection);
    m_activities->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_activities->setHeaderLabels({tr("Exersise")});
    FitColumns();
    for (quint32 i = 0; i < static_cast<quint32>(kActivityCount); ++i) {
        auto* row = new QTreeWidgetItem(m_activities, {ActivityName(i)});
        // The table index is kept in the row, since sorting by name moves the rows away from table
        // order.
        row->setData(0, Qt::UserRole, i);
    }
    m_activities->sortItems(0, Qt::AscendingOrder);
    AddButtons();
    ChooseFrom(m_activities);
    MakeResizable(0.4, 0.75);
    AnchorWidget(m_activities, kGrowRight | kGrowDown);
}

void CExerciseDatabaseDlg::FitColumns()
{
    // The single column takes the list's contents width less 24 pixels.
    m_activities->setColumnWidth(0, m_activities->contentsRect().width() - 24);
}

void CExerciseDatabaseDlg::Resized()
{
    // A resized window fits the column again.
    FitColumns();
}

void CExerciseDatabaseDlg::accept()
{
    // Chosen fills m_activity from the selected row. With no row chosen the dialog is rejected and
    // Activity keeps its last value.
    if (!Chosen(m_activities, &m_activity)) {
        reject(); // no activity: nothing is made
        return;
    }
    // The minutes come from the box's current text, typed or picked, read by LeadingCount.
    m_minutes = DataExchange::LeadingCount(m_time->currentText());
    CFullScreenDialog::accept();
}
