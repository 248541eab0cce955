/*
 * Shows one diary day: summary lines of its figures, the weight and up to four body parameters,
 * and a list of its entries. Redraw rebuilds everything from CFoodDBDoc: it opens the day,
 * computes it, lists its sorted rows, fills the summary lines, then restores the column order and
 * fits the columns. Each change first runs SaveDay, which re-reads what another program stored,
 * then asks the document for the change and ends in AfterChange, which saves, tells the companion
 * and shows requirement warnings. BackToTheList wraps the commands so the rows are chosen again
 * once the list has been refilled.
 */
#include "CFoodDBView.h"

#include "controls/CColorEdit.h"
#include "controls/CStripedListCtrl.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/CFoodDBDoc.h"
#include "diary/RequirementChecks.h"
#include "diary/ui/CCopyEntriesDlg.h"
#include "diary/ui/CQuickAddDlg.h"
#include "diary/ui/CRecentFoodsDlg.h"
#include "diary/ui/CWarningsDlg.h"
#include "platform/CompanionLink.h"
#include "platform/DataExchange.h"
#include "platform/IMessageBox.h"
#include "profile/Measures.h"
#include "profile/NumberFormat.h"
#include "ui/CDatePicker.h"
#include "ui/CommandIcons.h"
#include "ui/CommandId.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

// A field of the form, placed in dialog units.
CColorEdit* DluField(QWidget* form, int id, int x, int y, int width, int height)
{
    return Form::Field(form, id, Form::DluX(x), Form::DluY(y), Form::DluX(width), Form::DluY(height));
}

// One id per summary line for its first and second field, and one per body parameter. The
// constructor reads DiaryScreen::kSummaryLines entries of each per-line array, so they need at
// least that many.
constexpr int kFirstIds[] = {1185, 1186, 1188, 1190, 1192};
constexpr int kSecondIds[] = {1141, 1187, 1189, 1191, 1193};
constexpr int kParamIds[] = {1010, 1009, 1008, 1011};
// Text rows of the summary lines for paintEvent, 21 pixels apart, the same step ListTop and the
// parameter labels use.
constexpr int kLineY[] = {8, 29, 50, 71, 92};
constexpr int kTextHeight = 13;

} // namespace

CFoodDBView::CFoodDBView(AppServices& services, QWidget* parent) : CFormView(services, kTemplate, parent)
{
    setFont(ProgramFont(kTextHeight));
    for (int i = 0; i < DiaryScreen::kSummaryLines; ++i) {
        // Summary lines are 13 dialog units apart.
        const int y = 2 + 13 * i;
        m_first[i] = DluField(this, kFirstIds[i], 20, y, 25, 12);
        m_second[i] = DluField(this, kSecondIds[i], 53, y, 22, 12);
        // The summary figures are for display only: locked and never focused.
        for (CColorEdit* e : {m_first[i], m_second[i]}) {
            e->SetLocked(true);
            e->setAlignment(Qt::AlignRight);
            e->setFocusPolicy(Qt::NoFocus);
            e->setFrame(false);
        }
    }
    m_weight = DluField(this, 1005, 115, 2, 25, 12);
    connect(m_weight, &CColorEdit::focusLost, this, [this] {
        // The weight is kept as soon as the field is left, and the companion hears of it.
        const bool changed = m_weight->text() != m_loadedWeight;
        // Text that is no number warns and takes the focus back, and nothing is saved.
        if (changed && !AcceptLeftField(m_weight))
            return;
        SaveDay();
        NotifyCompanion();
        if (changed)
            RecomputeShown();
    });
    for (int k = 0; k < 4; ++k) {
        m_params[k] = DluField(this, kParamIds[k], 115, 15 + 13 * k, 25, 12);
        connect(m_params[k], &CColorEdit::focusLost, this, [this, k] {
            // An unchanged parameter saves nothing, unlike the weight, which always saves and
            // notifies.
            if (m_params[k]->text() == m_loadedParams[k] || !AcceptLeftField(m_params[k]))
                return;
            SaveDay();
            RecomputeShown();
        });
    }
    for (CColorEdit* e : {m_weight, m_params[0], m_params[1], m_params[2], m_params[3]}) {
        e->setAlignment(Qt::AlignRight);
        e->setFrame(false);
    }

    // Each field is kept with its designed x, so PlaceSummary always shifts from the design and
    // shifts never add up.
    for (QWidget* w : {static_cast<QWidget*>(m_weight), static_cast<QWidget*>(m_params[0]),
                       static_cast<QWidget*>(m_params[1]), static_cast<QWidget*>(m_params[2]),
                       static_cast<QWidget*>(m_params[3])})
        m_summaryFields.emplace_back(w, w->x());
    for (int i = 0; i < DiaryScreen::kSummaryLines; ++i)
        for (QWidget* w : {static_cast<QWidget*>(m_first[i]), static_cast<QWidget*>(m_second[i])})
            m_summaryFields.emplace_back(w, w->x());

    // The first field's designed x, taken before any shift, against which PlaceSummary measures
    // the labels.
    m_firstFieldX = m_first[0]->x();

    m_list = new CStripedListCtrl(this);
    m_list->setProperty("id", 1004); // placed below the summary lines the profile shows
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setIconSize(QSize(16, 13));
    m_list->header()->setSectionsMovable(true);
    // setColumnWidth raises sectionResized too; m_fitting is set during fitting, so only a drag by
    // the user marks the columns as the user's.
    connect(m_list->header(), &QHeaderView::sectionResized, this, [this] {
        if (!m_fitting)
            m_columnsByUser = true;
    });
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The time and the name stay in view while the nutrients scroll, where there is room for both.
    m_list->SetFrozenColumns(2);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
    m_list->installEventFilter(this);
    // Press and hold (a right click) on the list: Copy to...
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(tr("Copy to..."), this, &CFoodDBView::CopyTo);
        QAction* quickAdd =
            menu.addAction(tr("&Quick add..."), this, [this] { OnCommand(CommandId::kQuickAdd); });
        quickAdd->setData(CommandId::kQuickAdd);
        // The menu item is greyed by the same rule as the command key.
        quickAdd->setEnabled(CommandEnabled(CommandId::kQuickAdd)); // not over a date not yet applied
        menu.exec(m_list->viewport()->mapToGlobal(at));
    });
    // Delete and Properties depend on the first selected row, so every change of selection
    // re-evaluates the commands.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CFormView::commandsChanged);
}

bool CFoodDBView::CommandEnabled(int id) const
{
    // New meal, New exercise and Quick add wait while the picker holds a date not yet applied.
    if (id == CommandId::kNew || id == CommandId::kNewExercise || id == CommandId::kQuickAdd)
        return !m_picker || !m_picker->HasUnappliedDate();
    if (id != CommandId::kDelete && id != CommandId::kProperties)
        return true;
    const QTreeWidgetItem* row = FirstSelectedRow();
    // With no selection the command stays enabled. A row whose id is 0 is no entry, so Delete and
    // Properties are greyed on it.
    return !row || row->data(0, Qt::UserRole).toUInt() != 0;
}

CFoodDBView::~CFoodDBView()
{
    // The fields lose the focus while they are destroyed; the day was saved before.
    disconnect(m_weight, nullptr, this, nullptr);
    if (m_picker)
        disconnect(m_picker, nullptr, this, nullptr);
}

int CFoodDBView::ListTop(const ProfileRecord& profile)
{
    int n = 1;
    for (int k = 2; k <= DiaryScreen::kSummaryLines; ++k)
        if (profile.summaryLines[k - 1] != 0 || !profile.paramNames[k - 2].isEmpty())
            n = k;
    return 26 + 21 * (n - 1);
}

void CFoodDBView::SetDatePicker(CDatePicker* picker)
{
    // The old picker is cut off first, so it cannot keep calling into this view.
    if (m_picker)
        disconnect(m_picker, nullptr, this, nullptr);
    m_picker = picker;
    if (m_picker) {
        // A date picked from the drop-down is applied at once.
        connect(m_picker, &CDatePicker::closeUp, this, [this] {
            DateChange();
            emit commandsChanged();
        });
        // A date half typed greys New meal and New exercise: the list still shows the old day.
        connect(m_picker, &QDateEdit::dateChanged, this, &CFormView::commandsChanged);
    }
}

void CFoodDBView::OnInitialUpdate()
{
    // A first placement only; PlaceList sets the real top and size once the profile is known.
    m_list->setGeometry(kListX, 110, kListWidth, 135);
    const QStringList headers = DiaryScreen::ColumnHeaders();
    m_list->setColumnCount(headers.size());
    m_list->SetHeaderLabels(headers);
    const int w = m_list->width() - 2 * m_list->frameWidth(); // the client width
    // Designed widths as shares of the client width. With 320 pixels: 80, 154, 76, 148, 68, and
    // every column from 5 on gets 68 too.
    const int widths[] = {w * 4 / 16, w * 4 / 8 - 6, w * 5 / 18 - 12, w * 4 / 8 - 12, w * 2 / 8 - 12};
    m_columnWidths.clear();
    for (int c = 0; c < DiaryScreen::kColumns; ++c) {
        m_columnWidths << (c < 5 ? widths[c] : w * 2 / 8 - 12);
        m_list->setColumnWidth(c, m_columnWidths[c]);
        // Columns 2 and 4 onward are right-aligned, as Redraw aligns their cells.
        const bool right = c == 2 || c >= 4;
        m_list->headerItem()->setTextAlignment(c,
                                               (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (m_picker)
        m_services.doc.ShowCurrentDate(*m_picker);
    // Until this is set, OnDocumentUpdate draws nothing and SaveDay stores nothing.
    m_initialised = true;
    Redraw();
}

void CFoodDBView::OnDocumentUpdate()
{
    if (m_initialised)
        Redraw();
}

void CFoodDBView::LoadDay()
{
    CFoodDBDoc& doc = m_services.doc;
    // The day must be open before Day() is read. The texts as shown are kept so SaveDay can tell
    // which fields were left alone.
    doc.OpenDay();
    m_weight->setText(FormatFixed(KgToDisplay(doc.Day().weight), 5, 1));
    m_loadedWeight = m_weight->text();
    for (int k = 0; k < 4; ++k) {
        // An unnamed parameter shows an empty field.
        m_params[k]->setText(doc.Profile().paramNames[k].isEmpty() ? QString()
                                                                   : FormatFixed(doc.Day().params[k], 5, 1));
        m_loadedParams[k] = m_params[k]->text();
    }
}

void CFoodDBView::Redraw()
{
    CFoodDBDoc& doc = m_services.doc;
    if (!doc.HasOpenProfile())
        return;
    const ProfileRecord& profile = doc.Profile();
    // The list is placed before it is filled, because its top depends on the lines the profile
    // uses.
    PlaceList();
    // Only the body parameters the profile names are shown.
    for (int k = 0; k < 4; ++k)
        m_params[k]->setVisible(!profile.paramNames[k].isEmpty());
    // The day's figures computed anew, then its entries listed in order.
    m_list->clear();
    LoadDay();
    // The figures are computed before Rows reads them, so the list and the summary show current
    // sums.
    doc.ComputeDay(doc.Day().id);
    std::vector<DiaryScreen::Row> rows = DiaryScreen::Rows(doc, doc.Day().id);
    DiaryScreen::SortRows(rows);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(rows.size()));
    for (const DiaryScreen::Row& row : rows) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < DiaryScreen::kColumns; ++c) {
            item->setText(c, row.cells[c]);
            if (c == 2 || c >= 4)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setIcon(0, CommandIcons::ForRow(static_cast<int>(row.icon)));
        // The entry id rides in column 0. Selection, commands and BackToTheList find entries by
        // it.
        item->setData(0, Qt::UserRole, row.entryId);
        items << item;
    }
    m_list->addTopLevelItems(items);
    // The summary lines the profile chose.
    m_lines = DiaryScreen::SummaryLines(doc);
    for (int i = 0; i < DiaryScreen::kSummaryLines; ++i) {
        m_first[i]->setText(m_lines[i].first);
        m_first[i]->setVisible(m_lines[i].showFirst);
        m_second[i]->setText(m_lines[i].second);
        m_second[i]->setVisible(m_lines[i].showSecond);
    }
    // The profile's saved order is applied on every redraw; a text that does not parse leaves the
    // current order.
    RestoreColumnOrder(profile.columnOrder);
    // The day's texts may want other widths.
    if (!m_columnWidths.isEmpty())
        FitColumns();
    PlaceSummary();
    update();
}

void CFoodDBView::PlaceSummary()
{
    // Shift is the room the longest whole label needs: start at 4, label width, a 6-pixel gap,
    // less the first field's x. A label 90 wide with the field at 60 gives 40. If the window is
    // only 30 wider than its least, the shift is 0 and the short labels stay.
    int shift = 0;
    const QWidget* frame = window();
    const int wider = frame->width() - frame->minimumWidth();
    if (wider > 0) {
        const QFontMetrics metrics(ProgramFont(kTextHeight));
        int whole = 0;
        for (const DiaryScreen::SummaryLine& line : m_lines)
            whole = std::max(whole, metrics.horizontalAdvance(line.wholeLabel));
        // The labels start at 4 and end a little before the first field; the whole labels only
        // where the window is wide enough for all that moves right.
        shift = std::max(0, 4 + whole + 6 - m_firstFieldX);
        if (shift > wider)
            shift = 0;
    }
    // Nothing moves or repaints when the shift is the same.
    if (shift == m_summaryShift)
        return;
    m_summaryShift = shift;
    for (const auto& [field, x] : m_summaryFields)
        field->move(x + shift, field->y());
    update();
}

void CFoodDBView::PlaceList()
{
    const CFoodDBDoc& doc = m_services.doc;
    if (!doc.HasOpenProfile() || m_columnWidths.isEmpty())
        return;
    // The list starts below the last line in use and takes what the window has above its least.
    const int top = ListTop(doc.Profile());
    const QWidget* frame = window();
    const int wider = std::max(0, frame->width() - frame->minimumWidth());
    const int taller = std::max(0, frame->height() - frame->minimumHeight());
    // The list grows by however much the window is wider or taller than its minimum.
    m_list->setGeometry(kListX, top, kListWidth + wider, kListBottom - top + taller);
    // Every column as designed; when they all fit, the name has the rest of the width. A column
    // the user widened keeps its width until the window's width changes.
    if (m_list->width() == m_placedWidth)
        return;
    m_placedWidth = m_list->width();
    m_columnsByUser = false;
    FitColumns();
}

void CFoodDBView::FitColumns()
{
    // Columns the user resized are left alone.
    if (m_columnsByUser)
        return;
    m_fitting = true;
    // At the designed width or less every column takes its designed width. A wider list passes the
    // widths to the list with column 1, the name column, taking the rest.
    if (m_list->width() <= kListWidth) {
        for (int c = 0; c < DiaryScreen::kColumns; ++c)
            m_list->setColumnWidth(c, m_columnWidths[c]);
    } else {
        m_list->FitColumns(m_columnWidths, 1);
    }
    m_fitting = false;
}

void CFoodDBView::resizeEvent(QResizeEvent* event)
{
    CFormView::resizeEvent(event);
    PlaceList();
    PlaceSummary();
}

QString CFoodDBView::SummaryFigure(int line) const
{
    return m_second[line]->text();
}

void CFoodDBView::RecomputeShown()
{
    // The required calories and the exercises' energy follow the weight; the save stored them.
    Redraw();
}

QString CFoodDBView::ColumnOrderText() const
{
    QString text;
    const QHeaderView* h = m_list->header();
    // Two digits per visual position, giving the logical column there. With the first two columns
    // swapped the text starts "0100" and runs on "020304".
    for (int visual = 0; visual < DiaryScreen::kColumns; ++visual)
        text += QStringLiteral("%1").arg(h->logicalIndex(visual), 2, 10, QLatin1Char('0'));
    return text;
}

void CFoodDBView::RestoreColumnOrder(const QString& order)
{
    // Only an order of exactly fifteen two-digit indexes, each column once, is used.
    if (order.size() != 2 * DiaryScreen::kColumns)
        return;
    // The whole order is checked before any column moves, so bad text leaves the header as it was.
    std::array<int, DiaryScreen::kColumns> logical{};
    std::array<bool, DiaryScreen::kColumns> seen{};
    for (int visual = 0; visual < DiaryScreen::kColumns; ++visual) {
        bool ok = false;
        const int index = order.mid(2 * visual, 2).toInt(&ok);
        if (!ok || index < 0 || index >= DiaryScreen::kColumns || seen[index])
            return;
        seen[index] = true;
        logical[visual] = index;
    }
    QHeaderView* h = m_list->header();
    // Placed left to right: moving a section to position visual shifts only the positions after
    // it, so the columns already placed stay put.
    for (int visual = 0; visual < DiaryScreen::kColumns; ++visual)
        h->moveSection(h->visualIndex(logical[visual]), visual);
}

namespace {

// A day value as typed: empty is 0 (none), anything else must be a number.
bool TypedDayValue(const QString& text, double* value, QString* message = nullptr)
{
    // Whitespace alone counts as empty.
    if (text.trimmed().isEmpty()) {
        *value = 0;
        return true;
    }
    QString refused;
    // When the caller wants no message, a local string takes it.
    return DataExchange::ToNumber(text, value, message ? message : &refused);
}

} // namespace

bool CFoodDBView::AcceptLeftField(CColorEdit* field)
{
    double value = 0;
    QString message;
    // On bad text the user is warned, and the field gets the focus back with its text selected for
    // retyping. The caller neither saves nor recomputes.
    if (TypedDayValue(field->text(), &value, &message))
        return true;
    m_services.messages.Tell(message, IMessageBox::Icon::Warning);
    field->setFocus();
    field->selectAll();
    return false;
}

void CFoodDBView::SaveDay()
{
    CFoodDBDoc& doc = m_services.doc;
    // Before the first layout the fields hold no loaded day, so nothing is stored.
    if (!doc.HasOpenProfile() || !m_initialised)
        return;
    // What another program stored meanwhile is read first, so this save keeps it.
    const bool changedElsewhere = doc.RefreshIfChangedElsewhere();
    // A field left as it was shown keeps the stored value: the text is rounded to one decimal
    // (and maybe in other units), so reading it back would change a weight nobody touched.
    // A text that is no number keeps the stored value too: it was told when the field was left.
    std::array<double, 4> params{};
    for (int k = 0; k < 4; ++k) {
        double typed = 0;
        if (doc.Profile().paramNames[k].isEmpty())
            params[k] = 0; // hidden and empty
        else if (m_params[k]->text() == m_loadedParams[k] || !TypedDayValue(m_params[k]->text(), &typed))
            params[k] = doc.Day().params[k];
        else
            params[k] = typed;
    }
    double typedWeight = 0;
    // A typed weight is in display units and is converted to kg; an untouched one keeps the stored
    // kg exactly.
    const double weight = m_weight->text() == m_loadedWeight || !TypedDayValue(m_weight->text(), &typedWeight)
                              ? doc.Day().weight
                              : DisplayToKg(typedWeight);
    doc.SaveDay(weight, params);
    // The column order is saved to the profile with every save of the day.
    doc.Profile().columnOrder = ColumnOrderText();
    doc.SaveProfile();
    if (changedElsewhere)
        Redraw(); // the entries the other program added are shown
}

void CFoodDBView::FinishView()
{
    SaveDay();
}

void CFoodDBView::DateChange()
{
    if (!m_picker)
        return;
    // The day being left is saved before the date changes; otherwise its typed values would land
    // on the new day.
    SaveDay();
    m_services.doc.SetCurrentDate(*m_picker);
    LoadDay();
    m_services.doc.UpdateAllViews();
}

void CFoodDBView::ShowWarnings()
{
    CFoodDBDoc& doc = m_services.doc;
    const quint32 mask = doc.Profile().warningsMask;
    // Warnings run only when the profile's mask switches them on. Then every set bit that Check
    // finds violated goes to one dialog.
    if (!(mask & Requirements::kEnabled))
        return;
    const quint32 violated = doc.CheckRequirements(mask, doc.DayTotals());
    if (violated == 0)
        return;
    CWarningsDlg dialog(violated, window());
    dialog.exec();
}

void CFoodDBView::NotifyCompanion()
{
    if (m_services.companion)
        m_services.companion->NotifyCompanion(m_services.doc.CurrentDate());
}

std::vector<quint32> CFoodDBView::SelectedEntries() const
{
    std::vector<quint32> ids;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* row = m_list->topLevelItem(i); row->isSelected())
            if (const quint32 id = row->data(0, Qt::UserRole).toUInt())
                ids.push_back(id); // the companion's row is no entry
    return ids;
}

void CFoodDBView::CopyTo()
{
    BackToTheList([this] {
        CFoodDBDoc& doc = m_services.doc;
        if (!doc.HasOpenProfile())
            return;
        // Today when another day is in view, else tomorrow.
        const FileTime today = doc.TheClock().Today();
        // Viewing today offers tomorrow; viewing any other day offers today. An empty id list
        // copies the whole day.
        AskAndCopy(doc.CurrentDate(), SelectedEntries(),
                   doc.CurrentDate() == today.Date() ? today.AddDays(1) : today);
    });
}

void CFoodDBView::AskAndCopy(FileTime from, const std::vector<quint32>& ids, FileTime initial)
{
    CFoodDBDoc& doc = m_services.doc;
    const QString what = ids.empty()       ? tr("the whole day")
                         : ids.size() == 1 ? tr("the entry chosen")
                                           : tr("the %1 entries chosen").arg(ids.size());
    // The time offered is now's, for the same meal again later on.
    const LocalDateTime now = doc.TheClock().Now();
    // The dialog shows dates day first when the profile says so.
    CCopyEntriesDlg dialog(what, initial, from, QTime(now.hour, now.minute),
                           doc.Profile().Has(CProfileTable::kDayMonthYear), window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    CopyInto(from, ids, dialog.Chosen(), dialog.ChosenTime());
}

void CFoodDBView::QuickAddMeal()
{
    CFoodDBDoc& doc = m_services.doc;
    if (!doc.HasOpenProfile())
        return;
    const LocalDateTime now = doc.TheClock().Now();
    CQuickAddDlg dialog(now.hour, now.minute, m_services.messages, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The typed day values are saved before the meal is logged at the day in view and the dialog's
    // time.
    SaveDay();
    QString error;
    const FileTime at = doc.WithTimeOfDay(doc.CurrentDate(), dialog.Hour(), dialog.Minute());
    const bool logged = QuickAdd(doc).Log(dialog.Figures(), at, &error) != 0;
    // Views redraw even on failure. The companion and the warnings hear only of a logged meal.
    doc.UpdateAllViews();
    if (!logged) {
        m_services.messages.Tell(error, IMessageBox::Icon::Warning);
        return;
    }
    AfterChange(true);
}

void CFoodDBView::CopyInto(FileTime from, const std::vector<quint32>& ids, FileTime to,
                           std::optional<QTime> time)
{
    CFoodDBDoc& doc = m_services.doc;
    SaveDay();
    const FileTime viewed = doc.CurrentDate();
    QString error;
    // CopyEntries returns the ids it made; none means nothing was copied and error holds why.
    const bool copied = !doc.CopyEntries(from, ids, to, time, &error).empty();
    // The companion is told only when the copies land on today.
    if (copied && m_services.companion && to.Date() == doc.TheClock().Today().Date())
        m_services.companion->NotifyCompanion(to);
    // The day in view is set and opened again, so the view stays on it whichever day the copies
    // went to.
    doc.SetCurrentDate(viewed);
    doc.OpenDay();
    doc.UpdateAllViews();
    if (!copied)
        m_services.messages.Tell(error, IMessageBox::Icon::Warning);
    else if (to.Date() == viewed.Date())
        ShowWarnings();
}

void CFoodDBView::AfterChange(bool notify)
{
    // With notify, the day is saved and the companion told before the warnings.
    if (notify) {
        SaveDay();
        NotifyCompanion();
    }
    ShowWarnings();
}

// Keeps the user's place across a change that refills the list. It records the ids shown, the ids
// selected, and the current row's entry and position, then runs the change. New ids become
// selected and the first is made current. Otherwise the old current entry is current again, or the
// same row position, clamped: if row 5 of 6 goes, row 4 of 5 is current. Rows selected before are
// selected again.
void CFoodDBView::BackToTheList(const std::function<void()>& change)
{
    const auto entry = [](const QTreeWidgetItem* row) { return row->data(0, Qt::UserRole).toUInt(); };
    QSet<quint32> shown;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        shown.insert(entry(m_list->topLevelItem(i)));
    const std::vector<quint32> chosen = SelectedEntries();
    QTreeWidgetItem* before = m_list->currentItem();
    const quint32 current = before ? entry(before) : 0;
    const int currentRow = before ? m_list->indexOfTopLevelItem(before) : -1;
    change();
    // The list was filled anew: the rows are found again by their entries.
    QList<QTreeWidgetItem*> added;
    QList<QTreeWidgetItem*> kept;
    QTreeWidgetItem* target = nullptr;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        const quint32 id = entry(row);
        if (!shown.contains(id))
            added << row;
        else if (std::find(chosen.begin(), chosen.end(), id) != chosen.end())
            kept << row;
        if (id == current && before)
            target = row;
    }
    // A new row takes the place of the old current one.
    if (!added.isEmpty())
        target = added.first();
    else if (!target && currentRow >= 0 && m_list->topLevelItemCount() > 0)
        target = m_list->topLevelItem(qMin(currentRow, m_list->topLevelItemCount() - 1));
    if (target)
        m_list->setCurrentItem(target);
    for (QTreeWidgetItem* row : added.isEmpty() ? kept : added)
        row->setSelected(true);
    m_list->setFocus();
}

QTreeWidgetItem* CFoodDBView::FirstSelectedRow() const
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->isSelected())
            return m_list->topLevelItem(i);
    return nullptr;
}

void CFoodDBView::EditSelected()
{
    QTreeWidgetItem* row = FirstSelectedRow();
    if (!row)
        return;
    const quint32 entryId = row->data(0, Qt::UserRole).toUInt();
    // The name is read before the save, which may redraw the list and delete this row.
    const QString name = row->text(1);
    SaveDay();
    m_services.doc.EditEntry(entryId, name);
    AfterChange(true);
}

void CFoodDBView::DeleteSelected()
{
    QTreeWidgetItem* row = FirstSelectedRow();
    if (!row)
        return;
    const quint32 entryId = row->data(0, Qt::UserRole).toUInt();
    // The question names the entry by its name column.
    if (!m_services.messages.AskBeforeDeleting(tr("Are you sure you want to delete ") + row->text(1),
                                               IMessageBox::Icon::Warning))
        return;
    SaveDay();
    m_services.doc.DeleteEntry(entryId);
    AfterChange(true);
}

QList<int> CFoodDBView::CommandButtons() const
{
    // With the companion's exercises, the companion is launched in place of a new exercise.
    const CFoodDBDoc& doc = m_services.doc;
    // With the companion's exercises the second button launches the companion in place of New
    // exercise.
    const bool companion = doc.HasOpenProfile() && doc.Profile().Has(CProfileTable::kCompanionExercises);
    return {CommandId::kNew, companion ? CommandId::kLaunchCompanion : CommandId::kNewExercise,
            CommandId::kDelete, CommandId::kProperties};
}

bool CFoodDBView::OnCommand(int id)
{
    CFoodDBDoc& doc = m_services.doc;
    switch (id) {
    case CommandId::kNew: // New meal
        BackToTheList([&] {
            SaveDay();
            doc.AddMeal();
            AfterChange(true);
        });
        return true;
    case CommandId::kNewExercise: // New exercise: no second save
        BackToTheList([&] {
            SaveDay();
            doc.AddExercise();
            // The day is not saved again and the companion is not told, unlike after a new meal.
            ShowWarnings();
        });
        return true;
    case CommandId::kQuickAdd: // its key and the list's menu: no button has room
        // The key and the menu arrive here directly, so the enabled state is checked here.
        if (CommandEnabled(id))
            BackToTheList([this] { QuickAddMeal(); });
        return true;
    case CommandId::kProperties:
        BackToTheList([this] { EditSelected(); });
        return true;
    case CommandId::kLaunchCompanion: // Launch Ravelin
        // Only when there is a companion link.
        if (m_services.companion)
            m_services.companion->LaunchCompanion();
        return true;
    case CommandId::kDelete:
        BackToTheList([this] { DeleteSelected(); });
        return true;
    case CommandId::kPreviousDay:
    case CommandId::kNextDay:
    case CommandId::kToday:
        if (!m_picker)
            return true;
        if (id == CommandId::kToday)
            m_picker->SetDate(doc.TheClock().Today());
        else
            m_picker->SetDate(m_picker->Date().AddDays(id == CommandId::kPreviousDay ? -1 : 1));
        DateChange();
        return true;
    default:
        // False leaves the command to other handlers.
        return false;
    }
}

void CFoodDBView::OnDropDown(int commandId)
{
    // Only New has a drop-down, and it is closed while New is greyed.
    if (commandId != CommandId::kNew || !CommandEnabled(commandId))
        return;
    // New meal from a recently used food, ending as New meal does.
    BackToTheList([this] {
        CFoodDBDoc& doc = m_services.doc;
        CRecentFoodsDlg dialog(doc.Diary().Store(), window());
        if (dialog.exec() != QDialog::Accepted)
            return;
        SaveDay();
        doc.AddMealFromRecent(dialog.ChosenFood());
        AfterChange(true);
    });
}

void CFoodDBView::paintEvent(QPaintEvent* event)
{
    CFormView::paintEvent(event);
    QPainter p(this);
    p.setFont(ProgramFont(kTextHeight));
    p.setPen(Qt::black);
    // Right of the labels, everything stands where the fields were moved.
    const int d = m_summaryShift;
    const auto text = [&](int x, int y, const QString& s) {
        // Each text gets a box 200 pixels wide plus the shift, starting 3 pixels above its row.
        p.drawText(QRect(x, y - 3, 200 + d, kTextHeight + 4), Qt::AlignLeft | Qt::AlignVCenter, s);
    };
    for (int i = 0; i < DiaryScreen::kSummaryLines; ++i) {
        // Whole labels only when the fields moved to make room for them.
        text(4, kLineY[i],
             d > 0 && !m_lines[i].wholeLabel.isEmpty() ? m_lines[i].wholeLabel : m_lines[i].label);
        if (m_lines[i].showFirst)
            text(68 + d, kLineY[i], m_lines[i].firstUnit);
        if (m_lines[i].showSecond)
            text(113 + d, kLineY[i], m_lines[i].secondUnit);
    }
    if (!m_services.doc.HasOpenProfile())
        return;
    // The weight and parameter labels sit at 128 and their units at 210, on the rows of the
    // summary lines.
    text(128 + d, 8, tr("Weight:"));
    text(210 + d, 8, IsMetric() ? QStringLiteral("kg") : QStringLiteral("lbs"));
    const ProfileRecord& profile = m_services.doc.Profile();
    for (int k = 1; k <= 4; ++k) {
        if (profile.paramNames[k - 1].isEmpty())
            continue;
        text(128 + d, 8 + 21 * k, profile.paramNames[k - 1] + QLatin1Char(':'));
        text(210 + d, 8 + 21 * k, profile.paramUnits[k - 1]);
    }
}

bool CFoodDBView::eventFilter(QObject* watched, QEvent* event)
{
    // In the list, Enter opens the selected entry's properties and Delete deletes it.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Ctrl+C takes the chosen entries (or the day), Ctrl+V copies them to the day in view.
        if (static_cast<QKeyEvent*>(event)->modifiers() == Qt::ControlModifier &&
            (key == Qt::Key_C || key == Qt::Key_V)) {
            // Ctrl+C only records the day and the chosen ids; an empty list stands for the whole
            // day. Nothing is copied until Ctrl+V.
            if (key == Qt::Key_C)
                m_copied = {m_services.doc.CurrentDate(), SelectedEntries(), true};
            else if (m_copied.any)
                BackToTheList([this] {
                    const FileTime to = m_services.doc.CurrentDate();
                    // Onto the day they are on the copies need another time: the user confirms one.
                    if (to.Date() == m_copied.date.Date())
                        AskAndCopy(m_copied.date, m_copied.ids, to);
                    else
                        CopyInto(m_copied.date, m_copied.ids, to, std::nullopt);
                });
            // Both keys are used up here, even when Ctrl+V has nothing to paste.
            return true;
        }
        const int command = key == Qt::Key_Delete                           ? CommandId::kDelete
                            : key == Qt::Key_Return || key == Qt::Key_Enter ? CommandId::kProperties
                                                                            : 0;
        if (command) {
            // A greyed command still takes the key, so the list does not act on it.
            if (CommandEnabled(command))
                OnCommand(command);
            return true;
        }
    }
    return CFormView::eventFilter(watched, event);
}

void CFoodDBView::keyPressEvent(QKeyEvent* event)
{
    // Return never reaches a default button of the form.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted so the event stops here.
        event->accept();
        return;
    }
    CFormView::keyPressEvent(event);
}
