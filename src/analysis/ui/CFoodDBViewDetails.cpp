/*
 * Shows a report in a list for the period picked in the two date pickers: either one of
 * ReportCalculator's own report types or, further down the selector, the sources of one nutrient.
 * Any change of a date or of the selector asks the document to update all views. That update comes
 * back through OnDocumentUpdate to Redraw, which rebuilds the list's columns and rows from
 * scratch. m_initialised stays false until OnInitialUpdate has set the first period, so the
 * signals fired while the pickers are filled cause no updates. The command buttons set common
 * periods, move the document's day, or export the report as CSV or PDF.
 */
#include "CFoodDBViewDetails.h"

#include "analysis/NutrientSources.h"
#include "analysis/PrintableReport.h"
#include "analysis/ReportExport.h"
#include "analysis/ui/PeriodPickers.h"
#include "controls/CStripedListCtrl.h"
#include "controls/FileDialogs.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/CFoodDBDoc.h"
#include "platform/AppEnvironment.h"
#include "platform/IMessageBox.h"
#include "platform/ui/PdfPages.h"
#include "profile/DateRules.h"
#include "ui/CDatePicker.h"
#include "ui/CommandId.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>

#include <algorithm>

namespace {

// Height of the report selector under the list.
constexpr int kSelectorHeight = 22;
// The form's width at the screen's own size; the list is never narrower than this.
constexpr int kWidth = 240;

} // namespace

CFoodDBViewDetails::CFoodDBViewDetails(AppServices& services, QWidget* parent)
    : CFormView(services, kTemplate, parent)
{
    setFont(ProgramFont(13));
    PeriodPickers::Create(this, &m_from, &m_to);
    m_list = Form::Add<CStripedListCtrl>(this, 1034, 0, 23, kWidth, 228);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionsMovable(true);
    m_type = new QComboBox(this);
    m_type->setProperty("id", 1212);
    m_type->setFont(ProgramFont(13));
    // The selector lists the report types first, then one item per report nutrient; Redraw splits
    // an index in the same order.
    m_type->addItems(ReportCalculator::TypeNames());
    for (Nutrient n : NutrientSources::ReportNutrients())
        m_type->addItem(NutrientSources::ReportName(n));
    connect(m_from, &QDateEdit::dateChanged, this, [this] {
        if (m_initialised)
            m_services.doc.UpdateAllViews();
    });
    connect(m_to, &QDateEdit::dateChanged, this, [this] {
        if (m_initialised)
            m_services.doc.UpdateAllViews();
    });
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] {
        if (m_initialised)
            m_services.doc.UpdateAllViews();
    });
}

void CFoodDBViewDetails::resizeEvent(QResizeEvent* event)
{
    CFormView::resizeEvent(event);
    // The list fills the form between the pickers and the selector under it.
    m_list->setGeometry(0, 23, std::max(kWidth, width()), height() - 23 - kSelectorHeight);
    m_type->setGeometry(0, height() - kSelectorHeight, kWidth, kSelectorHeight);
    // Only a change of width redraws, since the column widths depend on it; m_placedWidth is the
    // width Redraw last fitted the columns to.
    if (m_initialised && m_list->width() != m_placedWidth)
        Redraw();
}

void CFoodDBViewDetails::SetDatePicker(CDatePicker* picker)
{
    // Drops every connection from the previous picker to this view, so that picker no longer moves
    // the day.
    if (m_picker)
        disconnect(m_picker, nullptr, this, nullptr);
    m_picker = picker;
    if (!m_picker)
        return;
    // The current-day picker moves the document's day, as in the diary; the period stays.
    connect(m_picker, &CDatePicker::closeUp, this, [this] {
        CFoodDBDoc& doc = m_services.doc;
        // The open day is saved before the date changes and the new day is opened after, so edits
        // stay with the day they were made on.
        doc.SaveDay();
        doc.SetCurrentDate(*m_picker);
        doc.OpenDay();
        doc.UpdateAllViews();
    });
}

void CFoodDBViewDetails::SetPeriod(FileTime from, FileTime to)
{
    const bool was = m_initialised;
    m_initialised = false; // one update for both dates
    m_from->setDate(from.ToQDate());
    m_to->setDate(to.ToQDate());
    // Restoring the old value keeps a call made before OnInitialUpdate from starting updates.
    m_initialised = was;
    if (m_initialised)
        m_services.doc.UpdateAllViews();
}

ReportCalculator::Period CFoodDBViewDetails::Period() const
{
    // Built from the pickers as they stand; unlike Redraw, this writes nothing back to the
    // to-picker.
    return ReportCalculator::MakePeriod(FileTime::FromQDate(m_from->date()),
                                        FileTime::FromQDate(m_to->date()), m_services.doc.TheClock().Today());
}

void CFoodDBViewDetails::OnInitialUpdate()
{
    const FileTime day = m_services.doc.CurrentDate();
    // Both dates start at the document's current day, set while m_initialised is still false so
    // that no update runs.
    m_from->setDate(day.ToQDate());
    m_to->setDate(day.ToQDate());
    m_type->setCurrentIndex(0);
    if (m_picker)
        m_services.doc.ShowCurrentDate(*m_picker);
    m_initialised = true;
    Redraw();
}

void CFoodDBViewDetails::OnDocumentUpdate()
{
    if (m_initialised)
        Redraw();
}

void CFoodDBViewDetails::Redraw()
{
    if (!m_services.doc.HasOpenProfile())
        return;
    const ReportCalculator::Period period =
        PeriodPickers::Period(m_from, m_to, m_services.doc.TheClock().Today());
    // currentIndex is -1 while the selector is empty; the first report type is taken then.
    const int index = qMax(0, m_type->currentIndex());
    const int ownTypes = static_cast<int>(ReportCalculator::TypeNames().size());
    QStringList headers;
    std::vector<int> widths;
    std::vector<QStringList> rows;
    // The columns as designed for the screen's own width; a wider list spreads them.
    const int w = kWidth - 2 * m_list->frameWidth();
    // Indices below ownTypes are report types and the rest pick a nutrient: with, say, three
    // report types, index 4 picks ReportNutrients()[1].
    if (index < ownTypes) {
        const auto type = static_cast<ReportCalculator::Type>(index);
        headers = ReportCalculator::Columns(type);
        widths = ReportCalculator::ColumnWidths(type, w);
        // Each row is its label followed by its cells, one string per column.
        for (const ReportCalculator::Row& row : ReportCalculator(m_services.doc).Rows(period, type))
            rows.push_back(QStringList{row.text} + row.cells);
    } else {
        const Nutrient n = NutrientSources::ReportNutrients().at(static_cast<size_t>(index - ownTypes));
        headers = NutrientSources::Columns(n);
        widths = NutrientSources::ColumnWidths(w);
        const NutrientSources::Result sources =
            NutrientSources(m_services.doc.Diary().Store(), m_services.doc.TheClock())
                .Compute(m_services.doc.Profile().id, period.from, period.days, n);
        for (const NutrientSources::Source& source : sources.rows)
            rows.push_back(NutrientSources::Cells(source));
    }
    // The list is rebuilt whole: columns, header alignment and rows, with labels aligned left and
    // figures right.
    m_list->clear();
    m_list->setColumnCount(headers.size());
    m_list->SetHeaderLabels(headers);
    for (int c = 0; c < headers.size(); ++c) {
        m_list->setColumnWidth(c, widths[static_cast<size_t>(c)]);
        m_list->headerItem()->setTextAlignment(c,
                                               (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    QList<QTreeWidgetItem*> items;
    for (const QStringList& cells : rows) {
        auto* item = new QTreeWidgetItem(cells);
        for (int c = 1; c < headers.size(); ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    m_list->addTopLevelItems(items);
    if (index < ownTypes) {
        // The list scrolls sideways anyway: the first column is never narrower than its texts.
        m_list->resizeColumnToContents(0);
        // Fitting to the contents may shrink the column, so the designed width stays the least;
        // widths[0] takes the result so that FitColumns spreads from it.
        m_list->setColumnWidth(0, qMax(widths[0], m_list->columnWidth(0)));
        widths[0] = m_list->columnWidth(0);
    } else {
        // Food names are long: they end in an ellipsis, whole in the tooltip, so the figures stay in view.
        for (QTreeWidgetItem* item : items)
            item->setToolTip(0, item->text(0));
    }
    // Recorded so that resizeEvent redraws only when the list's width changes.
    m_placedWidth = m_list->width();
    // Only a list wider than the designed width spreads its columns; at kWidth the designed widths
    // stand.
    if (m_list->width() > kWidth)
        m_list->FitColumns(QList<int>(widths.begin(), widths.end()), 0);
}

QList<int> CFoodDBViewDetails::CommandButtons() const
{
    return {CommandId::kToday, CommandId::kLastWeek, CommandId::kLastMonth, CommandId::kExportReport};
}

bool CFoodDBViewDetails::OnCommand(int id)
{
    const FileTime today = m_services.doc.TheClock().Today();
    switch (id) {
    case CommandId::kToday:
        // Setting both dates through SetPeriod gives one update, not two.
        SetPeriod(today, today);
        return true;
    case CommandId::kLastWeek:
        // Seven days ending yesterday: with today the 15th, the period runs from the 8th to the
        // 14th.
        SetPeriod(AddDays(today, -7), AddDays(today, -1));
        return true;
    case CommandId::kLastMonth:
        // Thirty days ending yesterday.
        SetPeriod(AddDays(today, -30), AddDays(today, -1));
        return true;
    case CommandId::kExportReport:
        ExportReport();
        return true;
    case kSaveAsPdf:
        SaveAsPdf();
        return true;
    case CommandId::kPreviousDay:
    case CommandId::kNextDay:
        if (m_picker) {
            // Emitting closeUp runs the same save, move and open as a pick in the calendar.
            m_picker->SetDate(m_picker->Date().AddDays(id == CommandId::kPreviousDay ? -1 : 1));
            emit m_picker->closeUp();
        }
        // The command counts as handled even with no picker attached.
        return true;
    default:
        return false;
    }
}

void CFoodDBViewDetails::SaveAsPdf()
{
    CFoodDBDoc& doc = m_services.doc;
    // Without a profile there is no report to save, so no dialog is shown.
    if (!doc.HasOpenProfile())
        return;
    const ReportCalculator::Period period = Period();
    const QString folder = m_services.env.Folders().DocumentsDir();
    const QString path = FileDialogs::AskSave(
        window(), tr("Save as PDF"), QDir(folder).filePath(PrintableReport::DefaultFileName(doc, period)),
        tr("PDF documents (*.pdf)"), QStringLiteral("pdf"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    QString error;
    // PdfPages::Write calls back to draw the report onto its pages; a false return leaves the
    // reason in error, which is shown together with the path in native form.
    if (!PdfPages::Write(
            path, PrintableReport::DefaultFileName(doc, period).chopped(4),
            [&](IPages& pages) { PrintableReport(doc).Draw(period, pages); }, &error))
        m_services.messages.Tell(
            tr("The report could not be saved as %1: %2").arg(QDir::toNativeSeparators(path), error),
            IMessageBox::Icon::Stop);
}

void CFoodDBViewDetails::ExportReport()
{
    const ReportCalculator::Period period = Period();
    const QString path =
        FileDialogs::AskSave(window(), tr("Export report"), m_services.env.Folders().DocumentsDir(),
                             tr("*.csv"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // Only the period's first and last days go to the export, with the message box for telling
    // problems.
    ReportExport::ExportReport(m_services.doc, period.from, period.to, path, &m_services.messages);
}
