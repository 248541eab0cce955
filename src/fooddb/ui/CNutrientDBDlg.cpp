#include "CNutrientDBDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "diary/CFoodDBDoc.h"
#include "fooddb/FoodSearch.h"
#include "fooddb/NutrientImport.h"
#include "fooddb/ui/CFoodLabelDlg.h"
#include "fooddb/ui/CFoodPropertiesDlg.h"
#include "fooddb/ui/CFoodTreeCtrl.h"
#include "fooddb/ui/CSearchDlg.h"
#include "fooddb/ui/FoodFiguresDelegate.h"
#include "fooddb/ui/FoodIcons.h"
#include "platform/IWaitCursor.h"
#include "platform/WaitCursorScope.h"
#include "profile/NumberFormat.h"
#include "ui/CommandId.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The list sits below the tree, which runs from 25 for 100 pixels, and the command bar starts one
// pixel under the list, at 270.
constexpr int kListTop = 128;
constexpr int kListHeight = 141;
constexpr int kBarTop = kListTop + kListHeight + 1;
// The food list's columns: the name, then the energy and the name of the default serving, shown
// when the list is wider than the screen's, and on the screen's list beside the type-ahead's matches.
constexpr int kNameColumn = 0;
constexpr int kEnergyColumn = 1;
constexpr int kServingColumn = 2;
// The name column of the screen's list, scrolled across.
constexpr int kScreenNameWidth = 640;
// The least a name keeps beside the energy and the serving.
constexpr int kLeastNameWidth = 140;
// The share of the screen's list a match's name keeps beside its energy and serving, in percent.
constexpr int kMatchNameShare = 60;

} // namespace

CNutrientDBDlg::CNutrientDBDlg(CFoodDBDoc& doc, const DataFolders& folders, IMessageBox& messages,
                               IWaitCursor& waitCursor, const RunParameters& run, QWidget* parent)
    : CFullScreenDialog(tr("Nutrient database"), tr("Nutrient database"),
                        run.componentMode ? QStringLiteral("#nutrition_database")
                                          : QStringLiteral("#edit_nutrition_database"),
                        kTemplate, parent),
      m_doc(doc), m_folders(folders), m_messages(messages), m_waitCursor(waitCursor), m_run(run),
      m_filter(run.filter), m_editor(doc.Diary().Store(), &messages, &waitCursor),
      m_foodList(doc.Diary().Store())
{
    RecordStore& store = doc.Diary().Store();
    TitleLine()->setGeometry(6, 4, 150, 16);
    // The type-ahead's field takes the title's place while it is open.
    m_find = Form::Edit(this, 1090, 4, 2, kWidth - 64, 20);
    m_find->setPlaceholderText(tr("Find a food"));
    m_find->hide();
    // The field is filtered so that Escape, arrow keys and Enter typed in it reach eventFilter.
    m_find->installEventFilter(this);
    // textEdited fires for typing but not for setText, which is why OpenFind calls ShowMatches
    // itself.
    connect(m_find, &QLineEdit::textEdited, this, [this] { ShowMatches(); });
    // Beside the title; PlaceSearchButtons moves Search aside while Next is shown.
    m_searchButton = Form::Button(this, 1011, tr("Search"), kWidth - 56, 1, 52, 21);
    // With autoDefault off, Enter does not press Search or Next.
    m_searchButton->setAutoDefault(false);
    m_nextButton = Form::Button(this, 1013, tr("Next"), kWidth - 46, 1, 44, 21);
    m_nextButton->setAutoDefault(false);
    connect(m_searchButton, &QPushButton::clicked, this, &CNutrientDBDlg::Search);
    connect(m_nextButton, &QPushButton::clicked, this, &CNutrientDBDlg::SearchStep);

    m_tree = new CFoodTreeCtrl(store, this);
    Form::Place(m_tree, 1020, 0, 25, kWidth, 100);
    // Columns start as the name only, 640 wide and scrolled across; PlaceColumns shows and sizes
    // the others later.
    m_list = Form::Add<QTreeWidget>(this, 1021, 0, kListTop, kWidth, kListHeight);
    m_list->setHeaderHidden(true);
    m_list->setHeaderLabels({tr("Food describtion"), tr("Energy"), tr("Serving")});
    m_list->setColumnWidth(kNameColumn, kScreenNameWidth);
    m_list->setColumnHidden(kEnergyColumn, true);
    m_list->setColumnHidden(kServingColumn, true);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setIconSize(QSize(16, 16));
    // One delegate draws both the energy and the serving column and is given the serving column's
    // index.
    m_figures = new FoodFiguresDelegate(kServingColumn, m_list);
    m_list->setItemDelegateForColumn(kEnergyColumn, m_figures);
    m_list->setItemDelegateForColumn(kServingColumn, m_figures);
    // Both panes are filtered so that typing starts the type-ahead and focus records the current
    // pane.
    m_tree->installEventFilter(this);
    m_list->installEventFilter(this);
    // The note lives on the list's viewport and stays hidden until ShowMatches finds nothing.
    m_noMatch = Form::Label(m_list->viewport(), QString(), 0, 0, kWidth, 40);
    m_noMatch->setWordWrap(true);
    m_noMatch->hide();

    // A file to import, or the default database into an empty one.
    NutrientImport import(store, &messages, &waitCursor);
    NutrientImport::Result imported;
    // An import file from the run parameters comes first; otherwise the default database is
    // imported only when the document has no foods.
    if (!run.importFile.isEmpty())
        imported = import.ImportNutrientFile(run.importFile, false);
    else if (doc.Foods().Count() == 0)
        imported = import.ImportDefaultDatabase(folders);
    if (!imported.error.isEmpty())
        messages.Tell(imported.error, IMessageBox::Icon::Stop);
    // The tree is built after any import, so it reads the store as the import left it.
    m_tree->Build();

    CreateCommandBar();
    AddButtons();
    // Each push button whose id property is 1 or 2 moves to y = kBarTop + 25, that is 295, under
    // the command bar, keeping its x and width and taking a height of 22.
    for (int id : {1, 2})
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->property("id").toInt() == id)
                b->setGeometry(b->x(), kBarTop + 25, b->width(), 22);
    // Search starts at its resting place beside the title, with Next hidden.
    PlaceSearchButtons(false);

    // A larger dialog gives the room to the food list.
    MakeResizable(0.45, 0.85);
    AnchorWidget(m_find, kGrowRight);
    AnchorWidget(m_searchButton, kStickRight);
    AnchorWidget(m_nextButton, kStickRight);
    AnchorWidget(m_tree, kGrowRight);
    AnchorWidget(m_list, kGrowRight | kGrowDown);
    AnchorWidget(m_commands, kGrowRight | kStickBottom);

    // While m_searching is set, selecting a folder leaves the list's contents alone.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_searching)
            FillFoodList();
    });
    // A renamed tree label is saved through the editor under the folder's id.
    connect(m_tree, &CFoodTreeCtrl::labelEdited, this,
            [this](quint32 id, const QString& text) { m_editor.FinishLabelEdit(id, text); });
    // A double click picks the food through accept, in both modes.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CNutrientDBDlg::accept);
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        // This only runs while the type-ahead is open; otherwise the list already belongs to the
        // tree's folder.
        if (!row || !m_find->isVisible())
            return;
        // The match's folder opens in the tree; the list keeps the matches.
        m_searching = true;
        m_tree->SelectFolder(row->data(0, kFolderRole).toUInt());
        m_searching = false;
    });
    // Press and hold (a right click on a desktop) shows the food's label.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // itemAt gives null away from the rows, and ShowFoodLabel ignores that.
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowFoodLabel(m_list->itemAt(at)); });
    FillFoodList();
    // With focus in the tree, typing there opens the find field through eventFilter.
    m_tree->setFocus();
}

CNutrientDBDlg::~CNutrientDBDlg() = default;

void CNutrientDBDlg::CreateCommandBar()
{
    m_commands = new CFoodCommandBar(this, kBarTop);
    // Each handler is a member with no arguments, and each command wraps it in a lambda.
    const auto add = [this](int id, const QString& text, void (CNutrientDBDlg::*handler)()) {
        QAction* a = m_commands->Add(id, text);
        connect(a, &QAction::triggered, this, [this, handler] {
            (this->*handler)();
            // A command may change foods: the type-ahead reads them anew.
            m_finder.reset();
            if (m_find->isVisible())
                ShowMatches();
        });
        return a;
    };
    // Component mode has just two commands and returns before the editing ones are added.
    if (m_run.componentMode) {
        add(CommandId::kNewFood, tr("New food"), &CNutrientDBDlg::NewFood);
        QAction* filter =
            add(CommandId::kWhatCanIEat, tr("What can I eat today?"), &CNutrientDBDlg::ToggleFilter);
        // The filter command is checkable and starts with the run parameters' filter state.
        filter->setCheckable(true);
        filter->setChecked(m_filter);
        return;
    }
    add(CommandId::kNew, tr("New Food"), &CNutrientDBDlg::NewFood);
    add(CommandId::kNewFolder, tr("New Folder"), &CNutrientDBDlg::NewFolder);
    add(CommandId::kDelete, tr("Delete food/folder"), &CNutrientDBDlg::Delete);
    add(CommandId::kProperties, tr("Food/folder properties"), &CNutrientDBDlg::Properties);
    m_commands->addSeparator();
    add(CommandId::kCut, tr("Cut"), &CNutrientDBDlg::Cut);
    add(CommandId::kCopy, tr("Copy"), &CNutrientDBDlg::Copy);
    add(CommandId::kPaste, tr("Paste"), &CNutrientDBDlg::Paste);
}

void CNutrientDBDlg::PlaceSearchButtons(bool searching)
{
    m_nextButton->setVisible(searching);
    // While searching, Search moves to width - 100 and ends at width - 48, left of Next, which the
    // constructor put at kWidth - 46; at rest it sits at width - 56.
    m_searchButton->setGeometry(searching ? width() - 100 : width() - 56, 1, 52, 21);
}

void CNutrientDBDlg::ToggleFilter()
{
    // The check mark is updated through the bar's lookup by id, and the list is refilled at once.
    m_filter = !m_filter;
    m_commands->Command(CommandId::kWhatCanIEat)->setChecked(m_filter);
    FillFoodList();
}

void CNutrientDBDlg::NewFood()
{
    FoodProperties(std::nullopt);
}

void CNutrientDBDlg::Properties()
{
    // In the tree pane this renames the first selected folder; in the list pane it opens the
    // properties of the first selected food in list order.
    if (m_pane == FoodEditor::Pane::Tree) {
        if (!m_tree->selectedItems().isEmpty())
            m_tree->StartLabelEdit(m_tree->selectedItems().first());
    } else if (const std::vector<quint32> foods = SelectedFoods(); !foods.empty()) {
        FoodProperties(foods.front());
    }
}

std::vector<FoodListRow> CNutrientDBDlg::RowsOf(quint32 folderId)
{
    // Without the filter, every row of the folder is returned; with it, only foods for which the
    // document's FoodFitsFilters holds.
    if (!m_filter)
        return m_foodList.Rows(folderId);
    return m_foodList.Rows(folderId, [this](const FoodRecord& food) { return m_doc.FoodFitsFilters(food); });
}

void CNutrientDBDlg::OpenFind(const QString& typed)
{
    // The field takes the title's place and starts with the text that opened it; columns and
    // matches follow.
    TitleLine()->hide();
    m_find->show();
    m_find->setText(typed);
    m_find->setFocus();
    PlaceColumns();
    ShowMatches();
}

void CNutrientDBDlg::ShowMatches()
{
    // Empty or blank text shows the tree's folder again instead of matches.
    if (m_find->text().trimmed().isEmpty()) {
        FillFoodList();
        PlaceColumns();
        return;
    }
    RecordStore& store = m_doc.Diary().Store();
    // The finder and the recent foods are made on first use and kept until a command resets
    // m_finder.
    if (!m_finder) {
        m_finder = std::make_unique<FoodFinder>(store);
        m_recent = FoodFinder::RecentFoods(store);
    }
    CFoodTable foods(store);
    std::vector<FoodListRow> rows;
    std::vector<quint32> folders;
    bool filteredOut = false;
    for (const FoodFinder::Match& m : m_finder->Find(m_find->text(), m_recent)) {
        // A match that can't be found or loaded in the table is skipped.
        if (!foods.FindId(m.id) || !foods.Load())
            continue;
        const FoodRecord& food = foods.Buffer();
        // Foods that fail the filter are left out but remembered, so the note can say the filter
        // hid them.
        if (m_filter && !m_doc.FoodFitsFilters(food)) {
            filteredOut = true;
            continue;
        }
        rows.push_back(FoodList::Row(food));
        // folders stays parallel to rows, one folder id per row, for the currentItemChanged
        // handler.
        folders.push_back(food.folderId);
    }
    ShowRows(rows);
    // Columns are placed after the rows are shown, so the energy width can be measured from the
    // new texts.
    PlaceColumns();
    if (rows.empty()) {
        m_noMatch->setText(filteredOut ? FoodSearch::FilteredOut(m_find->text())
                                       : FoodSearch::NoMatch(m_find->text()));
        // PlaceNoMatchNote sizes the note to its wrapped text before it is shown.
        PlaceNoMatchNote();
        m_noMatch->show();
    }
    // Each list row gets its food's folder, indexed by the row's position.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setData(0, kFolderRole, folders[static_cast<size_t>(i)]);
    // The first match becomes current and selected, so Enter in the field takes it, and
    // currentItemChanged opens its folder in the tree.
    if (QTreeWidgetItem* first = m_list->topLevelItem(0)) {
        m_list->setCurrentItem(first);
        first->setSelected(true);
    }
}

void CNutrientDBDlg::PlaceNoMatchNote()
{
    // The null check covers a call made before the note exists.
    if (!m_noMatch)
        return;
    // The note keeps 8 pixels from each side and 6 from the top of the viewport, and takes the
    // height its wrapped text needs at that width.
    const QRect room = m_list->viewport()->rect().adjusted(8, 6, -8, 0);
    m_noMatch->setGeometry(room.x(), room.y(), room.width(), m_noMatch->heightForWidth(room.width()));
}

void CNutrientDBDlg::CloseFind()
{
    // The field is cleared and hidden, the title returns, the columns go back to the folder layout
    // and the list shows the tree's folder again.
    m_find->clear();
    m_find->hide();
    TitleLine()->show();
    PlaceColumns();
    FillFoodList();
    m_tree->setFocus();
}

void CNutrientDBDlg::FillFoodList()
{
    // With no folder selected, the root's rows are shown.
    ShowRows(RowsOf(m_tree->SelectedFolder().value_or(FoodTree::kRoot)));
}

void CNutrientDBDlg::ShowRows(std::vector<FoodListRow> rows)
{
    // Any note left from the last matches is hidden before the list changes.
    m_noMatch->hide();
    m_list->clear();
    // AddServings is given this function's own copy of the rows.
    m_foodList.AddServings(rows);
    const QString kcal = tr(" kcal");
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const FoodListRow& row : rows) {
        // The columns hold the name, the energy rounded and followed by " kcal", and the serving.
        auto* item = new QTreeWidgetItem({row.name, FormatFixed(row.kcal, 0, 0) + kcal, row.serving});
        item->setTextAlignment(kEnergyColumn, Qt::AlignRight | Qt::AlignVCenter);
        // The whole texts of a name or serving cut short.
        item->setToolTip(kNameColumn, row.name);
        item->setToolTip(kServingColumn, row.serving);
        item->setIcon(0, FoodIcons::ForFood(row.picture));
        // The food id in user data is read by SelectedFoods, accept and ShowFoodLabel; the picture
        // is kept in kPictureRole.
        item->setData(0, Qt::UserRole, row.id);
        item->setData(0, kPictureRole, static_cast<int>(row.picture));
        items << item;
    }
    // All items are added in one call after they are built.
    m_list->addTopLevelItems(items);
}

void CNutrientDBDlg::Resized()
{
    PlaceNoMatchNote();
    PlaceColumns();
}

void CNutrientDBDlg::PlaceColumns()
{
    const QString widest = FormatFixed(99999, 0, 0) + tr(" kcal");
    // The energy column is wide enough for a five-digit energy plus 12 pixels.
    const int energy = m_list->fontMetrics().horizontalAdvance(widest) + 12;
    // The list's width, a scroll bar's room left aside whether it shows now or after a refill.
    const int list = m_list->contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int room = list - energy;
    // The wide layout needs a dialog wider than kWidth and at least 210 pixels (140 plus half)
    // beside the energy; with list 384 and energy 80, room is 304, the name gets 182 and the
    // serving 122.
    const bool wide = width() > kWidth && room >= kLeastNameWidth + kLeastNameWidth / 2;
    // The screen's list beside the matches typed for: each name with its serving's energy and the
    // serving, smaller, in the list's width.
    const bool matches = !wide && !m_find->isHidden();
    m_figures->SetCompact(matches);
    // The extra columns are hidden only when the layout is neither wide nor showing matches.
    m_list->setColumnHidden(kEnergyColumn, !wide && !matches);
    m_list->setColumnHidden(kServingColumn, !wide && !matches);
    m_list->viewport()->update();
    if (matches) {
        const QFontMetrics compact(FoodFiguresDelegate::CompactFont(m_list->font()));
        // The name takes 60 percent of the list; for 384 that is 230, and with a 66-pixel energy
        // column the serving gets 88.
        const int name = list * kMatchNameShare / 100;
        // As wide as "999 kcal" or the widest energy shown.
        int kcal = compact.horizontalAdvance(FormatFixed(999, 0, 0) + tr(" kcal"));
        // The width is the widest of "999 kcal" and every row's energy text, so larger energies
        // still fit.
        for (int i = 0; i < m_list->topLevelItemCount(); ++i)
            kcal = std::max(kcal, compact.horizontalAdvance(m_list->topLevelItem(i)->text(kEnergyColumn)));
        kcal += 6;
        m_list->setColumnWidth(kNameColumn, name);
        m_list->setColumnWidth(kEnergyColumn, kcal);
        m_list->setColumnWidth(kServingColumn, list - name - kcal);
        return;
    }
    if (!wide) {
        // When narrow with no type-ahead, the name column goes back to 640 and scrolls.
        m_list->setColumnWidth(kNameColumn, kScreenNameWidth);
        return;
    }
    // Three fifths of what the energy leaves to the name, the rest to the serving.
    const int name = room * 3 / 5;
    m_list->setColumnWidth(kNameColumn, name);
    m_list->setColumnWidth(kEnergyColumn, energy);
    m_list->setColumnWidth(kServingColumn, room - name);
}

std::vector<quint32> CNutrientDBDlg::SelectedFoods() const
{
    // The food ids of every selected row, in list order.
    std::vector<quint32> ids;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->isSelected())
            ids.push_back(m_list->topLevelItem(i)->data(0, Qt::UserRole).toUInt());
    return ids;
}

void CNutrientDBDlg::accept()
{
    // The first selected row in list order is the one chosen.
    QTreeWidgetItem* chosen = nullptr;
    for (int i = 0; i < m_list->topLevelItemCount() && !chosen; ++i)
        if (m_list->topLevelItem(i)->isSelected())
            chosen = m_list->topLevelItem(i);
    if (!chosen) {
        reject(); // nothing chosen: as cancelled
        return;
    }
    m_result.foodId = chosen->data(0, Qt::UserRole).toUInt();
    m_result.name = chosen->text(0);
    // The default serving's name and grams go into m_result with the food id and name before the
    // dialog closes.
    const CFoodDBDoc::Serving serving = m_doc.DefaultServing(m_result.foodId);
    m_result.servingName = serving.name;
    m_result.servingGrams = serving.grams;
    CFullScreenDialog::accept();
}

void CNutrientDBDlg::Search()
{
    CSearchDlg dialog(this);
    // A cancelled search dialog leaves any running search as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The search reads folders through RowsOf, so it sees the rows the filter leaves; a new search
    // replaces any older one.
    m_search = std::make_unique<FoodSearch>(m_doc.Diary().Store(), dialog.Terms(),
                                            [this](quint32 folder) { return RowsOf(folder); });
    // Next is shown and the first match is sought at once.
    PlaceSearchButtons(true);
    SearchStep();
}

void CNutrientDBDlg::SearchStep()
{
    if (!m_search)
        return;
    std::optional<FoodSearch::Match> match;
    {
        // The wait cursor lasts only for this block; m_searching keeps the folder change from
        // refilling the list, and the tree's updates pause until the search's own rows are shown.
        WaitCursorScope wait(&m_waitCursor);
        m_searching = true;
        m_tree->setUpdatesEnabled(false);
        match = m_search->Next();
        if (match) {
            m_tree->SelectFolder(match->folderId);
            ShowRows(m_search->Rows()); // the list the match was found in
            m_list->clearSelection();
            // match->row is an index into those rows, and an index out of range gives null and is
            // skipped.
            if (QTreeWidgetItem* row = m_list->topLevelItem(match->row)) {
                m_list->setCurrentItem(row);
                row->setSelected(true);
                m_list->scrollToItem(row);
            }
            m_list->setFocus();
        }
        m_searching = false;
        m_tree->setUpdatesEnabled(true);
    }
    if (!match) {
        // Which message is told depends on Found; the search is dropped and Next hidden before
        // telling it.
        const QString told = m_search->Found() ? tr("Search has reached the end of the Nutrient Database.")
                                               : m_search->NothingFound();
        m_search.reset();
        PlaceSearchButtons(false);
        m_messages.Tell(told, IMessageBox::Icon::None);
    }
}

void CNutrientDBDlg::ShowFoodLabel(QTreeWidgetItem* row)
{
    // A null row means the press missed every row.
    if (!row)
        return;
    // The row held becomes the only one selected.
    m_list->clearSelection();
    m_list->setCurrentItem(row);
    row->setSelected(true);
    // The label dialog reads the food by the id in the row's user data.
    CFoodLabelDlg label(m_doc.Diary().Store(), row->data(0, Qt::UserRole).toUInt(), this);
    label.exec();
}

void CNutrientDBDlg::FoodProperties(std::optional<quint32> foodId)
{
    // The selected folder, or the root when none is selected, is where a new food goes.
    CFoodPropertiesDlg dialog(m_doc, m_folders, m_messages, m_waitCursor, foodId,
                              m_tree->SelectedFolder().value_or(FoodTree::kRoot), this);
    // A food that could not be read opens nothing.
    if (!dialog.Loaded())
        return;
    dialog.exec();
    // The list is refilled however the dialog closed.
    FillFoodList();
}

void CNutrientDBDlg::NewFolder()
{
    const std::optional<quint32> selected = m_tree->SelectedFolder();
    // When the editor gives no id, no folder was made.
    const std::optional<quint32> id = m_editor.NewFolder(selected);
    if (!id)
        return;
    // The item goes under the selected folder or the root, is labelled "New folder" and is put
    // into rename at once.
    QTreeWidgetItem* item = m_tree->AddFolderItem(selected.value_or(FoodTree::kRoot), *id, tr("New folder"));
    if (!item)
        return;
    m_tree->setCurrentItem(item);
    m_tree->StartLabelEdit(item);
}

void CNutrientDBDlg::Delete()
{
    // In the tree pane the folder's item is removed only when the editor reports the delete; in
    // the list pane the selected foods are deleted and the list refilled.
    if (m_pane == FoodEditor::Pane::Tree) {
        const std::optional<quint32> selected = m_tree->SelectedFolder();
        if (m_editor.DeleteFolder(selected))
            m_tree->RemoveFolderItem(*selected);
        return;
    }
    const std::vector<quint32> foods = SelectedFoods();
    if (!foods.empty() && m_editor.DeleteFoods(foods))
        FillFoodList();
}

void CNutrientDBDlg::Cut()
{
    // The editor gets the current pane with both selections, and the tree then marks whatever
    // folder cut the editor holds pending.
    m_editor.Cut(m_pane, m_tree->SelectedFolder(), SelectedFoods());
    m_tree->SetCut(m_editor.PendingFolderCut());
}

void CNutrientDBDlg::Copy()
{
    m_editor.Copy(m_pane, SelectedFoods());
    // A copy clears any folder cut mark.
    m_tree->SetCut(std::nullopt);
}

void CNutrientDBDlg::Paste()
{
    const std::optional<quint32> target = m_tree->SelectedFolder();
    // When a folder is moved by the paste, its id comes back and the tree moves it under the
    // target or the root; the list is refilled either way.
    const std::optional<quint32> moved = m_editor.Paste(target);
    m_tree->SetCut(std::nullopt);
    if (moved)
        m_tree->FolderMoved(*moved, target.value_or(FoodTree::kRoot));
    FillFoodList();
}

bool CNutrientDBDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // A letter here is one letter or digit typed without Ctrl or Alt; Shift is allowed.
        const bool letter = text.size() == 1 && text.at(0).isLetterOrNumber() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Typing in the tree or the list opens the find field with the letter typed.
        if ((watched == m_tree || watched == m_list) && letter) {
            // The first letter opens the field; later ones go to the end of the field's text and
            // the matches are refreshed directly.
            if (!m_find->isVisible()) {
                OpenFind(text);
            } else {
                m_find->setFocus();
                m_find->insert(text);
                ShowMatches();
            }
            // The key is consumed, so the tree or list never acts on it.
            return true;
        }
        if (watched == m_find) {
            switch (key->key()) {
            case Qt::Key_Escape:
                CloseFind();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The key moves the list's current row while focus stays in the field, and that
                // row then becomes the only selection.
                QApplication::sendEvent(m_list, event); // the field keeps the focus
                if (QTreeWidgetItem* row = m_list->currentItem()) {
                    m_list->clearSelection();
                    row->setSelected(true);
                }
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Nothing typed or nothing found: the chooser stays open.
                if (!m_find->text().trimmed().isEmpty() && !m_list->selectedItems().isEmpty())
                    accept();
                // Enter in the field never reaches the dialog's own handling.
                return true;
            default:
                break;
            }
        }
    }
    // Enter in the food list takes the row the keys reached, as a double click does.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter with no current row is passed on.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentItem()) {
            QTreeWidgetItem* row = m_list->currentItem();
            m_list->clearSelection();
            row->setSelected(true);
            accept();
            return true;
        }
    }
    // The focused pane decides what Properties, Delete, Cut and Copy act on.
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_tree)
            m_pane = FoodEditor::Pane::Tree;
        else if (watched == m_list)
            m_pane = FoodEditor::Pane::List;
    }
    // All other events, and the rest of these, go on to the base dialog.
    return CFullScreenDialog::eventFilter(watched, event);
}

void CNutrientDBDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter only ends a folder name being typed, which the editor takes itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Escape first closes the type-ahead, then the dialog.
    if (event->key() == Qt::Key_Escape && m_find->isVisible()) {
        CloseFind();
        return;
    }
    // Every other key is handled by the base dialog.
    CFullScreenDialog::keyPressEvent(event);
}
