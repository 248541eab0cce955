/*
 * Checks that the command line's "profile new" and "profile set" store the same profile, plan
 * wording and required calories as the first start of the GUI program does for each Person. The
 * GUI half answers the settings dialog and the five-page profile sheet, and the options sheet when
 * a figure of the user's own is given, all in the fixture's store. The CLI half runs the separate
 * executable against a temporary home folder of its own. The test then opens both stores, takes
 * each one's open profile and compares them field by field, as one joined summary and through
 * PlanCalculator.
 */
#include "diary/ui/CInternationalSettingsDlg.h"
#include "diary/ui/COptionPropertySheet.h"
#include "platform/DataFolders.h"
#include "profile/EnergyRules.h"
#include "profile/PlanCalculator.h"
#include "profile/PlanSummary.h"
#include "profile/ui/CProfilePage.h"
#include "profile/ui/CProfilePropertySheet.h"
#include "support/GuiFixture.h"

#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One person's answers: to the first start's settings, the profile wizard and the options; and
// the same as options of "profile set".
struct Person
{
    // Used by PrintTo and by the suite's name generator, so it must be a valid gtest name.
    const char* name;
    bool metric;
    bool dayFirst;
    bool male;
    // Kept as text because it is typed into the wizard and passed to the CLI as the same
    // characters.
    const char* height; // in the profile's units
    const char* age;
    QDate startDate;
    const char* startWeight;
    const char* targetWeight;
    QDate targetDate;
    const char* userCalories; // nullptr: the Harris-Benedict formula
    // Worked from the dates and weights: for example, 90 to 80 kg over the 91 days from the start
    // to the target date is 10 kg in 13 weeks. A gain makes it negative.
    double weeklyLossKg;      // what the plan comes to
};

// gtest calls this to name a failing parameter, so the message shows the person's name instead of
// the struct's bytes.
void PrintTo(const Person& s, std::ostream* os)
{
    *os << s.name;
}

// Walks the profile table and stops at the first record that loads and carries the open flag, so
// the result is that record.
ProfileRecord OpenProfileOf(RecordStore& store, const Clock& clock, QString* summary)
{
    CProfileTable profiles(store, clock);
    for (RecordOid o = profiles.First(); o; o = profiles.Next())
        if (profiles.Load() && profiles.Buffer().Has(CProfileTable::kOpen))
            break;
    // The seven summary fields are joined with '|' so that one string comparison covers all of
    // them, and the failure message shows which part differs.
    const PlanSummary s = PlanSummary::Of(profiles);
    *summary = QStringList{s.startDate,   s.targetDate, s.startWeight, s.targetWeight,
                           s.changeLabel, s.change,     s.sentence}
                   .join(QLatin1Char('|'));
    return profiles.Buffer();
}

class ProfileFromCli : public GuiTest, public ::testing::WithParamInterface<Person>
{
protected:
    // The default code of -1 is what a process that never finished returns, so a timeout fails the
    // test's check for 0.
    struct Result
    {
        int code = -1;
        QString err;
    };

    // The first start of the program with these answers.
    void SetUpInTheProgram(const Person& s)
    {
        // The settings dialog comes first and, once accepted, the profile sheet follows, so the
        // sheet's handler is only registered from inside the first one and waits for the next
        // modal.
        OnNextModal([s](QWidget* w) {
            auto* settings = qobject_cast<CInternationalSettingsDlg*>(w);
            ASSERT_TRUE(settings);
            Control<QRadioButton>(settings, s.metric ? 1100 : 1101)->click();
            Control<QRadioButton>(settings, s.dayFirst ? 1129 : 1130)->click();
            settings->accept();
            OnNextModal([s](QWidget* w) {
                auto* sheet = qobject_cast<CProfilePropertySheet*>(w);
                ASSERT_TRUE(sheet);
                const auto page = [sheet](int i) { return sheet->Page(i); };
                Control<QLineEdit>(page(0), 1005)->setText(QStringLiteral("Anna"));
                Control<QLineEdit>(page(0), 1195)->setText(QString::fromLatin1(s.height));
                Control<QLineEdit>(page(0), 1022)->setText(QString::fromLatin1(s.age));
                Control<QRadioButton>(page(0), s.male ? 1045 : 1046)->click();
                // Each click on 1013 moves one page on, which the following check of ActivePage
                // confirms before that page's fields are filled.
                Control<QPushButton>(page(0), 1013)->click();
                ASSERT_EQ(sheet->ActivePage(), 1);
                Control<QDateEdit>(page(1), 1196)->setDate(s.startDate);
                Control<QLineEdit>(page(1), 1197)->setText(QString::fromLatin1(s.startWeight));
                Control<QPushButton>(page(1), 1013)->click();
                ASSERT_EQ(sheet->ActivePage(), 2);
                Control<QLineEdit>(page(2), 1006)->setText(QString::fromLatin1(s.targetWeight));
                Control<QDateEdit>(page(2), 1148)->setDate(s.targetDate);
                Control<QPushButton>(page(2), 1013)->click();
                ASSERT_EQ(sheet->ActivePage(), 3);
                Control<QPushButton>(page(3), 1013)->click();
                ASSERT_EQ(sheet->ActivePage(), 4);
                // On the last page, 1206 finishes the sheet, which lets the first start reach the
                // diary.
                Control<QPushButton>(page(4), 1206)->click();
            });
        });
        // The first start raises the two modals handled above.
        Start();
        ASSERT_EQ(Frame().CurrentViewType(), CMainFrame::kDiary);
        // With no figure of the user's own, the formula that the wizard left in place stands and
        // the options sheet is not opened.
        if (!s.userCalories)
            return;
        OnNextModal([s](QWidget* w) {
            auto* options = qobject_cast<COptionPropertySheet*>(w);
            ASSERT_TRUE(options);
            Control<QRadioButton>(options, 1208)->click();
            Control<QLineEdit>(options, 1005)->setText(QString::fromLatin1(s.userCalories));
            options->accept();
        });
        Frame().RunCommand(32795);
    }

    // The same answers from the command line, in a data folder of its own.
    Result SetUpFromTheCommandLine(const Person& s)
    {
        // Each option maps one Person answer to its CLI spelling. Exactly one of "user-calories"
        // and "calories-method harris-benedict" is passed, so the calorie source matches the
        // wizard's path.
        const std::pair<const char*, QString> options[] = {
            {"units", s.metric ? QStringLiteral("metric") : QStringLiteral("us")},
            {"date-format", s.dayFirst ? QStringLiteral("dd-mm-yyyy") : QStringLiteral("mm-dd-yyyy")},
            {"sex", s.male ? QStringLiteral("male") : QStringLiteral("female")},
            {"age", QString::fromLatin1(s.age)},
            {"height", QString::fromLatin1(s.height)},
            {"start-date", s.startDate.toString(Qt::ISODate)},
            {"start-weight", QString::fromLatin1(s.startWeight)},
            {"target-weight", QString::fromLatin1(s.targetWeight)},
            {"target-date", s.targetDate.toString(Qt::ISODate)},
            {s.userCalories ? "user-calories" : "calories-method",
             s.userCalories ? QString::fromLatin1(s.userCalories) : QStringLiteral("harris-benedict")},
        };
        // Each option is appended as "--name value" after the "profile set" words.
        QStringList args = {QStringLiteral("profile"), QStringLiteral("set")};
        for (const auto& [option, value] : options)
            args << QStringLiteral("--") + QLatin1String(option) << value;
        // "profile set" needs a profile to work on, so it only runs when "profile new" succeeded;
        // otherwise the failing result comes back with its error text.
        Result r = Cli({QStringLiteral("profile"), QStringLiteral("new"), QStringLiteral("Anna")});
        return r.code == 0 ? Cli(args) : r;
    }

    Result Cli(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Pointing the CLI at the temporary folder keeps its store apart from the fixture's, so
        // the two profiles are built independently.
        env.insert(QStringLiteral("VELLAMO_HOME"), m_cliHome.path());
        env.insert(QStringLiteral("VELLAMO_NOW"), QStringLiteral("2026-12-09T20:00")); // the tests' clock
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), args);
        // A run that has not finished after 60 seconds returns the default Result instead of
        // blocking the test.
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }

    // Lives as long as the fixture, so the CLI's store can still be opened after the process
    // exits.
    QTemporaryDir m_cliHome;
};

} // namespace

TEST_P(ProfileFromCli, GivesTheRequiredCaloriesAndPlanOfTheWizard)
{
    const Person& s = GetParam();
    SetUpInTheProgram(s);
    const Result r = SetUpFromTheCommandLine(s);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    // The same clock is used to read both stores, so "today" is the same day for both
    // required-calories figures.
    const Clock& clock = m_env->TheClock();
    const FileTime today = clock.Today();
    QString wizardSummary;
    QString cliSummary;
    const ProfileRecord wizard = OpenProfileOf(m_env->Store(), clock, &wizardSummary);
    auto cliStore = RecordStore::Open(DataFolders::ForHome(m_cliHome.path()).StorePath(), nullptr, nullptr);
    ASSERT_TRUE(cliStore);
    const ProfileRecord cli = OpenProfileOf(*cliStore, clock, &cliSummary);

    // The answers as the wizard stored them, not merely the same: the plan is the one asked for.
    EXPECT_NEAR(wizard.weeklyLoss, s.weeklyLossKg, 1e-12);
    // Turning the stored weekly loss back into a date must give the target date asked for; this
    // checks the plan itself, not only that the two sides agree.
    EXPECT_EQ(
        TargetDateFromWeeklyLoss(wizard.startDate, wizard.startWeight, wizard.targetWeight, wizard.weeklyLoss)
            .ToQDate(),
        s.targetDate);

    // Only these three settings bits are compared; the other bits of flags may differ between the
    // stores.
    const quint32 settings =
        CProfileTable::kMetric | CProfileTable::kDayMonthYear | CProfileTable::kCaloriesFromIntake;
    EXPECT_EQ(cli.flags & settings, wizard.flags & settings);
    EXPECT_EQ(cli.gender, wizard.gender);
    EXPECT_EQ(cli.age, wizard.age);
    EXPECT_EQ(cli.height, wizard.height);
    EXPECT_EQ(cli.startDate, wizard.startDate);
    EXPECT_EQ(cli.startWeight, wizard.startWeight);
    EXPECT_EQ(cli.targetWeight, wizard.targetWeight);
    EXPECT_EQ(cli.weeklyLoss, wizard.weeklyLoss);
    EXPECT_EQ(cli.userCalories, wizard.userCalories);
    // Checks that the two weekly losses also lead to the same daily deficit.
    EXPECT_EQ(DailyDeficit(cli.weeklyLoss), DailyDeficit(wizard.weeklyLoss));
    EXPECT_EQ(cliSummary, wizardSummary) << "the wizard's last page words the same plan";

    const double required = PlanCalculator(m_env->Store(), clock).RequiredCalories(wizard, today);
    EXPECT_EQ(PlanCalculator(*cliStore, clock).RequiredCalories(cli, today), required);
    // The running program's own figure must agree with both calculators.
    EXPECT_EQ(Doc().RequiredCaloriesOn(today), required);
    // A figure of the user's own must come back unchanged, while the formula is checked against
    // the Harris-Benedict requirement at the start weight.
    if (s.userCalories)
        EXPECT_EQ(required, QString::fromLatin1(s.userCalories).toDouble());
    else
        EXPECT_NEAR(required, HarrisBenedictRequirement(wizard, wizard.startWeight), 1e-9);
}

// Three people cover metric and US units, both date orders, both sexes, the formula and a figure
// of the user's own, and a loss as well as a gain. The 10 lbs over 70 days is 1 lb a week, the
// 0.4536 kg given. The gain of 3 kg over 42 days is 0.5 kg a week, stored as -0.5.
INSTANTIATE_TEST_SUITE_P(People, ProfileFromCli,
                         ::testing::Values(
                             // 10 kg in 13 weeks, by the formula.
                             Person{"metricFormula", true, true, true, "178", "40", QDate(2026, 12, 1), "90",
                                    "80", QDate(2027, 3, 2), nullptr, 10.0 / 13},
                             // 10 lbs in 10 weeks, on the user's own figure.
                             Person{"usOwnFigure", false, false, false, "64.5", "35", QDate(2026, 12, 9),
                                    "160", "150", QDate(2027, 2, 17), "1850", 0.4536},
                             // A gain of 3 kg in 6 weeks.
                             Person{"metricGain", true, false, false, "165", "28", QDate(2026, 12, 9), "55",
                                    "58", QDate(2027, 1, 20), nullptr, -0.5}),
                         [](const auto& info) { return std::string(info.param.name); });
