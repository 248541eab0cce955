/*
 * Lays out and paints a day-based chart onto an IDrawSurface. Create sets the control's rectangle,
 * the Set and Add calls fill in a day axis, a left and an optional right value axis, up to
 * kMaxSeries series and any number of overlays, and Scroll or ScrollNear move the first visible
 * day. Draw then paints the background, axes, day ticks and labels, the legend, the clipped
 * series, the reference lines, the overlays and the overlay legend, in that order. DayToX and
 * ValueToY turn data into pixels inside fixed margins: 28 px on the left, 24 px at the top and 40
 * px below for the day axis. Series and overlays are kept as raw pointers, so each must stay alive
 * for as long as the chart draws.
 */
#include "CChartCtrl.h"

#include "analysis/CChartSeries.h"
#include "profile/DateRules.h"

#include <algorithm>
#include <cmath>

namespace {
const IDrawSurface::Color kGrey{128, 128, 128};
}

void CChartCtrl::Create(int x, int y, int w, int h)
{
    m_x = x;
    m_y = y;
    m_w = w;
    m_h = h;
}

void CChartCtrl::SetDayAxis(const QString& title, int min, int max, int step, int first, int visibleDays)
{
    // The step is raised to at least 1 so that the tick loops in Draw and DrawValueAxis always
    // move forward; the scroll position restarts at the first visible day.
    m_day = {title, min, max, std::max(1, step)};
    m_first = first;
    // At least one visible day, because DayToX and the bar widths divide by it.
    m_visible = std::max(1, visibleDays);
    m_scrollPos = first;
}

void CChartCtrl::SetDayDates(FileTime first, bool dayMonthYear)
{
    m_dated = true;
    m_firstDate = first.Date();
    m_dayMonthYear = dayMonthYear;
}

// Widens only when the control is wider than it was designed for, scaling the visible days in
// proportion: 30 days designed for 800 px on a 1200 px control become 45, but never more than the
// axis span max - min + 1. It then switches the day labels to dates.
void CChartCtrl::WidenDays(int designedWidth, FileTime first, bool dayMonthYear, const QString& title)
{
    if (m_w <= designedWidth || designedWidth <= 0)
        return;
    m_day.title = title;
    // Never more days than the axis has.
    m_visible = std::clamp(m_visible * m_w / designedWidth, 1, std::max(1, m_day.max - m_day.min + 1));
    SetDayDates(first, dayMonthYear);
}

void CChartCtrl::ScrollNear(int firstDay)
{
    // The target is capped at ScrollMax() and rounded down to a multiple of ScrollStep(), e.g. 23
    // with a step of 7 gives 21; Scroll ignores any thumb position that is not a multiple of
    // m_day.step.
    const int keep = std::min(firstDay, ScrollMax());
    Scroll(kThumbTrack, keep - keep % ScrollStep());
}

QString CChartCtrl::DayLabel(int day) const
{
    // With dates on, day n is shown as the date n days after m_firstDate; otherwise as the bare
    // number.
    return m_dated ? DateText(AddDays(m_firstDate, day), m_dayMonthYear) : QString::number(day);
}

void CChartCtrl::SetLeftAxis(const QString& title, int min, int max, int step)
{
    m_left = {title, min, max, std::max(1, step)};
}

void CChartCtrl::SetRightAxis(const QString& title, int min, int max, int step)
{
    m_right = {title, min, max, std::max(1, step)};
}

void CChartCtrl::AddOverlay(const CChartSeries* series)
{
    m_overlays.push_back(series);
}

bool CChartCtrl::AddSeries(const CChartSeries* series)
{
    // Past kMaxSeries the series is refused and false is returned; overlays have no such limit.
    if (static_cast<int>(m_series.size()) >= kMaxSeries)
        return false;
    m_series.push_back(series);
    return true;
}

void CChartCtrl::SetColours(IDrawSurface::Color background, IDrawSurface::Color plot,
                            IDrawSurface::Color text)
{
    m_background = background;
    m_plot = plot;
    m_text = text;
}

int CChartCtrl::DayToX(double day) const
{
    // Whole pixels per day, with the remainder left unused at the right: a 700 px plot over 30
    // days gives 23 px a day, filling 690 px. Day m_first sits at the plot's left edge, 28 px in.
    const int perDay = PlotWidth() / m_visible;
    return m_x + 28 + static_cast<int>((day - m_first) * perDay);
}

int CChartCtrl::ValueToY(double value, bool rightAxis) const
{
    const Axis& a = rightAxis ? m_right : m_left;
    // A zero range has no scale: every value sits on the day axis.
    if (a.max == a.min)
        return m_y + m_h - 40;
    // The plot's height, m_h - 64, spans min to max, with the day axis 40 px above the bottom. For
    // m_h 300 on an axis from 0 to 200, the value 100 gives 236 / 200 * 100 = 118, so y = m_y +
    // 260 - 118. Values outside the range land outside the plot, where Draw's clip hides them.
    return m_y + m_h - 40 -
           static_cast<int>(static_cast<double>(m_h - 64) / (a.max - a.min) * (value - a.min));
}

void CChartCtrl::DrawValueAxis(IDrawSurface& s, const Axis& axis, bool right) const
{
    // Each value axis stands 28 px in from its own side of the control.
    const int ax = right ? m_x + m_w - 28 : m_x + 28;
    s.SetPen(m_text, 1);
    s.Line(ax, m_y + m_h - 40, ax, m_y + 24);
    for (int v = axis.min; v <= axis.max; v += axis.step) {
        const int yv = ValueToY(v, right);
        s.SetPen(m_text, 1);
        s.Line(ax - 2, yv, ax + 2, yv);
        // The lowest tick gets no grid line, since it lies on the day axis. Right-axis grid lines
        // stop 31 px from the right edge; left-axis ones run to 8 px from it.
        if (v > axis.min) {
            s.SetPen(kGrey, 1);
            if (right)
                s.Line(m_x + 31, yv, m_x + m_w - 31, yv);
            else
                s.Line(m_x + 31, yv, m_x + m_w - 8, yv);
        }
        if (right)
            s.TextBox(m_x + m_w - 28, yv - 8, m_x + m_w - 4, yv + 16, QString::number(v), kTextHeight,
                      IDrawSurface::Align::Right, m_text);
        else
            s.TextBox(m_x + 4, yv - 8, m_x + 28, yv + 16, QString::number(v), kTextHeight,
                      IDrawSurface::Align::Left, m_text);
        // For example, with min 0, max 250 and step 100, ticks are drawn at 0, 100 and 200, and
        // the loop stops at 200 because 50 < 100.
        if (axis.max - v < axis.step)
            break; // the next step would pass the maximum (and must not overflow)
    }
    // The right axis puts its title in the top right half, the left axis in the top left half.
    if (right)
        s.TextBox(m_x + m_w / 2, m_y + 4, m_x + m_w - 4, m_y + 20, axis.title, kTextHeight,
                  IDrawSurface::Align::Right, m_text);
    else
        s.TextBox(m_x + 4, m_y + 4, m_x + m_w / 2, m_y + 20, axis.title, kTextHeight,
                  IDrawSurface::Align::Left, m_text);
}

void CChartCtrl::Draw(IDrawSurface& s) const
{
    const int plotW = PlotWidth();
    // Background and plot area.
    s.FillRect(m_x, m_y, m_w, m_h, m_background);
    s.FillRect(m_x + 28, m_y + 24, plotW, m_h - 64, m_plot);
    // The value axes.
    DrawValueAxis(s, m_left, false);
    if (HasRightAxis())
        DrawValueAxis(s, m_right, true);
    // The day axis with its title.
    s.SetPen(m_text, 1);
    s.Line(m_x + 28, m_y + m_h - 40, RightEdge(), m_y + m_h - 40);
    // The last day drawn is the axis maximum or the end of the visible window, whichever comes
    // first.
    const int end = std::min(m_day.max + 1, m_first + m_visible);
    // Dates are wider than day numbers: a label every so many steps, each with room to the next.
    int labelStep = m_day.step;
    int labelWidth = 32;
    // The width needed is measured on the label of the maximum day, plus 8 px. The label step then
    // grows in whole day steps until it fits, without passing the axis span. With 10 px a day, a
    // step of 1 and a need of 58 px, the label step becomes 6, and each label box is 60 px wide.
    if (m_dated) {
        const int perDay = PlotWidth() / m_visible;
        const int need = s.TextWidth(DayLabel(m_day.max), kTextHeight) + 8;
        while (labelStep * perDay < need && labelStep < m_day.max - m_day.min)
            labelStep += m_day.step;
        labelWidth = std::max(labelWidth, labelStep * perDay);
    }
    for (int d = m_first; d < end; d += m_day.step) {
        const int xd = DayToX(d);
        s.Line(xd, m_y + m_h - 42, xd, m_y + m_h - 38);
        // Labels go on days a whole number of label steps from m_first, so they move with the
        // scroll position.
        if ((d - m_first) % labelStep == 0)
            s.TextBox(xd - 4, m_y + m_h - 36, xd - 4 + labelWidth, m_y + m_h, DayLabel(d), kTextHeight,
                      IDrawSurface::Align::Left, m_text);
    }
    s.TextBox(m_x + m_w - 128, m_y + m_h - 20, m_x + m_w - 4, m_y + m_h, m_day.title, kTextHeight,
              IDrawSurface::Align::Right, m_text);
    // Legend.
    const int n = static_cast<int>(m_series.size());
    if (n > 0) {
        // The legend splits m_w - 40 into n equal slots, one for each series in order; a series
        // with no name leaves its slot empty.
        const int q = (m_w - 40) / n;
        for (int i = 0; i < n; ++i) {
            const CChartSeries& series = *m_series[static_cast<size_t>(i)];
            if (series.Name().isEmpty())
                continue;
            const int bx = m_x + i * q;
            s.FillRect(bx + 4, m_y + m_h - 22, 16, 18, m_plot);
            s.SetPen(m_text, 1);
            s.FrameRect(bx + 4, m_y + m_h - 22, bx + 20, m_y + m_h - 4);
            s.SetPen(series.Colour(), series.PenWidth(),
                     series.PenStyle() == 0 ? IDrawSurface::PenStyle::Solid : IDrawSurface::PenStyle::Dash);
            s.Line(bx + 6, m_y + m_h - 14, bx + 18, m_y + m_h - 14);
            s.TextBox(bx + 22, m_y + m_h - 20, m_x + (i + 1) * q, m_y + m_h, series.Name(), kTextHeight,
                      IDrawSurface::Align::Left, m_text);
        }
    }
    // The series are drawn inside the plot area only.
    const int clipRight = HasRightAxis() ? m_x + m_w - 28 : RightEdge() - 4;
    // Clipped from 31 px inside the left edge and 2 px below the top down to the day axis; the
    // right edge depends on whether there is a right axis.
    s.SetClip(m_x + 31, m_y + 2, clipRight - (m_x + 31), m_y + m_h - 40 - (m_y + 2));
    // Lines over bars: with bars last, the series go last to first.
    const bool backwards = n > 0 && m_series.back()->Style() == CChartSeries::kBars;
    for (int k = 0; k < n; ++k) {
        const int i = backwards ? n - 1 - k : k;
        // Only series 1 uses the right axis, and only when a right axis is set; the same rule
        // places its reference line below.
        DrawSeries(s, *m_series[static_cast<size_t>(i)], i == 1 && HasRightAxis(), i);
    }
    // Reference lines.
    for (int i = 0; i < n; ++i) {
        const CChartSeries& series = *m_series[static_cast<size_t>(i)];
        if (!series.HasReference())
            continue;
        const bool right = i == 1 && HasRightAxis();
        const int yr = ValueToY(series.Reference(), right);
        s.SetPen(series.Colour(), 1, IDrawSurface::PenStyle::Dash);
        // A reference line reaches the right axis when there is one, otherwise to 12 px from the
        // right edge.
        s.Line(m_x + 28, yr, right ? m_x + m_w - 28 : m_x + m_w - 12, yr);
    }
    for (const CChartSeries* overlay : m_overlays)
        DrawSeries(s, *overlay, false, n);
    // The clip is cleared first because the overlay legend sits above the plot area.
    s.ResetClip();
    DrawOverlayLegend(s);
}

void CChartCtrl::DrawOverlayLegend(IDrawSurface& s) const
{
    // The overlay legend's top-right strip is where the right axis title is drawn, so it is left
    // out whenever there is a right axis.
    if (HasRightAxis())
        return;
    // From the right edge leftwards, each entry as a legend slot: box, sample line, name.
    int right = m_x + m_w - 4;
    for (auto it = m_overlays.rbegin(); it != m_overlays.rend(); ++it) {
        const CChartSeries& series = **it;
        if (series.Name().isEmpty())
            continue;
        // Each entry starts its text width plus 22 px to the left of the current right edge; the
        // next entry then ends 6 px to the left of this one's box.
        const int bx = right - s.TextWidth(series.Name(), kTextHeight) - 22;
        s.FillRect(bx, m_y + 3, 16, 18, m_plot);
        s.SetPen(m_text, 1);
        s.FrameRect(bx, m_y + 3, bx + 16, m_y + 21);
        s.SetPen(series.Colour(), series.PenWidth(),
                 series.PenStyle() == 0 ? IDrawSurface::PenStyle::Solid : IDrawSurface::PenStyle::Dash);
        s.Line(bx + 2, m_y + 11, bx + 14, m_y + 11);
        s.TextBox(bx + 18, m_y + 4, right, m_y + 20, series.Name(), kTextHeight, IDrawSurface::Align::Left,
                  m_text);
        right = bx - 6;
    }
}

void CChartCtrl::DrawSeries(IDrawSurface& s, const CChartSeries& series, bool rightAxis, int index) const
{
    const int m = series.Count();
    // An empty series draws nothing; this also keeps p[0] below valid.
    if (m == 0)
        return;
    std::vector<IDrawSurface::Point> p(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        p[static_cast<size_t>(i)] = {DayToX(series.X(i)), ValueToY(series.Y(i), rightAxis)};
    s.SetPen(series.Colour(), series.PenWidth(),
             series.PenStyle() == 0 ? IDrawSurface::PenStyle::Solid : IDrawSurface::PenStyle::Dash);
    switch (series.Style()) {
    case CChartSeries::kLine:
        s.Polyline(p);
        break;
    case CChartSeries::kSmoothed: {
        // One Bézier curve over all the points, evaluated at 65 steps in single precision.
        std::vector<float> bx(static_cast<size_t>(m));
        std::vector<float> by(static_cast<size_t>(m));
        int lastX = p[0].x;
        int lastY = p[0].y;
        for (int step = 0; step <= 64; ++step) {
            const float a = static_cast<float>(64 - step) / 64.0f;
            const float b = static_cast<float>(step) / 64.0f;
            for (int i = 0; i < m; ++i) {
                bx[static_cast<size_t>(i)] = static_cast<float>(p[static_cast<size_t>(i)].x);
                by[static_cast<size_t>(i)] = static_cast<float>(p[static_cast<size_t>(i)].y);
            }
            for (int level = m - 1; level > 0; --level)
                for (int i = 0; i < level; ++i) {
                    bx[static_cast<size_t>(i)] =
                        a * bx[static_cast<size_t>(i)] + b * bx[static_cast<size_t>(i + 1)];
                    by[static_cast<size_t>(i)] =
                        a * by[static_cast<size_t>(i)] + b * by[static_cast<size_t>(i + 1)];
                }
            const int px = static_cast<int>(bx[0]);
            const int py = static_cast<int>(by[0]);
            s.Line(lastX, lastY, px, py);
            lastX = px;
            lastY = py;
        }
        break;
    }
    case CChartSeries::kBars: {
        // Paired when there is a right axis and series 0 and 1 are both bars: those two share each
        // day, side by side in half-width slots. For a 700 px plot over 7 days, the slot is 50 and
        // half is 25, so series 0 runs from x-26 to x+24 and series 1 from x+24 to x+74.
        const bool paired = HasRightAxis() && m_series.size() >= 2 &&
                            m_series[0]->Style() == CChartSeries::kBars &&
                            m_series[1]->Style() == CChartSeries::kBars && index <= 1;
        const int slot = paired ? PlotWidth() / (2 * m_visible) : (m_w - 36) / m_visible;
        const int half = slot / 2;
        const int base = m_y + m_h - 40;
        for (const IDrawSurface::Point& pt : p) {
            int left = pt.x - half + 2;
            int right = pt.x + half - 1;
            if (paired) {
                left = index == 0 ? pt.x - half - 1 : pt.x + slot - half - 1;
                right = index == 0 ? pt.x + half - 1 : pt.x + slot + half - 1;
            }
            // Each bar runs from the day axis to the point in whichever direction, so a point
            // below the axis gives a bar hanging downward.
            s.FillRect(left, std::min(pt.y, base), right - left, std::abs(base - pt.y), series.Colour());
        }
        return; // no markers on bars
    }
    default:
        break;
    }
    // Markers are 3 x 3 squares centred on each point, drawn for every style except bars.
    if (series.Markers())
        for (const IDrawSurface::Point& pt : p)
            s.FillRect(pt.x - 1, pt.y - 1, 3, 3, series.Colour());
}

void CChartCtrl::Scroll(int code, int position)
{
    // Line scrolling moves by one day step, stopping at 0 or at m_day.max rather than at m_day.max
    // minus the visible days. A thumb position that is not a multiple of the step leaves both
    // values unchanged.
    switch (code) {
    case kLineLeft:
        m_first = std::max(0, m_first - m_day.step);
        m_scrollPos = std::max(0, m_scrollPos - m_day.step);
        break;
    case kLineRight:
        m_first = std::min(m_day.max, m_first + m_day.step);
        m_scrollPos = std::min(m_day.max, m_scrollPos + m_day.step);
        break;
    case kThumbTrack:
        if (position % m_day.step == 0) {
            m_first = position;
            m_scrollPos = position;
        }
        break;
    default:
        break;
    }
}
