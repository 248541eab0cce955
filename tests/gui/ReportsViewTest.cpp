/*
 * Drives the reports view through the main frame's commands on a store seeded with two foods and
 * one profile, and checks what its list, type selector, date pickers, CSV export and PDF output
 * show. The fixture's SetUp stores the foods, and Meal writes a past day's entry through the
 * document and then returns to the kept date. Each test calls Start first and opens the view with
 * the reports command before Reports or Cell are used, because both cast the frame's current view.
 * A modal file dialog is answered by a handler registered with OnNextModal before the command that
 * opens it.
 */
#include "analysis/ui/CFoodDBViewDetails.h"
#include "controls/CStripedListCtrl.h"
#include "profile/DateRules.h"
#include "support/GuiFixture.h"
#include "ui/CDatePicker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QProcess>

namespace {

class ReportsViewTest : public GuiTest
{
protected:
    // Both foods have a reference weight of 100 g, so an entry's energy and sodium are its grams
    // times these amounts divided by 100: 400 g of bread gives 1000 kcal and 1960 mg of sodium.
    void SetUp() override
    {
        GuiTest::SetUp();
        AddProfile(QStringLiteral("Anna"), true);
        CFoodTable foods(m_env->Store());
        foods.NewRecord(1001);
        foods.Buffer().name = QStringLiteral("Bread");
        foods.Buffer().referenceWeight = 100;
        foods.Buffer().values.amounts[static_cast<int>(Nutrient::Energy)] = 250;
        foods.Buffer().values.amounts[static_cast<int>(Nutrient::Sodium)] = 490;
        foods.Save();
        foods.NewRecord(1002);
        foods.Buffer().name = QStringLiteral("Cheese, cheddar, sharp, sliced (includes processed)");
        foods.Buffer().referenceWeight = 100;
        foods.Buffer().values.amounts[static_cast<int>(Nutrient::Energy)] = 403;
        foods.Buffer().values.amounts[static_cast<int>(Nutrient::Sodium)] = 621;
        foods.Save();
    }

    // A meal on a past day, with the day's figures as the diary leaves them.
    void Meal(int daysAgo, double grams, quint32 food = 1001)
    {
        CFoodDBDoc& doc = Doc();
        // The document's current date is kept and reopened at the end, so that only the past day's
        // record changes and later checks still see the kept day.
        const FileTime keep = doc.CurrentDate();
        const FileTime day = AddDays(m_env->TheClock().Today(), -daysAgo);
        doc.SetCurrentDate(day);
        doc.OpenDay();
        doc.AddMealEntry(food, grams, 1, QString(), day);
        doc.ComputeDay(doc.Day().id);
        doc.SaveDay();
        doc.SetCurrentDate(keep);
        doc.OpenDay();
    }

    // Only valid while the reports view is the frame's current view, since the cast of the current
    // view is dereferenced.
    CFoodDBViewDetails& Reports() { return *qobject_cast<CFoodDBViewDetails*>(Frame().CurrentView()); }
    QString Cell(int row, int column) { return Reports().List()->topLevelItem(row)->text(column); }
};

} // namespace

TEST_F(ReportsViewTest, PeriodsTypesAndTheListedRows)
{
    Start();
    Meal(5, 400); // 1000 kcal
    Meal(2, 300); // 750 kcal
    // Opens the reports view, as the next assertion checks.
    Frame().RunCommand(32853);
    ASSERT_EQ(Frame().CurrentViewType(), CMainFrame::kReports);
    // It opens on the current day, type 0.
    EXPECT_EQ(Reports().Period().days, 1);
    EXPECT_EQ(Reports().TypeSelector()->currentIndex(), 0);
    EXPECT_EQ(Reports().List()->topLevelItemCount(), 12);

    Frame().RunCommand(32859); // Last week
    EXPECT_EQ(Reports().Period().from, AddDays(m_env->TheClock().Today(), -7));
    // Last week holds both meals, 1000 + 750 = 1750 kcal, and type 0 shows it per day: 1750 / 7 =
    // 250.0, padded to six characters as the list shows it.
    EXPECT_EQ(Cell(0, 1), QStringLiteral(" 250.0")); // 1750 kcal over 7 days
    Reports().TypeSelector()->setCurrentIndex(1);
    // Type 1 shows the period's sum in the same cell; 1750.0 already fills six characters, so
    // there is no padding.
    EXPECT_EQ(Cell(0, 1), QStringLiteral("1750.0"));
    Shot(&Frame(), QStringLiteral("reports"));

    // Once the second parameter is named, type 2 lists a single row in three columns, headed by
    // that name followed by empty parentheses.
    Doc().Profile().paramNames[1] = QStringLiteral("Pulse");
    Doc().SaveProfile();
    Reports().TypeSelector()->setCurrentIndex(2);
    EXPECT_EQ(Reports().List()->columnCount(), 3);
    ASSERT_EQ(Reports().List()->topLevelItemCount(), 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Pulse ()"));

    // The sources of a nutrient after the report's own types: the foods that gave it, most first.
    Meal(3, 28, 1002);
    // The selector's texts are gathered after the cheese meal is saved; the first three are the
    // report's own types, so mid(3) leaves only the source types.
    const QStringList types = [&] {
        QStringList t;
        for (int i = 0; i < Reports().TypeSelector()->count(); ++i)
            t << Reports().TypeSelector()->itemText(i);
        return t;
    }();
    EXPECT_EQ(types.mid(3),
              (QStringList{"Sources of energy", "Sources of protein", "Sources of fat",
                           "Sources of saturates", "Sources of monounsaturates", "Sources of polyunsaturates",
                           "Sources of carbohydrate", "Sources of alcohol", "Sources of fiber",
                           "Sources of cholesterol", "Sources of sodium"}));
    Reports().TypeSelector()->setCurrentIndex(
        static_cast<int>(types.indexOf(QStringLiteral("Sources of sodium"))));
    EXPECT_EQ(Reports().List()->columnCount(), 4);
    ASSERT_EQ(Reports().List()->topLevelItemCount(), 2);
    // Bread 700 g: 3430 mg; cheese 28 g: 173.9 mg.
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Bread"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("3430.0"));
    // Bread's share of the period's sodium: 3430 / (3430 + 173.9) = 0.952, shown as a percentage.
    EXPECT_EQ(Cell(0, 2), QStringLiteral("  95.2"));
    // The 2 matches bread's two entries, which fall on two different days.
    EXPECT_EQ(Cell(0, 3), QStringLiteral("2"));
    // Cheese comes second: 28 g at 621 mg per 100 g is 173.88, rounded to one decimal.
    EXPECT_EQ(Cell(1, 1), QStringLiteral(" 173.9"));
    Shot(&Frame(), QStringLiteral("reports-sources-of-sodium"));

    // To before From: To takes From's date.
    Reports().ToPicker()->setDate(Reports().FromPicker()->date().addDays(-3));
    EXPECT_EQ(Reports().ToPicker()->date(), Reports().FromPicker()->date());
    // With both dates equal, the period counts that single day.
    EXPECT_EQ(Reports().Period().days, 1);
}

TEST_F(ReportsViewTest, ExportWritesTheChosenFile)
{
    Start();
    Meal(1, 100);
    Frame().RunCommand(32853);
    Frame().RunCommand(32860); // Last month
    const QString path = m_dir.filePath(QStringLiteral("month"));
    OnNextModal([&path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("csv"));
        ChooseFile(dialog, path);
    });
    // The command opens the file dialog answered above; the chosen name has no extension, so the
    // csv default suffix turns it into month.csv, which is opened next.
    Frame().RunCommand(32870);
    QFile f(path + QStringLiteral(".csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The export begins with the profile's row, with the profile name in the third comma-separated
    // field.
    EXPECT_TRUE(f.readAll().startsWith("Profile:,,Anna,"));
}

TEST_F(ReportsViewTest, TheDayButtonsMoveTheDocumentsDayNotThePeriod)
{
    Start();
    Frame().RunCommand(32853);
    // The period is read before the day moves, so that its start can be compared afterwards.
    const auto period = Reports().Period();
    // This command moves the document's current date back one day, as the next check shows, while
    // the report's period keeps its start.
    Frame().RunCommand(32832);
    EXPECT_EQ(Doc().CurrentDate(), AddDays(m_env->TheClock().Today(), -1));
    EXPECT_EQ(Reports().Period().from, period.from);
    Frame().RunCommand(32778); // the diary shows that day
    EXPECT_EQ(Frame().DatePicker()->Date(), AddDays(m_env->TheClock().Today(), -1));
}

TEST_F(ReportsViewTest, SaveAsPdfWritesTheReportPageByPage)
{
    Start();
    Meal(2, 300); // 750 kcal
    Meal(1, 28, 1002);
    Meal(1, 100);
    // Weights on three days of the week, for its chart.
    for (const auto& [daysAgo, kg] : {std::pair{6, 81.0}, std::pair{4, 80.4}, std::pair{1, 80.1}}) {
        Doc().SetCurrentDate(AddDays(m_env->TheClock().Today(), -daysAgo));
        Doc().OpenDay();
        // Stores the weight for the opened day and passes the day's parameters back unchanged.
        Doc().SaveDay(kg, Doc().Day().params);
    }
    // Back to today, so that the reports view opens on the current day.
    Doc().SetCurrentDate(m_env->TheClock().Today());
    Doc().OpenDay();
    Frame().RunCommand(32853);
    // The PDF command is enabled while the reports view is current; at the end it is checked
    // disabled in the diary.
    EXPECT_TRUE(Frame().Command(CFormView::kSaveAsPdf)->isEnabled());
    Frame().RunCommand(32859); // Last week
    const auto period = Reports().Period();
    QString offered;
    const QString path = m_dir.filePath(QStringLiteral("week"));
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        // Records the name the dialog offers first, before the test's own path replaces it.
        offered = dialog->selectedFiles().value(0);
        ChooseFile(dialog, path);
    });
    Frame().RunCommand(CFormView::kSaveAsPdf);
    const QString from = DateText(period.from, false);
    const QString to = DateText(period.to, false);
    // The offered name lies in the documents folder and carries the period's first and last dates,
    // formatted by DateText(…, false).
    EXPECT_EQ(offered, m_env->Folders().DocumentsDir() + QStringLiteral("/Vellamo report ") + from +
                           QStringLiteral(" to ") + to + QStringLiteral(".pdf"));
    const QString pdf = path + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(pdf));

    // Read back as text: the profile, the period, the sources and each day's total on its own page.
    QProcess text;
    // -layout keeps the columns' spacing, and "-" sends the text to standard output; pdftotext
    // ends each page with a form feed, which the split below uses.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) must be installed";
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Page 0 holds the summary, followed by one page per day with entries in date order: two days
    // ago, then yesterday.
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Profile: Anna")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Period: ") + from + QStringLiteral(" to ") + to));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Sources of energy")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Bread"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Trend")));
    // The weight chart's days are dates (the period's line names only its first and last).
    EXPECT_TRUE(pages[0].contains(DateText(AddDays(period.from, 2), false))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(DateText(AddDays(m_env->TheClock().Today(), -2), false)));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Total of the day"))) << pages[1].toStdString();
    // Two days ago is 300 g of bread at 250 kcal per 100 g, 750.0 kcal.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("750.0")));
    // The day with bread and cheese: 250 + 112.8 kcal.
    EXPECT_TRUE(pages[2].contains(QStringLiteral("362.8"))) << pages[2].toStdString();

    // The first page and a day's page as pictures, to look at.
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    // pdftoppm numbers pages from 1, so page 3 is pages[2], the day of bread and cheese;
    // -singlefile writes one PNG without a page suffix.
    for (const auto& [page, name] : {std::pair{1, "report-pdf-page-1"}, std::pair{3, "report-pdf-day"}}) {
        QProcess picture;
        picture.start(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                       QStringLiteral("-l"), QString::number(page), pdf,
                       QStringLiteral(SCREENSHOT_DIR "/") + QString::fromLatin1(name)});
        ASSERT_TRUE(picture.waitForFinished(20000));
        EXPECT_EQ(picture.exitCode(), 0);
    }

    // A file that cannot be written: a clear message and nothing left behind.
    const QString locked = m_dir.filePath(QStringLiteral("no such folder/report.pdf"));
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        ChooseFile(dialog, locked);
    });
    Frame().RunCommand(CFormView::kSaveAsPdf);
    // m_box collects the messages shown, and its last text must be the failure message.
    ASSERT_FALSE(m_box.Texts().isEmpty());
    EXPECT_TRUE(m_box.Texts().last().startsWith(QStringLiteral("The report could not be saved as ")))
        << m_box.Texts().last().toStdString();
    EXPECT_FALSE(QFile::exists(locked));
    // Other views have no report to save.
    Frame().RunCommand(32778);
    // Once the diary is current, the command is disabled again.
    EXPECT_FALSE(Frame().Command(CFormView::kSaveAsPdf)->isEnabled());
}
