/*
 * Lays out the printed report: title and period, a table of daily averages, the energy sources
 * table, the weight chart, then a page for each day with entries. PageWriter keeps a running y on
 * the current page of IPages and starts a new page when the next block would pass the bottom
 * margin. Its tables repeat their header after each page break and shade every other row. The day
 * pages take ReportCalculator's one-day figures and share the day's expenditure among its
 * exercises. Draw returns the number of pages the writer used.
 */
#include "PrintableReport.h"

#include "analysis/CChartCtrl.h"
#include "analysis/GraphBuilder.h"
#include "analysis/NutrientSources.h"
#include "diary/ActivityTable.h"
#include "diary/CFoodDBDoc.h"
#include "diary/DiaryScreen.h"
#include "platform/IPages.h"
#include "profile/DateRules.h"
#include "profile/NumberFormat.h"
#include "storage/CDiaryTable.h"
#include "storage/CMealTable.h"

#include <algorithm>
#include <map>

namespace {

constexpr IDrawSurface::Color kBlack{0, 0, 0};
constexpr IDrawSurface::Color kGrey{110, 110, 110};
constexpr IDrawSurface::Color kShade{232, 232, 248};
// Text heights of body, title and heading lines; kRow is a table row's pitch.
constexpr int kText = 10;
constexpr int kRow = 14;
constexpr int kTitle = 18;
constexpr int kHeading = 13;
constexpr int kChartHeight = 280;

struct Column
{
    QString title;
    int width;
    IDrawSurface::Align align;
};

// Writes down the pages: a running y, a new page when the next block does not fit.
class PageWriter
{
public:
    PageWriter(IPages& pages) : m_pages(pages) {}

    IDrawSurface& S() { return m_pages.Page(); }
    int Y() const { return m_y; }
    int Pages() const { return m_count; }
    void Skip(int h) { m_y += h; }
    // Starts a new page when h more pixels would pass the bottom margin; the caller writes the
    // block afterwards.
    void Room(int h)
    {
        if (m_y + h > IPages::kHeight - PrintableReport::kMargin)
            NewPage();
    }
    void NewPage()
    {
        m_pages.NewPage();
        ++m_count;
        m_y = PrintableReport::kMargin;
    }

    // Each line takes its height plus 6 pixels of spacing, reserved before it is written.
    void Line(const QString& text, int height, IDrawSurface::Weight weight = IDrawSurface::Weight::Normal)
    {
        Room(height + 6);
        S().Text(PrintableReport::kMargin, m_y, text, height, weight, kBlack);
        m_y += height + 6;
    }

    void Table(const std::vector<Column>& columns, const std::vector<QStringList>& rows)
    {
        Header(columns);
        for (size_t r = 0; r < rows.size(); ++r) {
            // A row that would pass the margin starts a page, and the header is repeated on it.
            if (m_y + kRow > IPages::kHeight - PrintableReport::kMargin) {
                NewPage();
                Header(columns);
            }
            // Odd rows get a band starting 2 pixels above the text line and spanning all columns.
            if (r % 2 == 1)
                S().FillRect(PrintableReport::kMargin, m_y - 2, Width(columns), kRow, kShade);
            Cells(columns, rows[r], IDrawSurface::Weight::Normal);
        }
        m_y += 8;
    }

    void Cells(const std::vector<Column>& columns, const QStringList& cells, IDrawSurface::Weight weight)
    {
        int x = PrintableReport::kMargin;
        for (size_t c = 0; c < columns.size(); ++c) {
            const Column& col = columns[c];
            // Missing cells are written empty; the width less 6 leaves the 3 pixels of padding
            // each side that the x offset below uses.
            const QString text = Elided(
                c < static_cast<size_t>(cells.size()) ? cells[static_cast<int>(c)].trimmed() : QString(),
                col.width - 6);
            const int w = S().TextWidth(text, kText);
            const int tx = col.align == IDrawSurface::Align::Right ? x + col.width - 3 - w : x + 3;
            S().Text(tx, m_y, text, kText, weight, kBlack);
            x += col.width;
        }
        m_y += kRow;
    }

private:
    void Header(const std::vector<Column>& columns)
    {
        // Room for the header and one row, so a header is never left alone at the foot of a page.
        Room(2 * kRow);
        QStringList titles;
        for (const Column& c : columns)
            titles << c.title;
        Cells(columns, titles, IDrawSurface::Weight::Bold);
        S().SetPen(kGrey, 1);
        S().Line(PrintableReport::kMargin, m_y - 2, PrintableReport::kMargin + Width(columns), m_y - 2);
        m_y += 2;
    }

    static int Width(const std::vector<Column>& columns)
    {
        int w = 0;
        for (const Column& c : columns)
            w += c.width;
        return w;
    }

    // The text, or as much of it as fits followed by an ellipsis.
    QString Elided(const QString& text, int width)
    {
        // Kept by the search: text.left(tooLong) plus ellipsis is too wide, or is the whole text,
        // which is too wide; fits only rises to starts that fit. A 1000-letter name takes about
        // ten measures.
        if (S().TextWidth(text, kText) <= width)
            return text;
        // The longest start that fits, found by halving: a name of thousands of letters takes a
        // dozen measures, not thousands.
        qsizetype fits = 0;
        qsizetype tooLong = text.size();
        while (tooLong - fits > 1) {
            const qsizetype mid = (fits + tooLong) / 2;
            if (S().TextWidth(text.left(mid) + QChar(0x2026), kText) <= width)
                fits = mid;
            else
                tooLong = mid;
        }
        // Trimmed so no space is left before the ellipsis.
        return text.left(fits).trimmed() + QChar(0x2026);
    }

    IPages& m_pages;
    int m_y = PrintableReport::kMargin;
    int m_count = 1;
};

constexpr int kInner = IPages::kWidth - 2 * PrintableReport::kMargin; // 499

QString PeriodText(const CFoodDBDoc& doc, const ReportCalculator::Period& period)
{
    const bool dmy = doc.Profile().Has(CProfileTable::kDayMonthYear);
    return PrintableReport::tr("%1 to %2").arg(DateText(period.from, dmy), DateText(period.to, dmy));
}

// Each exercise's part of the day's expenditure, in proportion to its activity's rate times its
// minutes: what it counted with the weight the day's figures were computed with.
std::map<quint32, double> ExerciseParts(CFoodDBDoc& doc, quint32 dayId, double expenditure)
{
    // Each rate is taken with weight 1.0; the real weight would scale every rate alike and cancel
    // out in the proportion. Rates 300 and 100 with an expenditure of 520 give parts 390 and 130.
    std::map<quint32, double> parts;
    double whole = 0;
    doc.Meals().ForEachOfDay(dayId, [&](const EntryRecord& e) {
        if (e.IsExercise()) {
            const double rate = ExerciseCalories(e.activity, e.minutes, 1.0);
            parts[e.id] = rate;
            whole += rate;
        }
        return true;
    });
    for (auto& [id, part] : parts)
        part = whole > 0 ? expenditure * part / whole : 0.0;
    return parts;
}

} // namespace

QString PrintableReport::DefaultFileName(const CFoodDBDoc& doc, const ReportCalculator::Period& period)
{
    return tr("Vellamo report %1").arg(PeriodText(doc, period)) + QStringLiteral(".pdf");
}

int PrintableReport::Draw(const ReportCalculator::Period& period, IPages& pages)
{
    const ProfileRecord& profile = m_doc.Profile();
    const bool dmy = profile.Has(CProfileTable::kDayMonthYear);
    PageWriter w(pages);
    const auto right = IDrawSurface::Align::Right;
    const auto left = IDrawSurface::Align::Left;

    w.Line(tr("Vellamo report"), kTitle, IDrawSurface::Weight::Bold);
    w.Line(tr("Profile: ") + profile.name, kHeading);
    // "day" for a one-day period, "days" otherwise.
    const QString dayCount = period.days == 1 ? tr("(%1 day)") : tr("(%1 days)");
    w.Line(tr("Period: ") + PeriodText(m_doc, period) + QLatin1Char(' ') + dayCount.arg(period.days),
           kHeading);
    w.Skip(8);

    // The daily averages beside the requirements, as the Reports screen shows them.
    w.Line(ReportCalculator::TypeNames().at(0), kHeading, IDrawSurface::Weight::Bold);
    {
        const auto type = ReportCalculator::Type::DailyAverage;
        const QStringList titles = ReportCalculator::Columns(type);
        std::vector<Column> columns{{titles[0], 179, left}};
        for (int c = 1; c < titles.size(); ++c)
            columns.push_back({titles[c], 80, right});
        std::vector<QStringList> rows;
        // The row's label is trimmed so the table's own cell padding sets its place.
        for (const ReportCalculator::Row& row : ReportCalculator(m_doc).Rows(period, type))
            rows.push_back(QStringList{row.text.trimmed()} + row.cells);
        w.Table(columns, rows);
    }

    // Where the energy came from.
    w.Line(NutrientSources::ReportName(Nutrient::Energy), kHeading, IDrawSurface::Weight::Bold);
    {
        const QStringList titles = NutrientSources::Columns(Nutrient::Energy);
        // The widths 319 + 3 * 60 fill the inner width of 499.
        const std::vector<Column> columns{
            {titles[0], 319, left}, {titles[1], 60, right}, {titles[2], 60, right}, {titles[3], 60, right}};
        std::vector<QStringList> rows;
        for (const NutrientSources::Source& s :
             NutrientSources(m_doc.Diary().Store(), m_doc.TheClock())
                 .Compute(profile.id, period.from, period.days, Nutrient::Energy)
                 .rows)
            rows.push_back(NutrientSources::Cells(s));
        w.Table(columns, rows);
    }

    // The weight of the period and its trend on one axis, every day in view.
    w.Room(kHeading + 6 + kChartHeight);
    w.Line(tr("Weight"), kHeading, IDrawSurface::Weight::Bold);
    {
        CChartCtrl chart;
        chart.Create(kMargin, w.Y(), kInner, kChartHeight);
        chart.SetColours({255, 255, 255}, {236, 236, 250}, kBlack);
        GraphBuilder graph(m_doc);
        graph.BuildWeightChart(chart, period.from, period.to);
        // With neither weights nor trend points in the period a sentence is written instead of an
        // empty chart.
        if (graph.Series(0).Count() == 0 && graph.Trend().Count() == 0) {
            w.Line(tr("No weight was entered up to the end of the period."), kText);
        } else {
            chart.Draw(w.S());
            // Drawing does not move the writer, so the chart's height is skipped here.
            w.Skip(kChartHeight + 8);
        }
    }

    // A page for each day with entries. Its totals and expenditure are the Reports figures of
    // that day; each exercise has its part of that expenditure.
    ReportCalculator calculator(m_doc);
    const bool companion = profile.Has(CProfileTable::kCompanionExercises);
    CDiaryTable days(m_doc.Diary().Store(), m_doc.TheClock());
    // The widths 40 + 175 + 104 + 4 * 45 fill the inner width of 499.
    const std::vector<Column> columns{{tr("Time"), 40, left},     {tr("Meal/Exercise"), 175, left},
                                      {tr("Amount"), 104, left},  {tr("kcal"), 45, right},
                                      {tr("Protein"), 45, right}, {tr("Fat"), 45, right},
                                      {tr("Carb"), 45, right}};
    const auto figure = [](double x) { return FormatFixed(x, 0, 1); };
    FileTime date = period.from;
    for (int i = 0; i < period.days; ++i, date = AddDays(date, 1)) {
        if (!days.FindDay(date, profile.id))
            continue;
        const quint32 dayId = days.Buffer().id;
        // A one-day period of this date; the totals row below reads amounts 0, 2, 3 and 7 as
        // energy, protein, fat and carbohydrate, and 1 is the expenditure.
        const ReportCalculator::Sums sums =
            calculator.Accumulate(ReportCalculator::MakePeriod(date, date, m_doc.TheClock().Today()));
        const double expenditure = sums.amounts[1];
        std::vector<DiaryScreen::Row> entries = DiaryScreen::Rows(m_doc, dayId);
        // The screen's companion row tells the displayed day's figure, not this day's; with the
        // companion's exercises the day's own do not count.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const DiaryScreen::Row& r) {
                                         return r.entryId == 0 ||
                                                (companion && r.icon == DiaryScreen::RowIcon::Exercise);
                                     }),
                      entries.end());
        const std::map<quint32, double> parts = ExerciseParts(m_doc, dayId, expenditure);
        for (DiaryScreen::Row& r : entries) {
            const auto part = parts.find(r.entryId);
            // Cell 2 becomes the kcal column below; an exercise shows its part as a negative
            // figure, and a zero part as 0.
            if (r.icon == DiaryScreen::RowIcon::Exercise && part != parts.end())
                r.cells[2] = figure(part->second > 0 ? -part->second : 0.0); // no "-0.0"
        }
        // The companion row is written only when it brings some expenditure.
        const bool companionRow = companion && expenditure > 0;
        if (entries.empty() && !companionRow)
            continue;
        // Sorted by the time text; stable, so entries of equal time keep the screen's order.
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const DiaryScreen::Row& a, const DiaryScreen::Row& b) { return a.cells[0] < b.cells[0]; });
        // Every day with entries starts on a fresh page.
        w.NewPage();
        w.Line(DateText(date, dmy), kHeading, IDrawSurface::Weight::Bold);
        std::vector<QStringList> rows;
        if (companionRow)
            rows.push_back({QString(), QStringLiteral("Ravelin"), QString(), figure(-expenditure)});
        for (const DiaryScreen::Row& r : entries)
            rows.push_back(
                {r.cells[0], r.cells[1], r.cells[3], r.cells[2], r.cells[5], r.cells[6], r.cells[10]});
        w.Table(columns, rows);
        // The day's totals follow the table in bold, outside its row shading.
        w.Cells(columns,
                {QString(), tr("Total of the day"), QString(), figure(sums.amounts[0]),
                 figure(sums.amounts[2]), figure(sums.amounts[3]), figure(sums.amounts[7])},
                IDrawSurface::Weight::Bold);
        if (expenditure > 0)
            w.Cells(columns, {QString(), tr("Expenditure"), QString(), figure(-expenditure)},
                    IDrawSurface::Weight::Normal);
    }
    // The count includes the first page, which the writer starts at 1.
    return w.Pages();
}
