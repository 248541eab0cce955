/*
 * Checks the printed report against the Reports calculations by drawing it onto recording surfaces
 * and reading the text calls back. RecordingPages hands PrintableReport one RecordingSurface a
 * page, Lines turns a page's recorded calls into rows of cells ordered by position, and LineWith
 * picks the row that holds a label. The fixture adds one food, and KeepAWeek fills a week of
 * meals, exercises and weights through the document, each while its day is open. The tests then
 * compare page one with the daily averages, each day's page with that day's sums, and the weight
 * chart's labels with the weights.
 */
#include "analysis/PrintableReport.h"
#include "ReportFixture.h"
#include "diary/ActivityTable.h"
#include "platform/IPages.h"
#include "profile/NumberFormat.h"
#include "support/RecordingSurface.h"

#include <QRegularExpression>

#include <deque>
#include <map>

namespace {

// The pages of a report as recordings, one a page.
class RecordingPages : public IPages
{
public:
    // Returns the newest page, where all drawing goes.
    IDrawSurface& Page() override { return m_pages.back(); }
    void NewPage() override { m_pages.emplace_back(); }
    const RecordingSurface& At(size_t i) const { return m_pages[i]; }
    size_t Count() const { return m_pages.size(); }

private:
    // Starts with one page, so Page() has a surface before any NewPage call; a deque keeps
    // references to earlier pages valid as new ones are appended.
    std::deque<RecordingSurface> m_pages{1};
};

// The lines of texts of a page, top to bottom, each left to right; empty cells left out.
std::vector<QStringList> Lines(const RecordingSurface& page)
{
    // Captures the x, the y and the text of a text call; the height is matched but not kept, and
    // calls of any other form are skipped.
    static const QRegularExpression text(QStringLiteral("^text (\\d+),(\\d+) h\\d+ (.*)$"));
    // Keyed by y, then by x, so walking the maps yields rows top to bottom and cells left to
    // right; two texts at one spot keep the later.
    std::map<int, std::map<int, QString>> byRow;
    for (const QString& call : page.Calls()) {
        const QRegularExpressionMatch m = text.match(call);
        // Texts drawn empty are dropped, so a blank table cell doesn't shift the cells after it.
        if (m.hasMatch() && !m.captured(3).isEmpty())
            byRow[m.captured(2).toInt()][m.captured(1).toInt()] = m.captured(3);
    }
    std::vector<QStringList> lines;
    for (const auto& [y, cells] : byRow) {
        QStringList line;
        for (const auto& [x, t] : cells)
            line << t;
        lines.push_back(line);
    }
    return lines;
}

// The line that has `text` among its cells, or an empty one.
QStringList LineWith(const std::vector<QStringList>& lines, const QString& text)
{
    // Returns the first matching row; the empty list it gives otherwise is also how the tests
    // check that a line is absent.
    for (const QStringList& line : lines)
        if (line.contains(text))
            return line;
    return {};
}

// Adds food 11 to the fixture's document; the meals of KeepAWeek are made of it.
class PrintableReportTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        CFoodTable& foods = m_doc->Foods();
        foods.NewRecord(11);
        foods.Buffer().name = QStringLiteral("Bread, rye");
        foods.Buffer().values[Nutrient::Energy] = 250;
        foods.Buffer().values[Nutrient::Protein] = 8;
        foods.Buffer().values[Nutrient::Fat] = 2;
        foods.Buffer().values[Nutrient::Carbohydrate] = 48;
        foods.Buffer().referenceWeight = 100;
        // A failed save stops SetUp, since every test here logs meals of this food.
        ASSERT_TRUE(foods.Save());
    }

    FileTime At(FileTime day, int hour)
    {
        // The cast makes the product 64-bit before it is multiplied; for example, hour 18 adds 18
        // × 3600 seconds' worth of ticks to the day's start.
        return FileTime(day.Ticks() + static_cast<quint64>(hour) * 3600 * FileTime::kTicksPerSecond);
    }

    void Show(FileTime day)
    {
        // Opening the day after moving the current date makes it the day that entries and SaveDay
        // act on.
        m_doc->SetCurrentDate(day);
        ASSERT_TRUE(m_doc->OpenDay());
    }

    // A week as a person keeps it: meals and exercises on some days, weights on others, each
    // change stored with the day's figures of its moment.
    void KeepAWeek()
    {
        Show(AddDays(kToday, -5)); // stored while the weight was the start weight, 80 kg
        ASSERT_NE(m_doc->AddMealEntry(11, 150, 1.5, QString(), At(AddDays(kToday, -5), 8)), 0u);
        ASSERT_NE(m_doc->AddExerciseEntry(0, 30, At(AddDays(kToday, -5), 18)), 0u);
        // Weights on the days four and two days ago; the meal and exercise of five days ago were
        // stored before either.
        for (const auto& [daysAgo, kg] : {std::pair{4, 79.0}, std::pair{2, 77.6}}) {
            Show(AddDays(kToday, -daysAgo));
            ASSERT_TRUE(m_doc->SaveDay(kg, {0, 0, 0, 0}));
        }
        Show(AddDays(kToday, -2)); // two exercises, stored at 77.6 kg
        ASSERT_NE(m_doc->AddExerciseEntry(3, 20, At(AddDays(kToday, -2), 7)), 0u);
        ASSERT_NE(m_doc->AddExerciseEntry(0, 45, At(AddDays(kToday, -2), 19)), 0u);
        ASSERT_NE(m_doc->AddMealEntry(11, 80, 1, QString(), At(AddDays(kToday, -2), 12)), 0u);
        Show(kToday); // today's weight, with which the diary counts an exercise now
        ASSERT_TRUE(m_doc->SaveDay(76.9, {0, 0, 0, 0}));
        // Recomputes the open day's figures after its weight was saved.
        m_doc->ComputeDay(m_doc->Day().id);
    }
};

} // namespace

TEST_F(PrintableReportTest, EveryFigureIsTheReportsFigureOfItsPeriodOrDay)
{
    KeepAWeek();
    // The period runs from six days ago to yesterday, with kToday given as today.
    const ReportCalculator::Period period =
        ReportCalculator::MakePeriod(AddDays(kToday, -6), AddDays(kToday, -1), kToday);
    // Runs the whole check with the profile's companion setting off and then on; the exercise
    // lines below accept ActivityName(0), ActivityName(3) or "Ravelin" as names.
    for (const bool companion : {false, true}) {
        SCOPED_TRACE(companion ? "exercises from the companion" : "own exercises");
        m_doc->Profile().Set(CProfileTable::kCompanionExercises, companion);
        m_doc->SaveProfile();
        RecordingPages pages;
        const int count = PrintableReport(*m_doc).Draw(period, pages);
        // Draw's return value must equal the number of pages actually made.
        ASSERT_EQ(static_cast<size_t>(count), pages.Count());
        ASSERT_EQ(pages.Count(), 3u) << "page one and the two days with entries";

        // Page one: the daily averages as the Reports function gives them.
        const std::vector<QStringList> first = Lines(pages.At(0));
        for (const ReportCalculator::Row& row :
             ReportCalculator(*m_doc).Rows(period, ReportCalculator::Type::DailyAverage)) {
            // Cells are compared trimmed, so padding in the calculator's texts doesn't matter.
            QStringList expected{row.text.trimmed()};
            for (const QString& cell : row.cells)
                expected << cell.trimmed();
            // Each average row must appear as one line, its label first and its cells in order; a
            // missing row yields an empty list and fails.
            EXPECT_EQ(LineWith(first, row.text.trimmed()), expected);
        }

        // Each day's page: its totals and expenditure are the Reports figures of that day, and its
        // exercises add up to that expenditure.
        int page = 1;
        // Day pages follow page one oldest first: the day five days ago on page 1, the day two
        // days ago on page 2.
        for (const int daysAgo : {5, 2}) {
            SCOPED_TRACE(daysAgo);
            const FileTime day = AddDays(kToday, -daysAgo);
            const ReportCalculator::Sums sums =
                ReportCalculator(*m_doc).Accumulate(ReportCalculator::MakePeriod(day, day, kToday));
            // Every figure on a day's page is formatted alike, so the expected strings come from
            // the same FormatFixed call.
            const auto figure = [](double v) { return FormatFixed(v, 0, 1); };
            const std::vector<QStringList> lines = Lines(pages.At(static_cast<size_t>(page++)));
            ASSERT_FALSE(lines.empty());
            // The first row of a day's page is its date alone, in the order that is not
            // day-month-year.
            EXPECT_EQ(lines[0], QStringList{DateText(day, false)});
            // The total line lists amounts 0, 2, 3 and 7 of the sums, in that order.
            EXPECT_EQ(LineWith(lines, QStringLiteral("Total of the day")),
                      (QStringList{"Total of the day", figure(sums.amounts[0]), figure(sums.amounts[2]),
                                   figure(sums.amounts[3]), figure(sums.amounts[7])}));
            // amounts[1] is positive on a day with expenditure; the page prints it negated.
            const double expenditure = sums.amounts[1];
            // A day without expenditure must print no Expenditure line at all.
            if (expenditure > 0)
                EXPECT_EQ(LineWith(lines, QStringLiteral("Expenditure")),
                          (QStringList{"Expenditure", figure(-expenditure)}));
            else
                EXPECT_EQ(LineWith(lines, QStringLiteral("Expenditure")), QStringList());
            double listed = 0;
            int exercises = 0;
            // An exercise line has at least four cells, with its name second and its figure
            // fourth; the figures are summed to compare with the expenditure.
            for (const QStringList& line : lines)
                if (line.size() >= 4 && (line[1] == ActivityName(0) || line[1] == ActivityName(3) ||
                                         line[1] == QStringLiteral("Ravelin"))) {
                    listed += line[3].toDouble();
                    ++exercises;
                }
            // Each printed figure may be up to 0.05 off its exact value, so the allowance grows
            // with the number of exercises; the 1e-9 keeps a day with none from needing an exact
            // match.
            EXPECT_NEAR(listed, -expenditure, 0.05 * exercises + 1e-9);
        }
    }
}

TEST_F(PrintableReportTest, TheWeightChartFitsTheWeightsAndCarriesDates)
{
    KeepAWeek();
    // The bounds below assume that no target weight widens the axis.
    ASSERT_EQ(m_doc->Profile().targetWeight, 0) << "a plan without a target";
    for (const bool dmy : {false, true}) {
        // Both date orders are tried; DateText with the same flag gives the expected label.
        m_doc->Profile().Set(CProfileTable::kDayMonthYear, dmy);
        const ReportCalculator::Period period =
            ReportCalculator::MakePeriod(AddDays(kToday, -6), AddDays(kToday, -1), kToday);
        RecordingPages pages;
        PrintableReport(*m_doc).Draw(period, pages);
        // The chart's labels: the left axis's numbers and the dates under the day axis.
        static const QRegularExpression label(
            QStringLiteral("^textbox (\\d+),(\\d+) \\S+ h11 (left|right) (.*)$"));
        std::vector<int> values;
        QStringList dates;
        for (const QString& call : pages.At(0).Calls()) {
            const QRegularExpressionMatch m = label.match(call);
            if (!m.hasMatch())
                continue;
            bool isNumber = false;
            const int v = m.captured(4).toInt(&isNumber);
            // Numbers at the left axis's x, four past the margin, are axis values; any other label
            // with two dashes counts as a date.
            if (isNumber && m.captured(1).toInt() == PrintableReport::kMargin + 4)
                values.push_back(v);
            else if (m.captured(4).count(QLatin1Char('-')) == 2)
                dates << m.captured(4);
        }
        ASSERT_FALSE(values.empty());
        // Weights from 76.9 to 80 kg: not from 0.
        EXPECT_GE(*std::min_element(values.begin(), values.end()), 70);
        // With weights between 76.9 and 80 kg, an axis drawn from zero would have labels below 70.
        EXPECT_LE(*std::max_element(values.begin(), values.end()), 90);
        ASSERT_FALSE(dates.isEmpty()) << "the day axis shows dates";
        // The first date label is the period's first day.
        EXPECT_EQ(dates.first(), DateText(period.from, dmy));
        // The last label may be the period's last day or the day before it; either is accepted.
        EXPECT_TRUE(dates.contains(DateText(period.to, dmy)) ||
                    dates.contains(DateText(AddDays(period.to, -1), dmy)))
            << dates.join(QLatin1Char(' ')).toStdString();
    }
}
