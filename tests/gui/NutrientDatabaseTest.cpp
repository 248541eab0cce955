/*
 * Tests the nutrient database dialog: its folder tree and food list, finding foods by typing, the
 * Search dialog with its Next button, the filter, editing folders and foods from the command bar,
 * and import. The fixture opens a profile, puts three folders and five foods in the store, and
 * shows the dialog without a modal loop so each case can drive its widgets directly. Other cases
 * run New meal from the diary, where the dialog opens as a modal over the default database, and
 * follow the chosen food into the diary's list. Message boxes are recorded and answered from a
 * queue.
 */
#include "controls/CColorEdit.h"
#include "controls/CStripedListCtrl.h"
#include "controls/ProgramFont.h"
#include "diary/ui/CFoodDBView.h"
#include "diary/ui/CMealPropertiesDlg.h"
#include "fooddb/FoodLabel.h"
#include "fooddb/FoodSearch.h"
#include "fooddb/FoodTree.h"
#include "fooddb/ui/CFoodLabelDlg.h"
#include "fooddb/ui/CFoodTreeCtrl.h"
#include "fooddb/ui/CNutrientDBDlg.h"
#include "fooddb/ui/CSearchDlg.h"
#include "fooddb/ui/FoodFiguresDelegate.h"
#include "profile/NumberFormat.h"
#include "storage/CMeasuresTable.h"
#include "support/GuiFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class NutrientDatabaseTest : public GuiTest
{
protected:
    // The cases choose foods by folder: 1 for the two fat foods, 3 for the apple and orange
    // juices, and the root (0) for the pears.
    void SetUp() override
    {
        GuiTest::SetUp();
        AddProfile(QStringLiteral("Anna"), true);
        Start();
        FoodTree tree(m_env->Store());
        // Drinks (1) > Juices (2); Fruit (3).
        tree.CreateFolder(0, QStringLiteral("Fruit"));
        tree.CreateFolder(0, QStringLiteral("Drinks"));
        tree.CreateFolder(2, QStringLiteral("Juices"));
        AddFood(1, 0, "Juicy pears", 50, 1, 0);
        AddFood(2, 3, "Apple Juice, canned", 46, 0.1, 0.1);
        AddFood(3, 3, "Orange juice", 45, 0.7, 0.2, 240, "cup");
        AddFood(4, 1, "Fat at thirty", 100, 266, 51);
        AddFood(5, 1, "Fat just under", 100, 266, 50.98);
    }

    // Adds a food with energy, protein and fat for a 100 g reference weight; with a serving name,
    // a measure of servingGrams is made and set as the food's default serving before the food is
    // saved.
    void AddFood(quint32 id, quint32 folder, const char* name, double kcal, double protein, double fat,
                 double servingGrams = 0, const char* serving = nullptr)
    {
        CFoodTable foods(m_env->Store());
        foods.NewRecord(id);
        foods.Buffer().folderId = folder;
        foods.Buffer().name = QString::fromLatin1(name);
        foods.Buffer().values[Nutrient::Energy] = kcal;
        foods.Buffer().values[Nutrient::Protein] = protein;
        foods.Buffer().values[Nutrient::Fat] = fat;
        foods.Buffer().referenceWeight = 100;
        if (serving) {
            CMeasuresTable sizes(m_env->Store());
            // The measure's id comes from NewRecord and is set on the food before foods.Save, so
            // the saved food points to its serving.
            foods.Buffer().defaultServingId = sizes.NewRecord(id);
            sizes.Buffer().description = QString::fromLatin1(serving);
            sizes.Buffer().weight = servingGrams;
            sizes.Save();
        }
        foods.Save();
    }

    // componentMode and filter go into the run parameters; the caller owns the dialog, which
    // closes when it goes out of scope.
    std::unique_ptr<CNutrientDBDlg> Open(bool componentMode = false, bool filter = false)
    {
        CNutrientDBDlg::RunParameters run;
        run.componentMode = componentMode;
        run.filter = filter;
        auto dialog = std::make_unique<CNutrientDBDlg>(Doc(), m_folders, m_box, m_wait, run);
        dialog->show();
        // Focus changes are told only to the active window.
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog.get());
        // Lets the pending show and focus events be handled before the case starts typing.
        QApplication::processEvents();
        return dialog;
    }

    // The first column's text of every top-level row, in list order.
    static QStringList Rows(const CNutrientDBDlg& d)
    {
        QStringList rows;
        for (int i = 0; i < d.Foods()->topLevelItemCount(); ++i)
            rows << d.Foods()->topLevelItem(i)->text(0);
        return rows;
    }
    static void Choose(CNutrientDBDlg& d, quint32 folder) { d.Tree()->SelectFolder(folder); }
    // Leaves exactly the rows with that name selected; every other row is deselected.
    static void SelectRow(CNutrientDBDlg& d, const QString& name)
    {
        for (int i = 0; i < d.Foods()->topLevelItemCount(); ++i)
            d.Foods()->topLevelItem(i)->setSelected(d.Foods()->topLevelItem(i)->text(0) == name);
    }
};

} // namespace

TEST_F(NutrientDatabaseTest, TreeListAndCommandBars)
{
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Nutrient database"));
    CFoodTreeCtrl* tree = d->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->Root();
    EXPECT_EQ(root->text(0), QStringLiteral("Root"));
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Drinks")); // by label
    EXPECT_EQ(root->child(0)->childCount(), 0);                   // read when opened
    // Both panes are fixed rectangles 240 wide; the list begins 3 pixels below the tree's bottom
    // at 125.
    EXPECT_EQ(tree->geometry(), QRect(0, 25, 240, 100));
    EXPECT_EQ(d->Foods()->geometry(), QRect(0, 128, 240, 141));
    EXPECT_FALSE(d->NextButton()->isVisible());
    EXPECT_EQ(d->FocusedPane(), FoodEditor::Pane::Tree);
    // Command bar actions the browser offers; 32849 exists only in component mode.
    for (int id : {32812, 32813, 32814, 32815, 32816, 32851, 32817})
        EXPECT_NE(d->Command(id), nullptr) << id;
    EXPECT_EQ(d->Command(32849), nullptr);
    // The root is chosen first, so only the root's own food is listed.
    EXPECT_EQ(Rows(*d), QStringList{QStringLiteral("Juicy pears")});

    // A tap opens a folder and reads its children once; Root stays open.
    emit tree->itemClicked(root->child(0), 0);
    EXPECT_TRUE(root->child(0)->isExpanded());
    EXPECT_EQ(root->child(0)->child(0)->text(0), QStringLiteral("Juices"));
    // Lines join the folders, left of each folder's picture.
    {
        QTreeWidgetItem* juices = root->child(0)->child(0);
        const QRect row = tree->visualItemRect(juices);
        const QImage shot = tree->viewport()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        // Counts pixels of the line colour left of the Juices row, in device pixels so a scaled
        // screen gives the same result.
        int linePixels = 0;
        for (int y = int(row.top() * ratio); y < int(row.bottom() * ratio); ++y)
            for (int x = 0; x < int(row.left() * ratio); ++x)
                linePixels += shot.pixelColor(x, y) == CFoodTreeCtrl::kLineColor;
        EXPECT_GT(linePixels, 0) << "no line beside \"Juices\"";
    }
    // A second tap on the same folder closes it.
    emit tree->itemClicked(root->child(0), 0);
    EXPECT_FALSE(root->child(0)->isExpanded());
    emit tree->itemClicked(root, 0);
    EXPECT_TRUE(root->isExpanded());

    // Fat at exactly 30 % of the energy is marked, just under is not.
    Choose(*d, 1);
    // The two foods differ only in fat, 51 g against 50.98 g, which puts the marking threshold
    // between them.
    ASSERT_EQ(Rows(*d), (QStringList{"Fat at thirty", "Fat just under"}));
    EXPECT_EQ(d->Foods()->topLevelItem(0)->data(0, CNutrientDBDlg::kPictureRole).toInt(),
              static_cast<int>(FoodPicture::FatFood));
    EXPECT_EQ(d->Foods()->topLevelItem(1)->data(0, CNutrientDBDlg::kPictureRole).toInt(),
              static_cast<int>(FoodPicture::Food));
    Choose(*d, 3);
    d->Foods()->topLevelItem(0)->setSelected(true);
    Shot(d.get(), QStringLiteral("nutrient-database"));

    // Component mode with the filter on: the filter command is checked, 32876 is added and 32813
    // is gone.
    auto component = Open(true, true);
    EXPECT_TRUE(component->Command(32849)->isChecked());
    EXPECT_NE(component->Command(32876), nullptr);
    EXPECT_EQ(component->Command(32813), nullptr);
}

TEST_F(NutrientDatabaseTest, OkHandsBackTheDefaultServing)
{
    struct Case
    {
        const char* food;
        const char* serving;
        double grams;
    };
    // Each case: the food chosen and the serving handed back; a food without a serving gives
    // "Reference weight" at 100 g.
    const Case cases[] = {{"Orange juice", "cup", 240}, {"Apple Juice, canned", "Reference weight", 100}};
    for (const Case& c : cases) {
        auto d = Open();
        Choose(*d, 3);
        SelectRow(*d, QString::fromLatin1(c.food));
        d->accept();
        ASSERT_EQ(d->result(), QDialog::Accepted) << c.food;
        EXPECT_EQ(d->Chosen().name, QString::fromLatin1(c.food));
        EXPECT_EQ(d->Chosen().servingName, QString::fromLatin1(c.serving));
        EXPECT_EQ(d->Chosen().servingGrams, c.grams);
    }
    auto none = Open();
    none->accept(); // nothing chosen: as cancelled
    EXPECT_EQ(none->result(), QDialog::Rejected);
}

TEST_F(NutrientDatabaseTest, UpDownAndEnterChooseAFood)
{
    auto d = Open();
    // From no current row, the first Down goes to the apple juice and the second to the orange
    // juice; Return accepts with the current row.
    Choose(*d, 3); // Apple Juice, canned; Orange juice
    d->Foods()->setFocus();
    QTest::keyClick(d->Foods(), Qt::Key_Down);
    QTest::keyClick(d->Foods(), Qt::Key_Down);
    QTest::keyClick(d->Foods(), Qt::Key_Return);
    ASSERT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->Chosen().name, QStringLiteral("Orange juice"));
}

TEST_F(NutrientDatabaseTest, TypingFindsFoodsBestFirstAndEnterTakesTheFirst)
{
    auto d = Open();
    d->Tree()->setFocus();
    // Typing in the tree opens the find field with the letters typed so far.
    QTest::keyClicks(d->Tree(), QStringLiteral("ju"));
    ASSERT_TRUE(d->FindField()->isVisible());
    EXPECT_EQ(d->FindField()->text(), QStringLiteral("ju"));
    // No whole word yet: the food with a serving size, then the shorter names, then by name.
    EXPECT_EQ(Rows(*d),
              (QStringList{"Orange juice", "Juicy pears", "Apple Juice, canned", "Fat just under"}));
    EXPECT_EQ(d->Tree()->SelectedFolder(), 3u) << "the first match's folder opens";
    Shot(d.get(), QStringLiteral("nutrient-database-type-ahead"));
    // Typing goes on in the field itself, making "juice".
    QTest::keyClicks(d->FindField(), QStringLiteral("ice"));
    // "juicy" is one letter off "juice": after the exact matches.
    EXPECT_EQ(Rows(*d), (QStringList{"Orange juice", "Apple Juice, canned", "Juicy pears"}));
    // Down and Up move the list's current row while the field keeps the focus; Return takes the
    // current row with its default serving.
    QTest::keyClick(d->FindField(), Qt::Key_Down);
    EXPECT_EQ(d->Foods()->currentItem()->text(0), QStringLiteral("Apple Juice, canned"));
    QTest::keyClick(d->FindField(), Qt::Key_Up);
    QTest::keyClick(d->FindField(), Qt::Key_Return);
    ASSERT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->Chosen().name, QStringLiteral("Orange juice"));
    EXPECT_EQ(d->Chosen().servingName, QStringLiteral("cup"));
    EXPECT_EQ(d->Chosen().servingGrams, 240);

    // Escape closes the field and shows the folders again; a second Escape closes the dialog.
    auto e = Open();
    // A new dialog; "fat" matches the two fat foods.
    QTest::keyClicks(e->Tree(), QStringLiteral("fat"));
    EXPECT_EQ(Rows(*e), (QStringList{"Fat at thirty", "Fat just under"}));
    QTest::keyClick(e->FindField(), Qt::Key_Escape);
    EXPECT_FALSE(e->FindField()->isVisible());
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(Rows(*e), (QStringList{"Fat at thirty", "Fat just under"})) << "the folder of the last match";
}

TEST_F(NutrientDatabaseTest, NoMatchSaysSoAndEnterKeepsTheChooserOpen)
{
    auto d = Open();
    // The first letter goes to the tree, the rest to the field, making "juice xyz".
    QTest::keyClicks(d->Tree(), QStringLiteral("j"));
    QTest::keyClicks(d->FindField(), QStringLiteral("uice xyz"));
    EXPECT_EQ(d->Foods()->topLevelItemCount(), 0);
    ASSERT_TRUE(d->NoMatchNote()->isVisible());
    EXPECT_EQ(d->NoMatchNote()->text(),
              QStringLiteral("No food matches \"juice xyz\". Try fewer words or another spelling."));
    // The note must fit inside the list's viewport and be tall enough for all its wrapped lines.
    EXPECT_LE(d->NoMatchNote()->geometry().right(), d->Foods()->viewport()->width());
    EXPECT_GE(d->NoMatchNote()->height(), d->NoMatchNote()->heightForWidth(d->NoMatchNote()->width()))
        << "the note's lines are whole";
    Shot(d.get(), QStringLiteral("nutrient-database-no-match"));
    QTest::keyClick(d->FindField(), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible()) << "nothing found: Enter chooses nothing";
    EXPECT_EQ(d->result(), 0);

    // Fewer words: the note goes with the matches.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(d->FindField(), Qt::Key_Backspace);
    // Four backspaces take off " xyz", leaving "juice", which matches.
    EXPECT_TRUE(d->NoMatchNote()->isHidden());
    EXPECT_GT(d->Foods()->topLevelItemCount(), 0);

    // An empty field: Enter does nothing either.
    d->FindField()->selectAll();
    QTest::keyClick(d->FindField(), Qt::Key_Backspace);
    ASSERT_TRUE(d->FindField()->text().isEmpty());
    EXPECT_TRUE(d->NoMatchNote()->isHidden());
    QTest::keyClick(d->FindField(), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible()) << "an empty find field: Enter chooses nothing";
    EXPECT_EQ(d->result(), 0);
}

TEST_F(NutrientDatabaseTest, TheTypeAheadFollowsAPasteAndADelete)
{
    auto d = Open();
    QTest::keyClicks(d->Tree(), QStringLiteral("orange"));
    ASSERT_EQ(Rows(*d), (QStringList{"Orange juice"}));
    QTest::keyClick(d->FindField(), Qt::Key_Escape);
    Choose(*d, 3);
    d->Foods()->setFocus();
    QApplication::processEvents();
    SelectRow(*d, QStringLiteral("Orange juice"));
    // Orange juice is copied (32851) from folder 3 and pasted (32817) into folder 1.
    d->Command(32851)->trigger();
    Choose(*d, 1);
    d->Command(32817)->trigger();
    QTest::keyClicks(d->Tree(), QStringLiteral("orange"));
    EXPECT_EQ(Rows(*d), (QStringList{"Orange juice", "Orange juice"})) << "the copy is found too";
    QTest::keyClick(d->FindField(), Qt::Key_Escape);
    Choose(*d, 3);
    d->Foods()->setFocus();
    QApplication::processEvents();
    SelectRow(*d, QStringLiteral("Apple Juice, canned"));
    // The Ok answer confirms deleting the apple juice (32814).
    m_box.Answer(IMessageBox::Result::Ok);
    d->Command(32814)->trigger();
    // Each search reads the store again: the copy is listed and the deleted food is not.
    QTest::keyClicks(d->Tree(), QStringLiteral("juice"));
    EXPECT_EQ(Rows(*d), (QStringList{"Orange juice", "Orange juice", "Juicy pears"}))
        << "the deleted food is gone";
}

TEST_F(NutrientDatabaseTest, TypeAheadKeepsTheFilter)
{
    // The filter setting the Search cases use; the day is computed again after saving, so the new
    // calorie figure is in effect when the dialog opens.
    Doc().Profile().filtersMask = 0x1 | 0x2;
    Doc().Profile().userCalories = 1;
    Doc().SaveProfile();
    Doc().ComputeDay(Doc().Day().id);
    auto d = Open(true, true);
    QTest::keyClicks(d->Tree(), QStringLiteral("juice"));
    EXPECT_EQ(d->Foods()->topLevelItemCount(), 0);
    // Foods match: the filter is what hides them, not the spelling.
    EXPECT_EQ(d->NoMatchNote()->text(), FoodSearch::FilteredOut(QStringLiteral("juice")));
    d->Command(32849)->trigger(); // the filter off: the matches come
    EXPECT_EQ(Rows(*d), (QStringList{"Orange juice", "Apple Juice, canned", "Juicy pears"}));
}

TEST_F(NutrientDatabaseTest, HoldingARowShowsItsLabelUntilTheNextTap)
{
    auto d = Open();
    Choose(*d, 3);
    SelectRow(*d, QStringLiteral("Apple Juice, canned"));
    // Orange juice is folder 3's second row; the selection is on the apple juice before the hold.
    QTreeWidgetItem* orange = d->Foods()->topLevelItem(1);
    QString shown;
    bool closedByTap = false;
    OnNextModal([&](QWidget* w) {
        auto* label = qobject_cast<CFoodLabelDlg*>(w);
        ASSERT_TRUE(label);
        shown = label->Label().Name();
        EXPECT_EQ(label->Label().Serving(), QStringLiteral("cup"));
        Shot(label, QStringLiteral("food-label"));
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(120, 150));
        closedByTap = !label->isVisible();
    });
    // A hold is the context menu request at the row's centre; the handler records the label's
    // food, then taps it.
    emit d->Foods()->customContextMenuRequested(d->Foods()->visualItemRect(orange).center());
    EXPECT_EQ(shown, QStringLiteral("Orange juice"));
    EXPECT_TRUE(closedByTap);
    // After the label, the held row alone is selected.
    ASSERT_EQ(d->Foods()->selectedItems().size(), 1);
    EXPECT_EQ(d->Foods()->selectedItems().first(), orange);
}

TEST_F(NutrientDatabaseTest, SearchFindsInTreeOrderAndEnds)
{
    auto d = Open();
    OnNextModal([](QWidget* w) {
        auto* search = qobject_cast<CSearchDlg*>(w);
        ASSERT_TRUE(search);
        // Terms carry spaces round them, which must not stop the match.
        search->Term(0)->setText(QStringLiteral(" apple "));
        search->Term(1)->setText(QStringLiteral(" juice "));
        Shot(search, QStringLiteral("search"));
        search->accept();
    });
    d->SearchButton()->click();
    // The first match in tree order lies in folder 3, which is chosen, with the food selected.
    EXPECT_EQ(d->Tree()->SelectedFolder(), std::optional<quint32>(3));
    ASSERT_EQ(d->Foods()->selectedItems().size(), 1);
    EXPECT_EQ(d->Foods()->selectedItems().first()->text(0), QStringLiteral("Apple Juice, canned"));
    EXPECT_TRUE(d->NextButton()->isVisible());
    // Next appears to the right of Search.
    EXPECT_LT(d->SearchButton()->x(), d->NextButton()->x());
    EXPECT_TRUE(m_box.Texts().isEmpty());

    // No later match: the end message shows and Next hides.
    d->NextButton()->click();
    EXPECT_EQ(m_box.Texts(),
              QStringList{QStringLiteral("Search has reached the end of the Nutrient Database.")});
    EXPECT_FALSE(d->NextButton()->isVisible());
}

TEST_F(NutrientDatabaseTest, SearchWithNoMatchSaysSo)
{
    auto d = Open();
    OnNextModal([](QWidget* w) {
        auto* search = qobject_cast<CSearchDlg*>(w);
        ASSERT_TRUE(search);
        search->Term(0)->setText(QStringLiteral(" apple "));
        // Term 1 stays empty; the message quotes the non-empty terms joined by one space.
        search->Term(2)->setText(QStringLiteral("xyz"));
        search->accept();
    });
    d->SearchButton()->click();
    EXPECT_EQ(m_box.Texts(), QStringList{QStringLiteral(
                                 "No food matches \"apple xyz\". Try fewer words or another spelling.")});
    EXPECT_FALSE(d->NextButton()->isVisible());
    EXPECT_TRUE(d->isVisible());
}

// The Search dialog tells what the type-ahead tells: matches the filter hides are no misspelling.
TEST_F(NutrientDatabaseTest, SearchTheFilterEmptiesSaysSo)
{
    // Energy above the requirement is the only filter: 1 kcal a day leaves no room.
    Doc().Profile().filtersMask = 0x1 | 0x2;
    Doc().Profile().userCalories = 1;
    Doc().SaveProfile();
    Doc().ComputeDay(Doc().Day().id);
    // Each case: filter on or off, the term, and the message told. A real match the filter hides
    // is told as filtered out; a term matching nothing is told as no match, filter on or off.
    struct Case
    {
        bool filter;
        const char* term;
        QString told;
    };
    const Case cases[] = {
        {true, "juice", FoodSearch::FilteredOut(QStringLiteral("juice"))},
        {true, "xyz", FoodSearch::NoMatch(QStringLiteral("xyz"))},
        {false, "xyz", FoodSearch::NoMatch(QStringLiteral("xyz"))},
    };
    for (const Case& c : cases) {
        auto d = Open(true, c.filter);
        OnNextModal([&c](QWidget* w) {
            auto* search = qobject_cast<CSearchDlg*>(w);
            ASSERT_TRUE(search);
            search->Term(0)->setText(QString::fromLatin1(c.term));
            search->accept();
        });
        d->SearchButton()->click();
        ASSERT_FALSE(m_box.Texts().isEmpty()) << c.term;
        EXPECT_EQ(m_box.Texts().last(), c.told) << c.term << " filter " << c.filter;
        EXPECT_FALSE(d->NextButton()->isVisible());
    }
}

TEST_F(NutrientDatabaseTest, FilterLeavesEveryFolderEmptyWhenNothingFits)
{
    // Energy above the requirement is the only filter: 1 kcal a day leaves no room.
    Doc().Profile().filtersMask = 0x1 | 0x2;
    Doc().Profile().userCalories = 1;
    Doc().SaveProfile();
    Doc().ComputeDay(Doc().Day().id);
    auto d = Open(true, true);
    // Every folder, the root included, lists nothing with the filter on.
    for (quint32 folder : {0u, 1u, 2u, 3u}) {
        Choose(*d, folder);
        EXPECT_EQ(d->Foods()->topLevelItemCount(), 0) << folder;
    }
    d->Command(32849)->trigger(); // the filter off
    EXPECT_FALSE(d->FilterOn());
    // With the filter off, folder 3, the last chosen, lists its two juices.
    EXPECT_EQ(Rows(*d), (QStringList{"Apple Juice, canned", "Orange juice"}));
}

TEST_F(NutrientDatabaseTest, FoldersAreMadeNamedAndMovedFromTheCommandBar)
{
    auto d = Open();
    // A second-level folder takes no folder.
    Choose(*d, 3);
    // 32813 makes a folder; folder 3 lies two levels down, so it is refused with a message.
    d->Command(32813)->trigger();
    EXPECT_EQ(m_box.Texts().last(),
              QStringLiteral("Folders can only be created in Root or first level folders."));

    // A new folder in Drinks, named as typed.
    Choose(*d, 2);
    // In folder 2 a new folder begins with its name open for editing.
    d->Command(32813)->trigger();
    ASSERT_TRUE(d->Tree()->IsEditingLabel());
    auto* editor = d->Tree()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Teas"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the edit ends after the key
    EXPECT_FALSE(d->Tree()->IsEditingLabel());
    EXPECT_TRUE(d->isVisible()); // Enter ended the edit, not the dialog
    FoodTree tree(m_env->Store());
    // The new folder takes id 4, the next after the fixture's three.
    ASSERT_TRUE(tree.Folder(4));
    EXPECT_EQ(tree.Folder(4)->name, QStringLiteral("Teas"));
    EXPECT_EQ(tree.ParentOf(4), 2u);

    // Juices cut and pasted on Fruit: it becomes Fruit's.
    Choose(*d, 3);
    d->Tree()->setFocus();
    // 32816 cuts and 32817 pastes; with the tree focused, both act on folders.
    d->Command(32816)->trigger();
    Choose(*d, 1);
    d->Command(32817)->trigger();
    EXPECT_EQ(tree.ParentOf(3), 1u);
    // The moved folder stays chosen after the paste.
    EXPECT_EQ(d->Tree()->SelectedFolder(), std::optional<quint32>(3));

    // Foods cut from the list and pasted with Root chosen.
    d->Foods()->setFocus();
    QApplication::processEvents();
    // Focus in the list makes the same commands act on the selected foods.
    EXPECT_EQ(d->FocusedPane(), FoodEditor::Pane::List);
    SelectRow(*d, QStringLiteral("Orange juice"));
    d->Command(32816)->trigger();
    Choose(*d, 0);
    d->Command(32817)->trigger();
    // The root now lists its own pears and the pasted orange juice.
    EXPECT_EQ(Rows(*d), (QStringList{"Juicy pears", "Orange juice"}));
}

TEST_F(GuiTest, CheddarFromTheDefaultDatabaseThroughTheDiary)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    // New meal: the empty database gets the default one; cheddar is chosen from its folder.
    RecordStore& store = m_env->Store();
    OnNextModal([&store](QWidget* w) {
        auto* d = qobject_cast<CNutrientDBDlg*>(w);
        ASSERT_TRUE(d);
        const qint64 cheese =
            FoodTree(store).FindSubFolder(QStringLiteral("Dairy and Egg Products"), QStringLiteral("Cheese"));
        ASSERT_GT(cheese, 0);
        d->Tree()->SelectFolder(static_cast<quint32>(cheese));
        QTreeWidget* list = d->Foods();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setSelected(list->topLevelItem(i)->text(0) ==
                                               QStringLiteral("Cheese, cheddar"));
        ASSERT_EQ(list->selectedItems().size(), 1);
        d->accept();
    });
    Frame().RunCommand(32812);
    auto* diary = qobject_cast<CFoodDBView*>(Frame().CurrentView());
    ASSERT_TRUE(diary);
    ASSERT_EQ(diary->List()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = diary->List()->topLevelItem(0);
    // The default serving read from the document: a 28 g slice.
    const CFoodDBDoc::Serving serving = Doc().DefaultServing(1009);
    EXPECT_EQ(serving.name, QStringLiteral("1 slice (1 oz)"));
    EXPECT_EQ(serving.grams, 28);
    // 403 kcal per 100 g times 28 g is 112.84 kcal; the row shows it with one decimal, the total
    // field with none.
    const double kcal = 403 * 28 / 100.0;
    EXPECT_EQ(row->text(1), QStringLiteral("Cheese, cheddar"));
    EXPECT_EQ(row->text(2), FormatFixed(kcal, 6, 1));
    EXPECT_EQ(row->text(3), QStringLiteral("  1.00 x 1 slice (1 oz)"));
    EXPECT_EQ(Control<CColorEdit>(diary, 1185)->text(), FormatFixed(kcal, 5, 0));

    // Two servings in its properties: the totals double.
    row->setSelected(true);
    OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<CMealPropertiesDlg*>(w);
        ASSERT_TRUE(d);
        // 2.00 servings double the row and the total to 225.68 kcal.
        Control<QComboBox>(d, 1119)->setCurrentText(QStringLiteral("2.00"));
        d->accept();
    });
    Frame().RunCommand(32815);
    row = diary->List()->topLevelItem(0);
    EXPECT_EQ(row->text(2), FormatFixed(2 * kcal, 6, 1));
    EXPECT_EQ(row->text(3), QStringLiteral("  2.00 x 1 slice (1 oz)"));
    EXPECT_EQ(Control<CColorEdit>(diary, 1185)->text(), FormatFixed(2 * kcal, 5, 0));

    // Delete, after its question.
    row->setSelected(true);
    // No answer is queued; the delete goes ahead after its question and the total falls to 0.
    Frame().RunCommand(32814);
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Are you sure you want to delete Cheese, cheddar"));
    EXPECT_EQ(diary->List()->topLevelItemCount(), 0);
    EXPECT_EQ(Control<CColorEdit>(diary, 1185)->text(), FormatFixed(0, 5, 0));

    // Found again by typing in New meal: it comes back with the amount last eaten.
    OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<CNutrientDBDlg*>(w);
        ASSERT_TRUE(d);
        d->Tree()->setFocus();
        QTest::keyClicks(d->Tree(), QStringLiteral("cheddar"));
        const QList<QTreeWidgetItem*> rows =
            d->Foods()->findItems(QStringLiteral("Cheese, cheddar"), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        // The current row is set on the exact name among the matches, and Return in the field
        // takes it.
        d->Foods()->setCurrentItem(rows.first());
        QTest::keyClick(d->FindField(), Qt::Key_Return);
    });
    Frame().RunCommand(32812);
    ASSERT_EQ(diary->List()->topLevelItemCount(), 1);
    EXPECT_EQ(diary->List()->topLevelItem(0)->text(3), QStringLiteral("  2.00 x 1 slice (1 oz)"));
}

TEST_F(NutrientDatabaseTest, ImportAsksThenOpensTheBrowserOnTheImportedFoods)
{
    const QString path = m_dir.filePath(QStringLiteral("extra.csv"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One data row; its group and subgroup become the folders Snacks and Bars, and the nine
        // ",,0" pieces add the remaining columns.
        QByteArray line = "200001,Snacks,Bars,Granola bar,471,10,20,2,4,12,64,29,0,0,5,290,100,1 bar,24";
        for (int i = 0; i < 9; ++i)
            line += ",,0";
        f.write("id,group,subgroup,name\n" + line + "\n"); // the first line names the columns
    }
    const auto chooseFile = [&path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        ChooseFile(dialog, path);
    };
    // Cancelled at the question: nothing imported.
    m_box.Answer(IMessageBox::Result::Cancel);
    OnNextModal(chooseFile);
    // 32787 is the import: the file dialog is answered with the file, then the question is
    // cancelled.
    Frame().RunCommand(32787);
    EXPECT_EQ(
        m_box.Texts().last(),
        QStringLiteral("New entries will be appended to Nutrient Database. Existing entries will be updated. "
                       "Continue?"));
    EXPECT_EQ(FoodTree(m_env->Store()).FindTopFolder(QStringLiteral("Snacks")), -1);

    QStringList shown;
    // Accepted this time; the browser that opens after the import is checked from a nested
    // handler.
    OnNextModal([&](QWidget* w) {
        chooseFile(w);
        OnNextModal([&shown](QWidget* browser) {
            auto* d = qobject_cast<CNutrientDBDlg*>(browser);
            ASSERT_TRUE(d);
            for (int i = 0; i < d->Tree()->Root()->childCount(); ++i)
                shown << d->Tree()->Root()->child(i)->text(0);
            d->reject();
        });
    });
    Frame().RunCommand(32787);
    // The new top folder is listed among the fixture's, by name.
    EXPECT_EQ(shown, (QStringList{"Drinks", "Fruit", "Snacks"}));
    const qint64 bars =
        FoodTree(m_env->Store()).FindSubFolder(QStringLiteral("Snacks"), QStringLiteral("Bars"));
    ASSERT_GT(bars, 0);
    CNutrientDBDlg::RunParameters run;
    // A dialog built without being shown is enough to list a folder's rows.
    CNutrientDBDlg d(Doc(), m_folders, m_box, m_wait, run);
    d.Tree()->SelectFolder(static_cast<quint32>(bars));
    EXPECT_EQ(Rows(d), QStringList{QStringLiteral("Granola bar")});
}

TEST_F(GuiTest, BanAndEnterPutTheBananaInTheDiary)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<CNutrientDBDlg*>(w);
        ASSERT_TRUE(d);
        QApplication::setActiveWindow(d);
        // "ban" is typed into the tree; Return in the field takes the first match into the new
        // meal.
        QTest::keyClicks(d->Tree(), QStringLiteral("ban"));
        QTest::keyClick(d->FindField(), Qt::Key_Return);
    });
    Frame().RunCommand(32812); // New meal
    auto* diary = qobject_cast<CFoodDBView*>(Frame().CurrentView());
    ASSERT_TRUE(diary);
    ASSERT_EQ(diary->List()->topLevelItemCount(), 1);
    // The serving text comes from the food's default serving, read from the document.
    const CFoodDBDoc::Serving serving = Doc().DefaultServing(9040);
    EXPECT_EQ(diary->List()->topLevelItem(0)->text(1), QStringLiteral("Bananas, raw"));
    EXPECT_EQ(diary->List()->topLevelItem(0)->text(3), QStringLiteral("  1.00 x ") + serving.name);
}

// On the screen's narrow list the matches typed for show the energy of their default serving and
// that serving beside their name, as the food's label has them; the folders browsed keep names alone.
TEST_F(GuiTest, TypedMatchesShowTheirServingOnTheScreensList)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    RecordStore& store = m_env->Store();
    bool looked = false;
    OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<CNutrientDBDlg*>(w);
        ASSERT_TRUE(d);
        QApplication::setActiveWindow(d);
        // The dialog has the fixed size 240 by 320.
        EXPECT_EQ(d->size(), QSize(240, 320));
        QTreeWidget* list = d->Foods();
        // Browsing shows the name column alone.
        EXPECT_TRUE(list->isColumnHidden(1));
        EXPECT_TRUE(list->isColumnHidden(2));

        QTest::keyClicks(d->Tree(), QStringLiteral("banana"));
        ASSERT_GT(list->topLevelItemCount(), 0);
        QTreeWidgetItem* first = list->topLevelItem(0);
        EXPECT_EQ(first->text(0), QStringLiteral("Bananas, raw"));
        // The row's food id is in Qt::UserRole of column 0; its label gives the energy and the
        // serving to compare.
        const FoodLabel label = FoodLabel::Of(store, first->data(0, Qt::UserRole).toUInt());
        EXPECT_EQ(first->text(1), QStringLiteral("105 kcal"));
        EXPECT_EQ(first->text(1), label.Rows().front().value.trimmed());
        EXPECT_EQ(first->text(2), label.Serving());

        // Every column in the list's width: nothing to scroll across.
        for (int c = 0; c < 3; ++c) {
            EXPECT_FALSE(list->isColumnHidden(c)) << "column " << c;
            EXPECT_LE(list->header()->sectionViewportPosition(c) + list->columnWidth(c),
                      list->viewport()->width())
                << "column " << c;
        }
        // The name and the energy whole, the serving without its explanation in brackets.
        const QFontMetrics names(list->font());
        // The name must fit with the icon and 16 pixels to spare; the figures need 6.
        EXPECT_LE(names.horizontalAdvance(first->text(0)) + list->iconSize().width() + 16,
                  list->columnWidth(0))
            << "the name cut short";
        const QFontMetrics figures(FoodFiguresDelegate::CompactFont(list->font()));
        EXPECT_LE(figures.horizontalAdvance(first->text(1)) + 6, list->columnWidth(1))
            << "the energy cut short";
        EXPECT_EQ(FoodFiguresDelegate::Fitted(first->text(2), figures, list->columnWidth(2) - 6),
                  QStringLiteral("1 medium"));
        // Drawn: the energy's and the serving's cells of the first row hold more than their background.
        QApplication::processEvents();
        const QImage shot = list->viewport()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        // A cell counts as drawn when more than 20 of its pixels differ from the colour just
        // inside its top-left corner.
        for (int c : {1, 2}) {
            const QRect cell(list->header()->sectionViewportPosition(c), list->visualItemRect(first).top(),
                             list->columnWidth(c), list->visualItemRect(first).height());
            const QColor background =
                shot.pixelColor(int(cell.left() * ratio) + 1, int(cell.top() * ratio) + 1);
            int ink = 0;
            for (int y = int(cell.top() * ratio); y < int(cell.bottom() * ratio); ++y)
                for (int x = int(cell.left() * ratio); x < int(cell.right() * ratio); ++x)
                    ink += shot.pixelColor(x, y) != background;
            EXPECT_GT(ink, 20) << "nothing drawn in column " << c;
        }
        Shot(d, QStringLiteral("nutrient-database-type-ahead-banana"));

        // Escape: the folder's names alone again, scrolled across.
        QTest::keyClick(d->FindField(), Qt::Key_Escape);
        EXPECT_TRUE(list->isColumnHidden(1));
        EXPECT_TRUE(list->isColumnHidden(2));
        // Back to browsing, the name column is 640 wide again.
        EXPECT_EQ(list->columnWidth(0), 640);
        looked = true;
        d->reject();
    });
    Frame().RunCommand(32812); // New meal
    EXPECT_TRUE(looked) << "no food chooser";
}

// A serving too long for its cell loses its explanation in brackets first, then is cut.
TEST_F(GuiTest, AServingTooLongLosesItsBracketsFirst)
{
    // Metrics of the compact figure font at size 11 set every width below.
    const QFontMetrics metrics(FoodFiguresDelegate::CompactFont(ProgramFont(11)));
    const QString medium = QStringLiteral("1 medium (7\" to 7-7/8\" long)");
    struct Case
    {
        QString serving;
        int width;
        QString shown;
    };
    // Each case: the serving, the width given, and what Fitted returns. One pixel short drops the
    // bracketed part; a serving without brackets is elided at the right instead.
    const Case cases[] = {
        {medium, metrics.horizontalAdvance(medium), medium},
        {medium, metrics.horizontalAdvance(medium) - 1, QStringLiteral("1 medium")},
        {medium, metrics.horizontalAdvance(QStringLiteral("1 medium")), QStringLiteral("1 medium")},
        {QStringLiteral("1 cup, sliced"), metrics.horizontalAdvance(QStringLiteral("1 cup, sliced")),
         QStringLiteral("1 cup, sliced")},
        {QStringLiteral("1 cup, sliced"), metrics.horizontalAdvance(QStringLiteral("1 cup")),
         metrics.elidedText(QStringLiteral("1 cup, sliced"), Qt::ElideRight,
                            metrics.horizontalAdvance(QStringLiteral("1 cup")))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoodFiguresDelegate::Fitted(c.serving, metrics, c.width), c.shown)
            << c.serving.toStdString() << " in " << c.width;
}
