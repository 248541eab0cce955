/*
 * Checks the keyboard side of every window of the program through the GUI fixture. One test
 * collects Alt-letter clashes in the main window's views, its menus, the diary list's context menu
 * and each dialog page by page. Another presses F1 in each view and dialog page and expects
 * exactly that window's help topic, and a third finds every topic as an anchor in the help page. A
 * fourth scans the source headers so that the Dialogs() table cannot miss a dialog class, and a
 * last one checks that focus and the current diary entry come back after each diary dialog. The
 * fixture seeds one food with a serving size, creates the parent dialogs some dialogs need on
 * first use, and destroys them child before parent.
 */
#include "app/ui/CAboutBox.h"
#include "app/ui/CBackupDlg.h"
#include "controls/CStripedListCtrl.h"
#include "diary/ui/CCopyEntriesDlg.h"
#include "diary/ui/CExerciseDatabaseDlg.h"
#include "diary/ui/CExercisePropertiesDlg.h"
#include "diary/ui/CFoodDBView.h"
#include "diary/ui/CInternationalSettingsDlg.h"
#include "diary/ui/CMealPropertiesDlg.h"
#include "diary/ui/CMealsPatternDlg.h"
#include "diary/ui/COptionPropertySheet.h"
#include "diary/ui/CQuickAddDlg.h"
#include "diary/ui/CRecentFoodsDlg.h"
#include "diary/ui/CWarningsDlg.h"
#include "fooddb/FoodForm.h"
#include "fooddb/ui/CFoodDetailsDlg.h"
#include "fooddb/ui/CFoodLabelDlg.h"
#include "fooddb/ui/CFoodPropertiesDlg.h"
#include "fooddb/ui/CNutrientDBDlg.h"
#include "fooddb/ui/CSearchDlg.h"
#include "fooddb/ui/CServingSizePropertiesDlg.h"
#include "fooddb/ui/CServingSizesDlg.h"
#include "profile/ui/CBmiChartDlg.h"
#include "profile/ui/CBmiTableDlg.h"
#include "profile/ui/CDietGoalsDlg.h"
#include "profile/ui/CProfilePropertySheet.h"
#include "profile/ui/CProfilesDlg.h"
#include "storage/CFoodTable.h"
#include "storage/CMeasuresTable.h"
#include "support/GuiFixture.h"
#include "ui/HelpKey.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <set>

namespace {

// Record id of the food the fixture seeds; dialogs that edit or show a food all open this one.
constexpr quint32 kBread = 1001;

// "Alt+D" for "&Delete"; empty for a text with no underlined letter.
QString Mnemonic(const QString& text)
{
    return QKeySequence::mnemonic(text).toString();
}

// Underlined letters offered together, by letter, each with the texts that carry it.
using Letters = std::map<QString, QStringList>;

// A text without an underlined letter is dropped, so it can never count as a clash.
void Add(Letters& letters, const QString& text)
{
    if (const QString key = Mnemonic(text); !key.isEmpty())
        letters[key] << text;
}

// The letters of one menu (and of its submenus, each on its own), as "menu: Alt+D: a | b".
QStringList MenuClashes(const QString& where, const QMenu* menu)
{
    QStringList clashes;
    Letters letters;
    // Each menu is checked on its own: a submenu's title counts among its parent's items, while
    // its items are checked in a separate recursive call with the path extended.
    for (QAction* a : menu->actions()) {
        // Separators and hidden actions cannot be reached by a key, so they take no letter.
        if (a->isSeparator() || !a->isVisible())
            continue;
        Add(letters, a->text());
        if (a->menu())
            clashes << MenuClashes(where + QLatin1Char('/') + a->text(), a->menu());
    }
    // std::map keeps letters sorted, so the report always lists clashes in the same order.
    for (const auto& [key, texts] : letters)
        if (texts.size() > 1)
            clashes << QStringLiteral("%1: %2: %3").arg(where, key, texts.join(QLatin1String(" | ")));
    return clashes;
}

// The letters a window offers at once with Alt: the buttons, the captions of fields, the group
// titles and the tabs it shows (what sits on a hidden page does not answer).
QStringList WindowClashes(const QString& where, QWidget* window)
{
    Letters letters;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also returns widgets of child windows, which answer Alt on their own.
        // isVisibleTo drops widgets on hidden pages, which ForEveryPage reaches by turning to
        // them.
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            Add(letters, button->text());
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            Add(letters, label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            Add(letters, group->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                Add(letters, tabs->tabText(i));
    }
    QStringList clashes;
    for (const auto& [key, texts] : letters)
        if (texts.size() > 1)
            clashes << QStringLiteral("%1: %2: %3").arg(where, key, texts.join(QLatin1String(" | ")));
    return clashes;
}

// Turns a dialog to each of its pages in turn (a dialog without pages has one) and runs check.
void ForEveryPage(QWidget* dialog, const std::function<void(const QString& page)>& check)
{
    // The profile sheet is turned through its own SetActivePage rather than a tab widget. Page 0
    // is the one showing, so only later pages are set, and each switch must succeed.
    if (auto* sheet = qobject_cast<CProfilePropertySheet*>(dialog)) {
        for (int i = 0; i < CProfilePropertySheet::kPages; ++i) {
            if (i > 0) {
                EXPECT_TRUE(sheet->SetActivePage(i)) << i;
            }
            check(QStringLiteral("page %1").arg(i + 1));
        }
    } else if (auto* tabs = dialog->findChild<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            check(tabs->tabText(i));
        }
    } else {
        check(QString());
    }
}

// Fixture for these tests: a profile named Anna, the Bread food with a 40 g "slice" serving size,
// the diary view showing, and the main window shown.
class KeysTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        AddProfile(QStringLiteral("Anna"), true);
        CFoodTable foods(m_env->Store());
        // The food and its serving size are written before Start(), so the program starts with
        // them present.
        foods.NewRecord(kBread);
        foods.Load();
        foods.Buffer().name = QStringLiteral("Bread");
        foods.Buffer().referenceWeight = 100;
        foods.Save();
        CMeasuresTable sizes(m_env->Store());
        sizes.NewRecord(kBread);
        sizes.Buffer().description = QStringLiteral("slice");
        sizes.Buffer().weight = 40;
        sizes.Save();
        // The serving size's id is known only after Save; the serving-size dialogs are opened on
        // it.
        m_slice = sizes.Buffer().id;
        Start();
        Frame().ShowView(101); // the diary, where most dialogs open
        Frame().show();
    }

    // A dialog as the program makes it, over the window the program opens it from.
    struct DialogCase
    {
        // The first word must be the class name: the table-coverage test takes the text up to the
        // first space, and later words only tell variants apart.
        const char* name;
        // Kept with its leading '#'; the help-file test drops that character and looks for the
        // rest as an anchor name.
        const char* topic; // what F1 in it opens
        // Called afresh for every test that walks the table, so each test gets its own dialog.
        std::function<std::unique_ptr<QDialog>(KeysTest&)> make;
    };

    // The windows some dialogs are opened from, made when first needed.
    QWidget* Database(bool componentMode)
    {
        // One database dialog per mode, parented to the main window and reused by every case that
        // needs it.
        auto& d = m_databases[componentMode];
        if (!d) {
            CNutrientDBDlg::RunParameters run;
            run.componentMode = componentMode;
            d = std::make_unique<CNutrientDBDlg>(Doc(), m_folders, m_box, m_wait, run, &Frame());
        }
        return d.get();
    }
    QWidget* FoodProperties()
    {
        // The food properties dialog sits over the plain-mode database dialog, which this call
        // creates first if needed.
        if (!m_foodProperties)
            m_foodProperties = std::make_unique<CFoodPropertiesDlg>(Doc(), m_folders, m_box, m_wait, kBread,
                                                                    0, Database(false));
        return m_foodProperties.get();
    }
    QWidget* Wizard()
    {
        if (!m_wizard)
            m_wizard = std::make_unique<CProfilePropertySheet>(QStringLiteral("Profile Settings"), Doc(),
                                                               m_box, &Frame());
        return m_wizard.get();
    }
    QWidget* ServingSizes()
    {
        // Building this chains down: database dialog, then food properties, then serving sizes
        // over it.
        if (!m_servingSizes)
            m_servingSizes =
                std::make_unique<CServingSizesDlg>(m_env->Store(), kBread, m_slice, m_box, FoodProperties());
        return m_servingSizes.get();
    }

    // Every dialog of the program. A new dialog class belongs here: the test below fails until
    // it is.
    static std::vector<DialogCase> Dialogs()
    {
        // withTime picks both the title and the parent, the main window for a diary meal and the
        // food properties dialog for a food's serving size.
        const auto meal = [](bool withTime) {
            return [withTime](KeysTest& t) -> std::unique_ptr<QDialog> {
                const IMealPropertiesDialog::Values values{
                    kBread, QStringLiteral("Bread"), 40, 1, QStringLiteral("slice"), 12, 0};
                return std::make_unique<CMealPropertiesDlg>(
                    withTime ? QStringLiteral("Meal properties") : QStringLiteral("Food Serving Size"),
                    values, withTime, t.m_env->Store(), t.m_box, withTime ? &t.Frame() : t.FoodProperties());
            };
        };
        const auto backup = [](CBackupDlg::Kind kind) {
            return [kind](KeysTest& t) -> std::unique_ptr<QDialog> {
                return std::make_unique<CBackupDlg>(kind, t.m_folders.DocumentsDir(), &t.Frame());
            };
        };
        // A class appears more than once when it opens in different modes; each entry gives its
        // variant after the class name.
        return {
            {"CAboutBox", "#About", [](KeysTest& t) { return std::make_unique<CAboutBox>(&t.Frame()); }},
            {"CBackupDlg", "#backup_restore", backup(CBackupDlg::Kind::BackupAll)},
            {"CBackupDlg restore all", "#backup_restore", backup(CBackupDlg::Kind::RestoreAll)},
            {"CBackupDlg restore foods", "#backup_restore", backup(CBackupDlg::Kind::RestoreNutrients)},
            {"CDietGoalsDlg", "#views_profile_settings",
             [](KeysTest& t) {
                 return std::make_unique<CDietGoalsDlg>(t.Doc().Profile(), t.m_box, t.Wizard());
             }},
            {"CBmiTableDlg", "#views_profile_settings",
             [](KeysTest& t) { return std::make_unique<CBmiTableDlg>(1.8, &t.Frame()); }},
            {"CBmiChartDlg", "#views_profile_settings",
             [](KeysTest& t) { return std::make_unique<CBmiChartDlg>(180, 80, t.Wizard()); }},
            {"CProfilePropertySheet", "#views_profile_settings",
             [](KeysTest& t) {
                 return std::make_unique<CProfilePropertySheet>(QStringLiteral("New profile"), t.Doc(),
                                                                t.m_box, &t.Frame());
             }},
            {"CProfilesDlg", "#file_open_profile",
             [](KeysTest& t) { return std::make_unique<CProfilesDlg>(t.Doc(), &t.Frame()); }},
            {"CExercisePropertiesDlg", "#exercise_database",
             [](KeysTest& t) {
                 return std::make_unique<CExercisePropertiesDlg>(QStringLiteral("Walking"), 30, 9, 0,
                                                                 &t.Frame());
             }},
            {"CExerciseDatabaseDlg", "#exercise_database",
             [](KeysTest& t) { return std::make_unique<CExerciseDatabaseDlg>(&t.Frame()); }},
            {"COptionPropertySheet", "#options_settings",
             [](KeysTest& t) {
                 return std::make_unique<COptionPropertySheet>(t.Doc().Profile(), t.m_box, &t.Frame());
             }},
            {"CCopyEntriesDlg", "#views_nutrition_diary",
             [](KeysTest& t) {
                 const FileTime today = t.m_env->TheClock().Today();
                 return std::make_unique<CCopyEntriesDlg>(QStringLiteral("the whole day"), today.AddDays(1),
                                                          today, QTime(19, 0), true, &t.Frame());
             }},
            {"CQuickAddDlg", "#views_nutrition_diary",
             [](KeysTest& t) { return std::make_unique<CQuickAddDlg>(19, 0, t.m_box, &t.Frame()); }},
            {"CMealsPatternDlg", "#views_profile_settings",
             [](KeysTest& t) {
                 return std::make_unique<CMealsPatternDlg>(t.Doc().Profile(), t.m_box, t.Wizard());
             }},
            {"CInternationalSettingsDlg", "#getting_started",
             [](KeysTest& t) { return std::make_unique<CInternationalSettingsDlg>(&t.m_flags, &t.Frame()); }},
            {"CRecentFoodsDlg", "#views_nutrition_diary",
             [](KeysTest& t) { return std::make_unique<CRecentFoodsDlg>(t.m_env->Store(), &t.Frame()); }},
            {"CMealPropertiesDlg", "#views_nutrition_diary", meal(true)},
            {"CMealPropertiesDlg food serving size", "#nutrition_properties", meal(false)},
            {"CWarningsDlg", "#views_nutrition_diary",
             [](KeysTest& t) { return std::make_unique<CWarningsDlg>(0x3, &t.Frame()); }},
            {"CFoodDetailsDlg", "#nutrition_database_details",
             [](KeysTest& t) {
                 // A failed load is reported, but the dialog is still made with whatever the form
                 // holds.
                 FoodForm form(t.m_env->Store());
                 EXPECT_TRUE(form.Load(kBread));
                 return std::make_unique<CFoodDetailsDlg>(form.Food(), false, t.m_box, t.FoodProperties());
             }},
            {"CNutrientDBDlg", "#edit_nutrition_database",
             [](KeysTest& t) {
                 return std::make_unique<CNutrientDBDlg>(t.Doc(), t.m_folders, t.m_box, t.m_wait,
                                                         CNutrientDBDlg::RunParameters{}, &t.Frame());
             }},
            {"CNutrientDBDlg choosing a food", "#nutrition_database",
             [](KeysTest& t) {
                 CNutrientDBDlg::RunParameters run;
                 run.componentMode = true;
                 return std::make_unique<CNutrientDBDlg>(t.Doc(), t.m_folders, t.m_box, t.m_wait, run,
                                                         &t.Frame());
             }},
            {"CFoodPropertiesDlg", "#nutrition_properties",
             [](KeysTest& t) {
                 return std::make_unique<CFoodPropertiesDlg>(t.Doc(), t.m_folders, t.m_box, t.m_wait,
                                                             std::nullopt, 0, t.Database(false));
             }},
            {"CServingSizePropertiesDlg", "#serving_sizes",
             [](KeysTest& t) {
                 return std::make_unique<CServingSizePropertiesDlg>(QStringLiteral("cup"), 240, t.m_box,
                                                                    t.ServingSizes());
             }},
            {"CServingSizesDlg", "#serving_sizes",
             [](KeysTest& t) {
                 return std::make_unique<CServingSizesDlg>(t.m_env->Store(), kBread, t.m_slice, t.m_box,
                                                           t.FoodProperties());
             }},
            {"CSearchDlg", "#nutrition_database",
             [](KeysTest& t) { return std::make_unique<CSearchDlg>(t.Database(false)); }},
            {"CFoodLabelDlg", "#nutrition_database",
             [](KeysTest& t) {
                 return std::make_unique<CFoodLabelDlg>(t.m_env->Store(), kBread, t.Database(true));
             }},
        };
    }

    // Making the dialog the active window lets key presses and focus go to it, and processing
    // events lets it finish showing before anything is checked.
    static void Show(QWidget* dialog)
    {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QApplication::processEvents();
    }

    quint32 m_slice = 0;
    // Filled in by CInternationalSettingsDlg, which is given its address.
    quint32 m_flags = 0;
    std::map<bool, std::unique_ptr<CNutrientDBDlg>> m_databases;
    std::unique_ptr<CFoodPropertiesDlg> m_foodProperties;
    std::unique_ptr<CProfilePropertySheet> m_wizard;
    std::unique_ptr<CServingSizesDlg> m_servingSizes;

    // Each owned dialog is destroyed before the one it is parented to. Deleting a Qt parent
    // deletes its children, so a child would otherwise be deleted a second time by its unique_ptr.
    void TearDown() override
    {
        m_servingSizes.reset();
        m_foodProperties.reset();
        m_databases.clear();
        m_wizard.reset();
        GuiTest::TearDown();
    }
};

// The main window's views, by template, with the topic of each.
const std::pair<int, const char*> kViews[] = {
    {106, "#getting_started"}, {101, "#views_nutrition_diary"}, {174, "#views_nutrition_details"},
    {252, "#views_graphs"},    {170, "#views_weight_tracker"},  {169, "#views_profile_settings"},
};

} // namespace

TEST_F(KeysTest, NoTwoItemsOfAMenuOrADialogShareAnUnderlinedLetter)
{
    // Clashes from every window are gathered first, so a single failure lists all of them.
    QStringList clashes;
    // The main window with each of its views, and every menu it has.
    for (const auto& [view, topic] : kViews) {
        Frame().ShowView(view);
        QApplication::processEvents();
        clashes << WindowClashes(QStringLiteral("main window, view %1").arg(view), &Frame());
        // Menus are looked up again under each view, since what a view shows may change the menus.
        for (const QMenu* menu : Frame().findChildren<QMenu*>())
            clashes << MenuClashes(QStringLiteral("view %1, menu %2").arg(view).arg(menu->title()), menu);
    }
    // The diary's list offers a menu of its own on a long press.
    Frame().ShowView(101);
    for (QMenu* menu : Frame().findChildren<QMenu*>()) {
        if (menu->title() != QLatin1String("File"))
            continue;
        // adjustSize gives the File menu its size without opening it, so it can be shot.
        menu->adjustSize();
        Shot(menu, QStringLiteral("menu-file"));
    }
    auto* list = Frame().CurrentView()->findChild<QTreeWidget*>();
    ASSERT_TRUE(list);
    int contextMenus = 0;
    // The timer inspects and closes whatever popup is active. The count is checked right after the
    // emit, so the menu must open, and the timer fire, before the emit returns.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++contextMenus;
            clashes << MenuClashes(QStringLiteral("diary list menu"), menu);
            menu->close();
        }
    });
    // The signal is emitted directly with a point inside the list, as a long press or right click
    // would produce.
    emit list->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(contextMenus, 1);

    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        // Each dialog is made fresh and destroyed at the end of its turn.
        std::unique_ptr<QDialog> dialog = c.make(*this);
        Show(dialog.get());
        ForEveryPage(dialog.get(), [&](const QString& page) {
            clashes << WindowClashes(QString::fromLatin1(c.name) + QLatin1Char(' ') + page, dialog.get());
        });
        for (const QMenu* menu : dialog->findChildren<QMenu*>())
            clashes << MenuClashes(QString::fromLatin1(c.name) + QLatin1String(" menu"), menu);
    }
    // Comparing against an empty list makes a failure print every clash, one per line.
    EXPECT_EQ(clashes, QStringList()) << clashes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(KeysTest, F1InEveryDialogOpensItsOwnTopic)
{
    QStringList opened;
    // The key handler reports topics to this lambda instead of opening help, and lives until the
    // test ends.
    const HelpKey key([&opened](const QString& topic) { opened << topic; });
    const auto pressF1 = [&](QWidget* window) {
        opened.clear();
        // F1 goes where a real key press would: the focus widget if it belongs to this window,
        // otherwise the window itself.
        QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                              ? QApplication::focusWidget()
                              : window;
        QTest::keyClick(target, Qt::Key_F1);
        // The list is cleared before each press, so exactly one entry means one handler answered
        // with one topic.
        return opened;
    };
    for (const auto& [view, topic] : kViews) {
        Frame().ShowView(view);
        Show(&Frame());
        EXPECT_EQ(pressF1(&Frame()), QStringList{QString::fromLatin1(topic)}) << "view " << view;
    }
    // Dialogs open over the diary view, as in SetUp.
    Frame().ShowView(101);
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make(*this);
        Show(dialog.get());
        ForEveryPage(dialog.get(), [&](const QString& page) {
            EXPECT_EQ(pressF1(dialog.get()), QStringList{QString::fromLatin1(c.topic)}) << page.toStdString();
        });
    }
}

TEST_F(KeysTest, EveryTopicIsInTheHelpFile)
{
    // The help page is read from the source tree, so every topic must exist as an anchor there and
    // not only in a built copy.
    QFile help(QStringLiteral(VELLAMO_SOURCE_DIR "/resources/Vellamo.htm"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(help.readAll());
    // A set, because many dialogs share a topic and each is checked once.
    std::set<QString> topics;
    for (const auto& [view, topic] : kViews)
        topics.insert(QString::fromLatin1(topic));
    for (const DialogCase& c : Dialogs())
        topics.insert(QString::fromLatin1(c.topic));
    for (const QString& topic : topics)
        EXPECT_TRUE(text.contains(QStringLiteral("name=\"%1\"").arg(topic.mid(1)))) << topic.toStdString();
}

TEST_F(KeysTest, TheTablesHoldEveryDialogOfTheProgram)
{
    // Every class of the sources that is a dialog, through any number of bases.
    std::map<QString, QString> baseOf;
    // Only the first public base of a plain "class X : public Y" or "class X final : public Y" is
    // captured; other forms of declaration are not seen. A class name found in two headers keeps
    // the base from the last one read.
    const QRegularExpression derived(
        QStringLiteral("class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(\\w+)"));
    QDirIterator files(QStringLiteral(VELLAMO_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile header(files.next());
        ASSERT_TRUE(header.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(header.readAll());
        for (auto m = derived.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            baseOf[found.captured(1)] = found.captured(2);
        }
    }
    // Every class that some class derives from, dialog or not.
    std::set<QString> bases;
    for (const auto& [name, base] : baseOf)
        bases.insert(base);
    std::set<QString> dialogs;
    for (const auto& [name, base] : baseOf) {
        QString b = base;
        // The walk follows known bases until a class the sources do not declare. QMessageBox and
        // QWizard stop it because they are Qt classes, which is why they are accepted as dialog
        // roots below.
        while (baseOf.count(b) && b != QLatin1String("QDialog"))
            b = baseOf[b];
        const bool isDialog = b == QLatin1String("QDialog") || b == QLatin1String("QMessageBox") ||
                              b == QLatin1String("QWizard");
        // A class that other classes derive from is left out: it is checked through the classes
        // built on it.
        if (isDialog && !bases.count(name)) // a base of dialogs is tested through them
            dialogs.insert(name);
    }
    // Guards against a scan that finds almost nothing, which would let a short table pass.
    ASSERT_GT(dialogs.size(), 20u);
    std::set<QString> tested;
    for (const DialogCase& c : Dialogs())
        tested.insert(QString::fromLatin1(c.name).section(QLatin1Char(' '), 0, 0));
    // Set equality fails both for a dialog missing from the table and for a table entry that is no
    // dialog class.
    EXPECT_EQ(tested, dialogs);
}

namespace {

// The entry a row of the diary's list shows.
quint32 EntryOf(const QTreeWidgetItem* row)
{
    // A null row gives 0, so "no current row" compares as entry 0.
    return row ? row->data(0, Qt::UserRole).toUInt() : 0;
}

// Top-level rows only; child rows are not counted.
std::set<quint32> Entries(const QTreeWidget* list)
{
    std::set<quint32> ids;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        ids.insert(EntryOf(list->topLevelItem(i)));
    return ids;
}

} // namespace

TEST_F(KeysTest, AfterEachDialogOfTheDiaryTheKeysActOnTheListAgain)
{
    const FileTime today = m_env->TheClock().Today();
    // One entry for today gives the list a row to act on.
    const quint32 first = Doc().AddMealEntry(kBread, 40, 1, QStringLiteral("slice"), today.AddDays(0));
    ASSERT_NE(first, 0u);
    // A recent food lets the recent foods dialog offer a row to choose.
    Doc().NoteRecentFood(kBread, QStringLiteral("Bread"), 40, QStringLiteral("slice"), 1);
    Doc().UpdateAllViews();
    Show(&Frame());
    auto* diary = qobject_cast<CFoodDBView*>(Frame().CurrentView());
    ASSERT_TRUE(diary);
    QTreeWidget* list = diary->List();
    // The list starts focused with its first row current, as a user at the diary would have it.
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));

    // A dialog holding a tree gets its first row chosen before OK, so accepting has something to
    // add. accept is queued so it runs once the dialog's own event loop is turning.
    const auto accept = [](QWidget* w) {
        if (auto* chooser = w->findChild<QTreeWidget*>(); chooser && chooser->topLevelItemCount() > 0)
            chooser->setCurrentItem(chooser->topLevelItem(0));
        QMetaObject::invokeMethod(w, "accept", Qt::QueuedConnection);
    };
    const auto reject = [](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); };
    const auto key = [&](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // k and modifiers are copied because this closure is called after the outer lambda's
        // parameters are gone.
        return [&, k, modifiers] {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : static_cast<QWidget*>(&Frame()), Qt::Key(k), modifiers);
        };
    };
    // Opens the list's context menu and has the timer press Return on its first action, which the
    // case names treat as Copy to.
    const auto copyTo = [&] {
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->setActiveAction(menu->actions().value(0));
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        emit list->customContextMenuRequested(QPoint(5, 5));
    };
    struct Case
    {
        const char* name;
        std::function<void()> run;
        std::function<void(QWidget*)> answer;
        // Whether answering this case is expected to add exactly one entry to the list.
        bool adds;
    };
    const Case cases[] = {
        {"Properties (Enter), OK", key(Qt::Key_Return), accept, false},
        {"Properties (Enter), Cancel", key(Qt::Key_Return), reject, false},
        {"recent foods, OK", [&] { Frame().DropDown(CommandId::kNew); }, accept, true},
        {"recent foods, Cancel", [&] { Frame().DropDown(CommandId::kNew); }, reject, false},
        {"New exercise (Ctrl+E), OK", key(Qt::Key_E, Qt::ControlModifier), accept, true},
        {"New exercise (Ctrl+E), Cancel", key(Qt::Key_E, Qt::ControlModifier), reject, false},
        {"New meal (Ctrl+N), Cancel", key(Qt::Key_N, Qt::ControlModifier), reject, false},
        {"Copy to, OK", copyTo, accept, false},
        {"Copy to, Cancel", copyTo, reject, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<quint32> before = Entries(list);
        const quint32 current = EntryOf(list->currentItem());
        int answered = 0;
        // The handler must run once per case, so each action has to bring up one modal window.
        OnNextModal([&](QWidget* w) {
            ++answered;
            c.answer(w);
        });
        c.run();
        // The window manager gives the window back its turn.
        QApplication::setActiveWindow(&Frame());
        QApplication::processEvents();
        EXPECT_EQ(answered, 1);
        // Focus must be back on the list, not on the main window or another widget.
        EXPECT_EQ(QApplication::focusWidget(), list);
        const std::set<quint32> after = Entries(list);
        // The new id is found as the one in after but not in before, and it must be the current
        // row.
        if (c.adds) {
            ASSERT_EQ(after.size(), before.size() + 1);
            std::set<quint32> added;
            for (quint32 id : after)
                if (!before.count(id))
                    added.insert(id);
            EXPECT_EQ(EntryOf(list->currentItem()), *added.begin()) << "the new entry";
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(EntryOf(list->currentItem()), current) << "the entry chosen before";
        }
        ASSERT_TRUE(list->currentItem());
        EXPECT_TRUE(list->currentItem()->isSelected());
        ASSERT_EQ(QApplication::focusWidget(), list);
    }
    // Down moves on, Delete asks about the entry reached.
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    // The next message box answers Cancel, so Delete only asks and removes nothing.
    m_box.Answer(IMessageBox::Result::Cancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    // Exactly one message box was shown for the Delete press.
    EXPECT_EQ(m_box.Texts().size(), 1);
}
