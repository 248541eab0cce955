/*
 * Drives the main window through its first start, profile handling, view switching, help,
 * translation, nutrient database, backup, about and zoom commands, and checks what each leaves on
 * screen and in the store. Each GuiTest case adds profiles to the store first and then calls
 * Start, which builds the frame. Handlers given to OnNextModal before a command answer the modal
 * dialog that command opens, and a handler can queue the next one from inside itself. Message
 * boxes go to a recording box: answers queued with Answer are used in turn, and the cases read the
 * shown texts afterwards. A few cases check the zoom arithmetic and the style's icons without any
 * window.
 */
#include "app/ui/CAboutBox.h"
#include "app/ui/CBackupDlg.h"
#include "app/ui/ProgramStyle.h"
#include "app/ui/Translations.h"
#include "controls/DialogData.h"
#include "diary/RequirementChecks.h"
#include "diary/ui/CInternationalSettingsDlg.h"
#include "fooddb/NutrientImport.h"
#include "platform/HelpLauncher.h"
#include "platform/ui/ScreenZoom.h"
#include "profile/Measures.h"
#include "profile/ui/CProfilePropertySheet.h"
#include "profile/ui/CProfilesDlg.h"
#include "storage/CFoodTable.h"
#include "support/GuiFixture.h"
#include "ui/CDatePicker.h"
#include "ui/CFormView.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <QTranslator>

namespace {

// Collects the texts of the view commands that carry a check mark, with every '&' mnemonic marker
// removed, so a text such as "&Graphs" compares as "Graphs". An empty list means no view is
// checked.
QStringList CheckedViewItems(CMainFrame& frame)
{
    QStringList checked;
    // The five view commands; 32778 is the diary and 32854 the graphs, as the view switch case
    // runs them.
    for (int id : {32778, 32853, 32854, 32780, 32779})
        if (frame.Command(id)->isChecked())
            checked << frame.Command(id)->text().remove(QLatin1Char('&'));
    return checked;
}

} // namespace

// Finish with Metrics and dd-mm-yyyy, or cancel, which keeps the new profile.
class FirstStartTest : public GuiTest, public ::testing::WithParamInterface<bool>
{
};

// The handlers nest because the profile sheet opens only after the settings dialog closes. Both
// run inside Start, so by the time Start returns the first profile is written and the diary is
// shown.
TEST_P(FirstStartTest, AsksForSettingsThenShowsTheDiary)
{
    const bool finish = GetParam();
    OnNextModal([finish](QWidget* w) {
        auto* dialog = qobject_cast<CInternationalSettingsDlg*>(w);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("International Settings"));
        // A new profile starts with US and mm-dd-yyyy.
        EXPECT_TRUE(Control<QRadioButton>(dialog, 1101)->isChecked());
        EXPECT_TRUE(Control<QRadioButton>(dialog, 1130)->isChecked());
        Shot(dialog, QStringLiteral("international-settings"));
        // Finishing picks the other button of each pair; the check that 1101 is no longer checked
        // shows that the buttons of a pair exclude each other.
        if (finish) {
            Control<QRadioButton>(dialog, 1100)->click();
            Control<QRadioButton>(dialog, 1129)->click();
            EXPECT_FALSE(Control<QRadioButton>(dialog, 1101)->isChecked());
            dialog->accept();
        } else {
            // Rejecting does not stop the first start: the wizard still follows, with the defaults
            // kept.
            dialog->reject();
        }
        // Then the profile wizard, in the measures just chosen.
        OnNextModal([finish](QWidget* w) {
            auto* sheet = qobject_cast<CProfilePropertySheet*>(w);
            ASSERT_TRUE(sheet);
            // The unit label follows the measures just set: centimetres after Metric, inches after
            // the cancelled US default.
            EXPECT_EQ(Control<QLabel>(sheet, 1107)->text(),
                      finish ? QStringLiteral("cm") : QStringLiteral("in"));
            // The typed name is kept although the sheet is closed rather than finished, as the
            // stored name checked below shows.
            Control<QLineEdit>(sheet, 1005)->setText(QStringLiteral("Mia"));
            sheet->close();
        });
    });
    Start();
    EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary);
    // A fresh table over the same store reads what the first start wrote, apart from the frame's
    // own document.
    CProfileTable profiles(m_env->Store(), m_env->TheClock());
    ASSERT_EQ(profiles.Count(), 1u);
    // First then Load fills the buffer with the one record the count just proved.
    profiles.First();
    profiles.Load();
    EXPECT_TRUE(profiles.Buffer().Has(CProfileTable::kOpen));
    EXPECT_EQ(profiles.Buffer().name, QStringLiteral("Mia"));
    // Both stored flags follow the choice: set when finished, clear when cancelled.
    EXPECT_EQ(profiles.Buffer().Has(CProfileTable::kMetric), finish);
    EXPECT_EQ(profiles.Buffer().Has(CProfileTable::kDayMonthYear), finish);
    EXPECT_EQ(IsMetric(), finish);
}

// Names the two instances "finish" and "cancel" instead of 1 and 0, so failures read plainly.
INSTANTIATE_TEST_SUITE_P(FinishOrCancel, FirstStartTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "finish" : "cancel"); });

// Two profiles, neither marked open: the frame opens none, shows the start view and offers only
// the commands that need no profile.
TEST_F(GuiTest, ProfilesButNoneOpenShowTheStartView)
{
    AddProfile(QStringLiteral("Anna"), false);
    AddProfile(QStringLiteral("Ben"), false);
    Start();
    EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kStartView);
    EXPECT_FALSE(Doc().HasOpenProfile());
    // These need an open profile and are disabled; the first five are the view commands.
    for (int id : {32778, 32853, 32854, 32780, 32779, 32777, 32795, 32877})
        EXPECT_FALSE(Frame().Command(id)->isEnabled()) << id;
    // These stay enabled without a profile; among them are New profile (32775) and Open profile
    // (32776).
    for (int id : {32775, 32776, 32785, 57664, 57665, 32787, 32872, 32855, 32856, 32871})
        EXPECT_TRUE(Frame().Command(id)->isEnabled()) << id;
    EXPECT_TRUE(CheckedViewItems(Frame()).isEmpty());
    // No profile also means no command bar buttons and a hidden date bar.
    EXPECT_TRUE(Frame().CommandButtons().isEmpty());
    EXPECT_FALSE(Frame().DateBar()->isVisible());
    Shot(&Frame(), QStringLiteral("start-view"));
    // The guide is gathered from every label in the start view; the joined texts are printed if
    // the expected line is missing.
    QStringList guide;
    for (QLabel* l : Frame().CurrentView()->findChildren<QLabel*>())
        guide << l->text();
    EXPECT_TRUE(guide.contains(QStringLiteral("Please press F1 for help to get started.")))
        << guide.join(QLatin1Char('|')).toStdString();
}

// Two profiles are marked open; the first of them is opened, not the last one added.
TEST_F(GuiTest, TheFirstProfileMarkedOpenIsOpened)
{
    AddProfile(QStringLiteral("Anna"), false);
    const quint32 ben = AddProfile(QStringLiteral("Ben"), true);
    AddProfile(QStringLiteral("Cleo"), true);
    Start();
    EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary);
    EXPECT_EQ(Doc().Profile().id, ben);
    EXPECT_EQ(CheckedViewItems(Frame()), QStringList{QStringLiteral("Diary")});
}

// Starts in the diary, then runs through the other views, closing the profile after each and
// showing the diary again.
TEST_F(GuiTest, ViewSwitchesSetBarsAndCheckMarks)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    CMainFrame& frame = Frame();
    // The diary's command bar and date bar buttons in order; the picker shows day, short month and
    // two-digit year in a fixed 78 by 21 size.
    EXPECT_EQ(frame.CommandButtons(), (QList<int>{32812, 32847, 32814, 32815}));
    EXPECT_EQ(frame.DateBarButtons(), (QList<int>{32857, CDatePicker::kId, 32832, 0, 32835}));
    EXPECT_EQ(frame.DatePicker()->displayFormat(), QStringLiteral("dd MMM yy"));
    EXPECT_EQ(frame.DatePicker()->size(), QSize(78, 21));
    EXPECT_EQ(frame.HelpTopic(), QStringLiteral("#views_nutrition_diary"));

    frame.RunCommand(32854); // Graphs
    EXPECT_EQ(frame.CurrentViewType(), CMainFrame::kGraphs);
    EXPECT_FALSE(frame.DateBar()->isVisible());
    // Leaving the diary destroys the picker, so DatePicker returns null until the diary comes
    // back.
    EXPECT_EQ(frame.DatePicker(), nullptr);
    EXPECT_TRUE(frame.CommandButtons().isEmpty());
    EXPECT_EQ(CheckedViewItems(frame), QStringList{QStringLiteral("Graphs")});
    EXPECT_EQ(frame.HelpTopic(), QStringLiteral("#views_graphs"));

    frame.RunCommand(32778); // back to the diary: a new picker
    EXPECT_TRUE(frame.DateBar()->isVisible());
    ASSERT_NE(frame.DatePicker(), nullptr);
    // A new picker starts on the clock's today, not on a date kept from the destroyed one.
    EXPECT_EQ(frame.DatePicker()->Date(), m_env->TheClock().Today());

    // Each view command with its command bar buttons; an empty list means the view has no command
    // bar. Only 32853 shows the date bar besides the diary.
    const std::pair<int, QList<int>> views[] = {
        {32853, {32857, 32859, 32860, 32870}},
        {32779, {32806, 0, 32797, 32798, 32800}},
        {32780, {}},
    };
    for (const auto& [command, buttons] : views) {
        frame.RunCommand(command);
        EXPECT_EQ(frame.CommandButtons(), buttons) << command;
        EXPECT_EQ(frame.DateBar()->isVisible(), command == 32853) << command;
        // "Close profile" from any view leaves no check mark.
        frame.RunCommand(32777);
        EXPECT_EQ(frame.CurrentViewType(), CMainFrame::kStartView);
        EXPECT_TRUE(CheckedViewItems(frame).isEmpty()) << command;
        // Template 101 is the diary, which the loop's next command and the last check expect to
        // start from.
        frame.ShowView(101);
    }
    // A template that is no view changes nothing.
    frame.ShowView(999);
    EXPECT_EQ(frame.CurrentViewType(), CMainFrame::kDiary);
}

// The companion flag is saved and the diary shown again so its command bar is rebuilt; the second
// button changes from 32847 to 32869.
TEST_F(GuiTest, TheCompanionOptionSwapsNewExerciseForLaunch)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    Doc().Profile().Set(CProfileTable::kCompanionExercises, true);
    Doc().SaveProfile();
    Frame().ShowView(101);
    EXPECT_EQ(Frame().CommandButtons(), (QList<int>{32812, 32869, 32814, 32815}));
}

TEST_F(GuiTest, HelpOpensTheViewerWithFileAndTopic)
{
    // The record file collects what the help viewer is called with; the script appends every
    // argument it gets to it, one per line.
    const QString record = m_dir.filePath(QStringLiteral("help-args"));
    const QString viewer = m_dir.filePath(QStringLiteral("viewer.sh"));
    QFile script(viewer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // printf with '%s\n' writes each argument on its own line, and >> keeps the lines of earlier
    // calls, since three calls write to the same file.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(record).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The environment variable sends help to the script; it is unset at the end so later tests in
    // the process do not see it.
    qputenv("VELLAMO_HELP_VIEWER", viewer.toUtf8());

    AddProfile(QStringLiteral("Anna"), true);
    Start();
    // Three help requests in all: this direct one, F1 in a diary field and F1 on the about box's
    // button.
    HelpLauncher::OpenHelp(QStringLiteral("#options_settings"));
    // F1 wherever the focus is: a field of the diary, then a dialog over it.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(Frame().CurrentView()->findChildren<QLineEdit*>().value(0), &f1);
    CAboutBox about(&Frame());
    QApplication::sendEvent(about.findChild<QPushButton*>(), &f1);
    QFile out(record);
    QByteArray lines;
    // Polls up to 500 times, 10 ms apart, about five seconds, until three newlines have arrived; a
    // failed open only means the file is not there yet.
    for (int i = 0; i < 500 && lines.count('\n') < 3; ++i) {
        QThread::msleep(10);
        if (out.open(QIODevice::ReadOnly)) {
            lines = out.readAll();
            out.close();
        }
    }
    // Each viewer is a process of its own, so their lines may come in any order.
    QList<QByteArray> topics = lines.split('\n');
    // After sorting, the empty piece left after the last newline comes first; each argument is the
    // help file's name with the topic after '#'.
    std::sort(topics.begin(), topics.end());
    EXPECT_EQ(topics, (QList<QByteArray>{"", "Vellamo.htm#About", "Vellamo.htm#options_settings",
                                         "Vellamo.htm#views_nutrition_diary"}));
    qunsetenv("VELLAMO_HELP_VIEWER");
}

TEST_F(GuiTest, TheMenusSpeakAnInstalledTranslation)
{
    // A Finnish translation of one command, made as a translator makes one.
    QFile ts(m_dir.filePath(QStringLiteral("vellamo_fi.ts")));
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
    // One frame command and one requirements message in Finnish; every other text stays
    // untranslated.
    ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
             "<TS version=\"2.1\" language=\"fi_FI\"><context><name>CMainFrame</name><message>"
             "<source>&amp;New profile</source><translation>&amp;Uusi profiili</translation>"
             "</message></context><context><name>Requirements</name><message>"
             "<source>Energy intake exceeded</source><translation>Energiansaanti ylitetty</translation>"
             "</message></context></TS>\n");
    ts.close();
    // The LRELEASE_BIN macro names the lrelease tool, which compiles the .ts file into the .qm
    // file that Install loads; on failure the test stops and prints lrelease's errors.
    QProcess release;
    release.start(QStringLiteral(LRELEASE_BIN),
                  {QStringLiteral("-silent"), ts.fileName(), QStringLiteral("-qm"),
                   m_dir.filePath(QStringLiteral("vellamo_fi.qm"))});
    ASSERT_TRUE(release.waitForFinished() && release.exitCode() == 0)
        << release.readAllStandardError().toStdString();

    // The first folder does not exist, so the Finnish file is found only in the second.
    const QStringList folders = {m_dir.filePath(QStringLiteral("none")), m_dir.path()};
    // No file in these folders fits UK English or German, so Install returns no translator for
    // either.
    EXPECT_EQ(Translations::Install(QLocale(QLocale::English, QLocale::UnitedKingdom), folders), nullptr);
    EXPECT_EQ(Translations::Install(QLocale(QLocale::German, QLocale::Germany), folders), nullptr);
    QTranslator* finnish = Translations::Install(QLocale(QLocale::Finnish, QLocale::Finland), folders);
    ASSERT_TRUE(finnish);
    AddProfile(QStringLiteral("Anna"), true);
    // The translator is installed before Start, so the frame builds its menus in Finnish.
    Start();
    EXPECT_EQ(Frame().Command(CommandId::kNewProfile)->text(), QStringLiteral("&Uusi profiili"));
    // The core's texts too, as the warnings show them.
    EXPECT_EQ(Requirements::Message(1), QStringLiteral("Energiansaanti ylitetty"));
    // A text the translation leaves out stays as written.
    EXPECT_EQ(Frame().Command(CommandId::kOpenProfile)->text(), QStringLiteral("&Open profile"));
    EXPECT_EQ(Requirements::Message(2), QStringLiteral("Protein exceeded"));
    // The translator is removed and deleted so later tests see the untranslated texts; the caller
    // owns what Install returns.
    QCoreApplication::removeTranslator(finnish);
    delete finnish;
}

TEST_F(GuiTest, DeleteNutrientDatabaseAsksFirst)
{
    AddProfile(QStringLiteral("Anna"), true);
    // Both calls fill the store with the default database, so there are foods to delete; before is
    // their count.
    NutrientImport(m_env->Store(), nullptr, nullptr).ImportDefaultDatabase(m_folders);
    AppEnvironment::InstallDefaultDatabase(m_folders, nullptr);
    CFoodTable foods(m_env->Store());
    const quint32 before = foods.Count();
    Start();
    // Only one answer is queued: the first run cancels, and the second run, with no answer queued,
    // deletes.
    m_box.Answer(IMessageBox::Result::Cancel);
    Frame().RunCommand(32872);
    EXPECT_EQ(m_box.Texts(),
              QStringList{QStringLiteral(
                  "Are you sure you want to delete the Nutrient Database. All data will be lost.")});
    // The question defaults to Cancel, so a bare Enter would keep the database.
    EXPECT_EQ(m_box.ShownBoxes().back().buttons, IMessageBox::Buttons::OkCancelDefaultCancel);
    EXPECT_EQ(foods.Count(), before);

    Frame().RunCommand(32872);
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Nutrient Database deleted!"));
    EXPECT_EQ(foods.Count(), 0u);
}

TEST_F(GuiTest, BackupAndRestoreDialogs)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    // The command to run, the dialog's template id, its heading, the screenshot name and the
    // message after accepting.
    struct Case
    {
        int command;
        int templateId;
        const char* title;
        const char* shot;
        const char* result;
    };
    const Case cases[] = {
        {32855, 254, "Backup all data", "backup-all", "Backup is finished!"},
        {32871, 263, "Restore Nutrient Database", "restore-nutrients", "Restore is finished!"},
        {32856, 255, "Restore all data", "restore-all", "Restore is finished!"},
    };
    // Each command runs three times: rejected, answered with Enter, then accepted.
    for (const Case& c : cases) {
        // Cancel first: nothing happens.
        OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        // A fresh recording box per run, so Texts holds only that run's messages.
        m_box = RecordingMessageBox();
        Frame().RunCommand(c.command);
        EXPECT_TRUE(m_box.Texts().isEmpty()) << c.title;
        EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary);
        // Enter does what the default button does: a backup starts, a restore is cancelled.
        OnNextModal([](QWidget* w) {
            // The key goes to the focused widget, or to the dialog itself when nothing has the
            // focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
        });
        m_box = RecordingMessageBox();
        Frame().RunCommand(c.command);
        // Only 32855 is a backup; the other two are restores, whose default button cancels.
        const bool restore = c.command != 32855;
        EXPECT_EQ(m_box.Texts().isEmpty(), restore) << c.title;
        EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary);
        m_box = RecordingMessageBox();

        OnNextModal([&c, this](QWidget* w) {
            auto* dialog = qobject_cast<CBackupDlg*>(w);
            ASSERT_TRUE(dialog);
            // The dialog's template id is read from its "id" property.
            EXPECT_EQ(dialog->property("id").toInt(), c.templateId);
            EXPECT_EQ(Control<QLabel>(dialog, 1146)->text(), QString::fromLatin1(c.title));
            // The texts send the user to places on this desktop.
            QStringList texts;
            for (QLabel* l : dialog->findChildren<QLabel*>())
                texts << l->text();
            const QString all = texts.join(QLatin1Char(' '));
            EXPECT_FALSE(all.contains(QStringLiteral("my documents")) ||
                         all.contains(QStringLiteral("active sync")))
                << all.toStdString();
            // Only the backup names the documents folder by its full path.
            if (c.command == 32855) {
                EXPECT_TRUE(all.contains(QStringLiteral("the folder: \"%1\".").arg(m_folders.DocumentsDir())))
                    << all.toStdString();
            }
            Shot(dialog, QString::fromLatin1(c.shot));
            dialog->accept();
        });
        Frame().RunCommand(c.command);
        EXPECT_EQ(m_box.Texts().value(0), QString::fromLatin1(c.result)) << c.title;
    }
    // Restoring all data leaves the start view.
    EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kStartView);
}

TEST_F(GuiTest, AboutBoxShowsNameAndVersion)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    QStringList texts;
    OnNextModal([&texts](QWidget* w) {
        // 100 is the about box's template id, opened by command 57664.
        EXPECT_EQ(w->property("id").toInt(), 100);
        for (QLabel* l : w->findChildren<QLabel*>())
            texts << l->text();
        Shot(w, QStringLiteral("about"));
        qobject_cast<QDialog*>(w)->accept();
    });
    Frame().RunCommand(57664);
    EXPECT_TRUE(texts.contains(QStringLiteral("Vellamo")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Version 3.1")));
}

TEST_F(GuiTest, OpenProfileAndNewProfile)
{
    // The profile added first is not the list's first entry: the list is ordered by name.
    AddProfile(QStringLiteral("ben"), false);
    const quint32 anna = AddProfile(QStringLiteral("Anna"), false);
    Start();
    bool stayedOpen = false;
    OnNextModal([&stayedOpen](QWidget* w) {
        auto* dialog = qobject_cast<CProfilesDlg*>(w);
        ASSERT_TRUE(dialog);
        QComboBox* list = Control<QComboBox>(dialog, 1051);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->itemText(0), QStringLiteral("Anna"));
        // The list opens with nothing chosen.
        EXPECT_EQ(list->currentIndex(), -1);
        dialog->accept(); // nothing chosen: it stays
        stayedOpen = dialog->isVisible();
        list->setCurrentIndex(0);
        Shot(dialog, QStringLiteral("open-profile"));
        dialog->accept();
    });
    Frame().RunCommand(32776);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary);
    EXPECT_EQ(Doc().Profile().id, anna);

    OnNextModal([](QWidget* w) { w->close(); }); // the new profile's settings
    Frame().RunCommand(32775);                   // New profile
    EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary);
    // Two profiles existed, so the new one gets id 3.
    EXPECT_EQ(Doc().Profile().id, 3u);
    EXPECT_TRUE(Doc().Profile().Has(CProfileTable::kOpen));
    CProfileTable profiles(m_env->Store(), m_env->TheClock());
    profiles.FindId(anna);
    profiles.Load();
    // Opening the new profile clears the open mark of the profile that was open before.
    EXPECT_FALSE(profiles.Buffer().Has(CProfileTable::kOpen));
}

TEST_F(GuiTest, RefusedNumbersAreToldAndTheFieldTakesTheFocus)
{
    // A bare form with two line edits; other takes the focus before each case, so a refused number
    // must move it back to field.
    QWidget form;
    auto* field = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    other->setFocus();
    // Each case: the text, whether it is accepted, and the one message told; "1000000" is one past
    // the upper bound 999999.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"12.5", true, ""},
        {"twelve", false, "Please enter a number."},
        {"1000000", false, "Please enter a number between 0 and 999999."},
    };
    for (const auto& [text, ok, message] : cases) {
        m_box = RecordingMessageBox();
        field->setText(QString::fromLatin1(text));
        double v = 0;
        EXPECT_EQ(DialogData::Number(m_box, field, 0, 999999, &v), ok) << text;
        EXPECT_EQ(m_box.Texts(), ok ? QStringList() : QStringList{QString::fromLatin1(message)}) << text;
        // The focus goes to the field only when its number is refused.
        EXPECT_EQ(field->hasFocus(), !ok) << text;
        other->setFocus();
    }
    qint64 i = 0;
    field->setText(QStringLiteral("2.5"));
    // An integer field refuses a fraction even when it lies inside the range.
    EXPECT_FALSE(DialogData::Integer(m_box, field, 0, 100, &i));
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Please enter an integer."));
}

TEST_F(GuiTest, DeleteProfileAsksTwiceThenTakesTheWholeDiary)
{
    const quint32 anna = AddProfile(QStringLiteral("Anna"), true);
    AddProfile(QStringLiteral("Ben"), false);
    Start();
    // Queues a handler that picks the list's first entry, the profile added first, and accepts.
    const auto chooseAnna = [] {
        OnNextModal([](QWidget* w) {
            auto* dialog = qobject_cast<CProfilesDlg*>(w);
            ASSERT_TRUE(dialog);
            Control<QComboBox>(dialog, 1051)->setCurrentIndex(0);
            dialog->accept();
        });
    };
    CProfileTable profiles(m_env->Store(), m_env->TheClock());
    // Cancel at the first question, then at the second: nothing is deleted.
    for (int cancelAt = 0; cancelAt < 2; ++cancelAt) {
        m_box = RecordingMessageBox();
        // When cancelAt is 1, the first question is answered Ok so the Cancel falls on the second.
        if (cancelAt == 1)
            m_box.Answer(IMessageBox::Result::Ok);
        m_box.Answer(IMessageBox::Result::Cancel);
        chooseAnna();
        Frame().RunCommand(32785);
        EXPECT_EQ(profiles.Count(), 2u) << cancelAt;
        EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary) << cancelAt;
    }
    // No answers are queued this time: both questions go through and the profile is deleted.
    m_box = RecordingMessageBox();
    chooseAnna();
    Frame().RunCommand(32785);
    EXPECT_EQ(
        m_box.Texts(),
        (QStringList{QStringLiteral("All data connected to selected profile will be deleted. Continue?"),
                     QStringLiteral("Please reconfirm deleting profile. Continue?")}));
    for (const RecordingMessageBox::Shown& shown : m_box.ShownBoxes())
        EXPECT_EQ(shown.buttons, IMessageBox::Buttons::OkCancelDefaultCancel);
    EXPECT_EQ(profiles.Count(), 1u);
    EXPECT_FALSE(profiles.FindId(anna));
    // Deleting the open profile leaves no profile open and shows the start view.
    EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kStartView);
    EXPECT_FALSE(Doc().HasOpenProfile());
}

// The zoom steps by 25 %, never past what fits the screen (the tests' desktop holds 250 %), and
// every change shows the window anew at the same place and is kept; the screen's own size stays
// the screen's own size.
TEST_F(GuiTest, ZoomStepsWithinTheScreenShowTheWindowAnewAndAreKept)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    Frame().show();
    // Low on the screen, where a larger window would reach past its bottom.
    const QRect screen = Frame().screen()->availableGeometry();
    // Placed 10 pixels above the bottom of the available area, so a larger window must be moved up
    // to fit.
    Frame().move(screen.left() + 40, screen.bottom() - Frame().frameGeometry().height() - 10);
    const qreal start = Frame().devicePixelRatioF(); // the tests' own scale, as a user's would be
    // The size in device pixels, compared again after Actual size.
    const QSize size = Frame().size() * start;
    auto run = [this](int id) {
        // Ctrl++ and Ctrl+- as the user presses them, Actual size from the menu.
        EXPECT_TRUE(Frame().Command(id)->isEnabled()) << id;
        Frame().RunCommand(id);
    };
    EXPECT_FALSE(Frame().Command(CMainFrame::kZoomOut)->isEnabled()) << "100 % is the smallest";
    EXPECT_FALSE(Frame().Command(CMainFrame::kActualSize)->isEnabled());
    // Each Zoom in adds 25 %; the device pixel ratio grows by the same factor, the window stays
    // visible and whole on the screen, and the registry keeps the new level.
    for (const int zoom : {125, 150, 175, 200, 225, 250}) {
        run(CMainFrame::kZoomIn);
        EXPECT_DOUBLE_EQ(Frame().devicePixelRatioF(), start * zoom / 100) << zoom;
        EXPECT_TRUE(Frame().isVisible()) << zoom;
        EXPECT_TRUE(Frame().screen()->availableGeometry().contains(Frame().frameGeometry())) << zoom;
        EXPECT_EQ(ScreenZoom::Kept(m_env->TheRegistry()), zoom);
    }
    EXPECT_FALSE(Frame().Command(CMainFrame::kZoomIn)->isEnabled()) << "275 % does not fit 1000 pixels";
    // A direct request past the fit is capped at the largest zoom that fits, 250 % on this
    // desktop.
    Frame().ChangeZoom(400);
    EXPECT_EQ(ScreenZoom::Current(), 250) << "never larger than fits";
    EXPECT_LE(Frame().frameGeometry().bottom(), Frame().screen()->availableGeometry().bottom());

    run(CMainFrame::kZoomOut);
    EXPECT_EQ(ScreenZoom::Current(), 225);
    // Actual size goes straight to 100 % from 225 %, disabling Zoom out again.
    run(CMainFrame::kActualSize);
    EXPECT_DOUBLE_EQ(Frame().devicePixelRatioF(), start);
    EXPECT_EQ(Frame().size() * start, size) << "the same screen, shown as large as before";
    EXPECT_EQ(ScreenZoom::Kept(m_env->TheRegistry()), 100);
    EXPECT_FALSE(Frame().Command(CMainFrame::kZoomOut)->isEnabled());
}

// Fit takes the available width and height in pixels and gives the largest zoom that fits, from
// 100 to 400 in these cases.
TEST(ScreenZoom, TheLargestZoomThatFitsTheScreen)
{
    // Available room: a narrow one, a small laptop, 1080 and 1440 lines less a panel, 4K, a huge one.
    const struct
    {
        int width, height, zoom;
    } cases[] = {{300, 2000, 100},  {1024, 300, 100},  {800, 600, 150},   {1366, 753, 200},
                 {1920, 1040, 275}, {2560, 1400, 350}, {3840, 2120, 400}, {10000, 10000, 400}};
    for (const auto& c : cases)
        EXPECT_EQ(ScreenZoom::Fit(c.width, c.height), c.zoom) << c.width << 'x' << c.height;
}

TEST(ScreenZoom, StepsAndTheCommandLinesZooms)
{
    // Stepped moves by whole 25 % steps within 100 to 400; an off-step level rounds to the next
    // step, so 130 goes up to 150, and 400 stays 400.
    for (const auto& [zoom, steps, stepped] : {std::tuple{100, -1, 100},
                                               {100, 1, 125},
                                               {150, 1, 175},
                                               {130, 1, 150},
                                               {375, 1, 400},
                                               {400, 1, 400},
                                               {400, -1, 375}})
        EXPECT_EQ(ScreenZoom::Stepped(zoom, steps), stepped) << zoom << ' ' << steps;
    // Parse takes a ratio or a percent; only steps of 25 from 100 to 400 are accepted, and
    // anything else, empty text included, gives 0. "1.1" and "110%" are in range but no step;
    // "4.5" and "500%" are past 400.
    const std::pair<const char*, int> texts[] = {
        {"1", 100}, {"1.25", 125}, {"2", 200}, {"4", 400},  {"150%", 150}, {"400%", 400}, {"100%", 100},
        {"4.5", 0}, {"1.1", 0},    {"0", 0},   {"110%", 0}, {"500%", 0},   {"8", 0},      {"abc", 0},
        {"", 0},    {"%", 0},      {"-1", 0},  {"1e9", 0},  {"nan", 0}};
    for (const auto& [text, zoom] : texts)
        EXPECT_EQ(ScreenZoom::Parse(QString::fromLatin1(text)), zoom) << text;
}

TEST_F(GuiTest, DownAndEnterOpenAProfile)
{
    AddProfile(QStringLiteral("ben"), false);
    const quint32 anna = AddProfile(QStringLiteral("Anna"), false);
    Start();
    OnNextModal([](QWidget* dialog) {
        // The dialog is made the active window so the key clicks reach the focused list.
        QApplication::setActiveWindow(dialog);
        auto* list = Control<QComboBox>(dialog, 1051);
        list->setFocus();
        // Down from no choice picks the list's first entry, the profile added second; Return
        // accepts the dialog with it.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    Frame().RunCommand(32776); // Open profile
    EXPECT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary);
    EXPECT_EQ(Doc().Profile().id, anna);
}

TEST_F(GuiTest, TheToolBarsOverflowArrowIsTheStylesOwnPicture)
{
    // Asked for when first drawn, it is the picture the style itself gives.
    const ProgramStyle style;
    // A plain instance of the same base style gives the pictures to compare against.
    std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style.standardIcon(which);
        const QIcon own = plain->standardIcon(which);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
        // Compared as images at three sizes, so the deferred icon must draw exactly what the base
        // style draws.
        for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(32, 32)})
            EXPECT_EQ(deferred.pixmap(size).toImage(), own.pixmap(size).toImage()) << size.width();
    }
}
