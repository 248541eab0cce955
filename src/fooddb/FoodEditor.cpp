/*
 * Carries out the browser's folder and food editing commands on the record store, showing refusals
 * and questions through the optional message box. Folder changes go through FoodTree. Deleting and
 * copying foods work on the food, component, serving size and micronutrient tables inside a
 * RecordStore::Batch, so a failed step commits nothing. Cut and Copy only record ids: a folder
 * cut, or a food clipboard with a cut flag. Paste then acts on that state and clears the clipboard
 * only after its work committed, so the commands run in the order Cut or Copy, then Paste.
 */
#include "FoodEditor.h"

#include "platform/IMessageBox.h"
#include "platform/WaitCursorScope.h"

namespace {

// Caps the selection at n ids; the min keeps the end iterator in range. Example: 300 selected with
// n 256 keeps the first 256.
std::vector<quint32> FirstOf(const std::vector<quint32>& ids, int n)
{
    return std::vector<quint32>(ids.begin(),
                                ids.begin() + std::min<size_t>(ids.size(), static_cast<size_t>(n)));
}

} // namespace

// m_loadFoods and m_components are declared before m_records, so they are built before it takes
// them.
FoodEditor::FoodEditor(RecordStore& store, IMessageBox* messages, IWaitCursor* waitCursor)
    : m_store(store), m_messages(messages), m_waitCursor(waitCursor), m_tree(store), m_components(store),
      m_measures(store), m_micronutrients(store), m_loadFoods(store), m_records(m_loadFoods, m_components)
{
}

void FoodEditor::Tell(const QString& text, IMessageBox::Icon icon)
{
    // Without a message box a refusal shows nothing, but the command still returns it.
    if (m_messages)
        m_messages->Tell(text, icon);
}

std::optional<quint32> FoodEditor::NewFolder(std::optional<quint32> selected)
{
    const quint32 parent = selected.value_or(FoodTree::kRoot);
    // Folders may be made only in Root or a first-level folder, which keeps the tree two levels
    // deep.
    if (m_tree.IsSecondLevel(parent)) {
        Tell(tr("Folders can only be created in Root or first level folders."),
             IMessageBox::Icon::Information);
        return std::nullopt;
    }
    const quint32 id = m_tree.CreateFolder(parent, tr("New folder"));
    // CreateFolder gives 0 when it fails, which becomes no folder.
    return id ? std::optional<quint32>(id) : std::nullopt;
}

bool FoodEditor::FinishLabelEdit(quint32 folderId, const QString& text)
{
    return m_tree.RenameFolder(folderId, text); // a failed write is told by the store
}

bool FoodEditor::DeleteFolder(std::optional<quint32> selected)
{
    if (!selected)
        return false;
    const IMessageBox::Icon warning = IMessageBox::Icon::Warning;
    if (*selected == FoodTree::kRoot) {
        Tell(tr("Root folder can't be deleted!"), warning);
        return false;
    }
    if (m_tree.HasSubfolders(*selected)) {
        Tell(tr("Folder can't be deleted because it has subfolders!"), warning);
        return false;
    }
    if (m_tree.HasFoods(*selected)) {
        Tell(tr("Folder can't be deleted because it contains foods!"), warning);
        return false;
    }
    // Without a message box no question is asked and the delete goes ahead.
    if (m_messages &&
        !m_messages->AskBeforeDeleting(tr("Are you sure you want delete folder?"), IMessageBox::Icon::None))
        return false;
    if (!m_tree.DeleteFolder(*selected))
        return false;
    if (m_folderCut == selected)
        m_folderCut.reset(); // a cut of a folder that is gone ends
    return true;
}

bool FoodEditor::DeleteFoods(const std::vector<quint32>& foodIds)
{
    if (m_messages &&
        !m_messages->AskBeforeDeleting(tr("Are you sure you want delete food(s)?"), IMessageBox::Icon::None))
        return false;
    WaitCursorScope wait(m_waitCursor);
    RecordStore::Batch batch(m_store);
    CFoodTable& foods = m_tree.Foods();
    // The table is reopened on its id property before FindId looks ids up.
    foods.Reopen(CDbTable::kIdProp);
    for (quint32 id : foodIds) {
        // An id no longer in the table is passed over, but its component, serving and
        // micronutrient rows are still removed.
        if (foods.FindId(id) && !foods.DeleteCurrent())
            return false; // the batch rolls back
        const PropVal own = PropVal::UI4(CSubFoodTable::kCompositeProp, id);
        // Each pass searches from the start again and ends when no row names this food as the
        // composite; rows where it is a component of another food are kept.
        for (RecordOid o = m_store.FindFirstEqual(m_components.Handle(), own); o;
             o = m_store.FindFirstEqual(m_components.Handle(), own))
            if (!m_store.RemoveRecord(m_components.Handle(), o))
                return false;
        for (RecordOid o = m_measures.FirstOfFood(id); o; o = m_measures.FirstOfFood(id))
            if (!m_measures.DeleteCurrent())
                return false;
        if (!m_micronutrients.Remove(id))
            return false;
    }
    return batch.Commit();
}

void FoodEditor::ClearClipboard()
{
    m_clipboard.clear();
    m_clipboardCut = false;
}

void FoodEditor::Cut(Pane pane, std::optional<quint32> selectedFolder,
                     const std::vector<quint32>& selectedFoods)
{
    // Both kinds of pending cut are cleared, so only one Cut or Copy is pending at a time.
    ClearClipboard();
    m_folderCut.reset();
    if (pane == Pane::List) {
        m_clipboard = FirstOf(selectedFoods, kClipboardSize);
        m_clipboardCut = true;
        return;
    }
    if (!selectedFolder)
        return;
    if (m_tree.HasSubfolders(*selectedFolder)) {
        Tell(tr("Can't move folder. Folders with sub-folders can not be moved."),
             IMessageBox::Icon::Information);
        return;
    }
    m_folderCut = selectedFolder;
}

void FoodEditor::Copy(Pane pane, const std::vector<quint32>& selectedFoods)
{
    ClearClipboard();
    m_folderCut.reset();
    if (pane == Pane::Tree) {
        Tell(tr("It is not possible to copy a folder. To copy a folder with contents create a new "
                "folder and copy all the foods from the source folder."),
             IMessageBox::Icon::Information);
        return;
    }
    m_clipboard = FirstOf(selectedFoods, kClipboardSize);
}

quint32 FoodEditor::CopyFood(quint32 sourceId, quint32 folder)
{
    FoodData food;
    if (!m_records.LoadFood(sourceId, &food))
        return 0; // the source went after the copy
    CFoodTable& foods = m_tree.Foods();
    const quint32 id = m_tree.NewFoodId();
    if (!foods.NewRecord(id))
        return 0;
    // Serving sizes: new rows, the default pointing at its copy.
    std::vector<ServingRecord> servings;
    // The serving rows are gathered before any new row is made, since NewRecord and Save use the
    // same buffer this walk reads.
    for (RecordOid o = m_measures.FirstOfFood(sourceId); o; o = m_measures.NextOfFood(sourceId)) {
        if (m_measures.Load())
            servings.push_back(m_measures.Buffer());
    }
    quint32 defaultServing = 0;
    for (const ServingRecord& s : servings) {
        const quint32 copy = m_measures.NewRecord(id);
        m_measures.Buffer().description = s.description;
        m_measures.Buffer().weight = s.weight;
        if (copy == 0 || !m_measures.Save())
            return 0;
        // Maps the source's default serving to its copy; a food without one keeps 0.
        if (s.id == food.defaultServingId)
            defaultServing = copy;
    }
    food.id = id;
    food.folderId = folder;
    food.defaultServingId = defaultServing;
    // Any 0 returned leaves earlier rows to the caller's batch, which abandons them.
    return m_records.SaveFood(food) ? id : 0;
}

std::optional<quint32> FoodEditor::Paste(std::optional<quint32> selected)
{
    WaitCursorScope wait(m_waitCursor);
    const quint32 target = selected.value_or(FoodTree::kRoot);
    std::optional<quint32> moved;
    const IMessageBox::Icon info = IMessageBox::Icon::Information;
    // A folder cut takes precedence and is cleared whatever the outcome, unlike the food
    // clipboard.
    if (m_folderCut) {
        const quint32 cut = *m_folderCut;
        if (target == cut)
            Tell(tr("Can't move folder to it self"), info);
        else if (m_tree.IsAncestor(cut, target))
            Tell(tr("Can't move Parent-folder to Sub-folder"), info);
        else if (m_tree.IsSecondLevel(target))
            Tell(tr("Folders can only be moved into Root or first level folders."), info);
        else if (m_tree.MoveFolder(cut, target))
            moved = cut;
        m_folderCut.reset();
    } else if (m_clipboardCut) {
        RecordStore::Batch batch(m_store);
        CFoodTable& foods = m_tree.Foods();
        foods.Reopen(CDbTable::kIdProp);
        for (quint32 id : m_clipboard) {
            // A cut food no longer found is skipped; a failed save abandons the batch, so no food
            // moves.
            if (foods.FindId(id) && foods.Load()) {
                foods.Buffer().folderId = target;
                if (!foods.Save())
                    batch.Abandon();
            }
        }
        if (!batch.Commit())
            return moved; // nothing moved: the clipboard stays for another try
    } else {
        RecordStore::Batch batch(m_store);
        // One failed copy abandons the batch, so no copy of this paste is kept.
        for (quint32 id : m_clipboard)
            if (CopyFood(id, target) == 0)
                batch.Abandon();
        if (!batch.Commit())
            return moved;
    }
    // Reached after a folder cut or a committed paste, so copied foods are pasted only once.
    ClearClipboard();
    return moved;
}
