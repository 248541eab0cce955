/*
 * Shows the WeightTracker's chart at the top of the form, with a scroll bar under it and four rows
 * of fields below: current and target weight with their unit, the end date, and the trend's end
 * date. Every document update rebuilds the chart from the tracker, keeping the same first day in
 * view, and then refreshes the fields. When the window grows taller than its least height, the
 * chart takes the extra height and the fields move down by the same amount.
 */
#include "CViewWeightTracker.h"

#include "analysis/ui/ChartPicture.h"
#include "analysis/ui/ChartScrollBar.h"
#include "controls/CColorEdit.h"
#include "controls/CTransparentStatic.h"
#include "controls/DialogData.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/CFoodDBDoc.h"
#include "platform/ui/QtDrawSurface.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kChartHeight = 176;
constexpr int kWidth = 240; // the screen's own

} // namespace

CViewWeightTracker::CViewWeightTracker(AppServices& services, QWidget* parent)
    : CFormView(services, kTemplate, parent), m_tracker(services.doc)
{
    m_scroll = new ChartScrollBar(this);
    m_scroll->setGeometry(0, kChartHeight, kWidth, CChartCtrl::kScrollBarHeight);
    connect(m_scroll, &ChartScrollBar::scrolled, this, [this] { update(); });

    // Four rows of 19 pixels fill the form under the chart.
    const int y0 = kChartHeight + CChartCtrl::kScrollBarHeight + 1;
    const int row = 19;
    Form::Caption(this, tr("Current weight:"), 4, y0, 110);
    m_current = Form::ValueField(this, 1006, 112, y0, 98);
    m_currentUnit = Form::Caption(this, QString(), 214, y0, 26, 1108);
    Form::Caption(this, tr("Target weight:"), 4, y0 + row, 110);
    m_target = Form::ValueField(this, 1008, 112, y0 + row, 98);
    m_targetUnit = Form::Caption(this, QString(), 214, y0 + row, 26, 1111);
    m_endCaption = Form::Caption(this, tr("Estimated end date:"), 4, y0 + 2 * row, 108);
    m_end = Form::ValueField(this, 1011, 112, y0 + 2 * row, 98);
    Form::Caption(this, tr("Trend end date:"), 4, y0 + 3 * row, 108);
    m_trendEnd = Form::ValueField(this, kTrendEndId, 112, y0 + 3 * row, 98);
    // Where each of them is at the screen's own size.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_scroll && w->y() >= y0)
            m_fieldRows.emplace_back(w, w->y());
}

QScrollBar* CViewWeightTracker::ScrollBar() const
{
    return m_scroll;
}

CColorEdit* CViewWeightTracker::Field(int id) const
{
    // Finds a value field by its id property; an id that none of the four carries gives nullptr.
    for (CColorEdit* e : {m_current, m_target, m_end, m_trendEnd})
        if (e->property("id").toInt() == id)
            return e;
    return nullptr;
}

void CViewWeightTracker::OnInitialUpdate()
{
    Rebuild();
}

void CViewWeightTracker::OnDocumentUpdate()
{
    // A new target, plan or weight shows at once, with the same days in view.
    Rebuild();
}

void CViewWeightTracker::Rebuild()
{
    // Read before the chart is replaced, so that the rebuilt chart can scroll back to it.
    const int first = m_chart.FirstVisibleDay();
    m_chart = CChartCtrl();
    // The chart is made even without a profile, so paintEvent always has one to draw.
    m_chart.Create(0, 0, std::max(kWidth, width()), ChartHeight());
    m_chart.SetColours({224, 224, 255}, {170, 170, 220}, {0, 0, 0});
    if (m_services.doc.HasOpenProfile()) {
        m_tracker.Build(m_chart);
        const ProfileRecord& p = m_services.doc.Profile();
        // The day axis counts from the profile's start date, as the tracker's series do.
        m_chart.WidenDays(kWidth, p.startDate, p.Has(CProfileTable::kDayMonthYear), tr("Date"));
    }
    m_chart.ScrollNear(first);
    m_scroll->Attach(&m_chart);
    RefreshFields();
}

int CViewWeightTracker::ChartHeight() const
{
    // The chart takes what the window has above its least; the fields stay under it.
    const QWidget* frame = window();
    // With a least height of 320 and a window 400 high, the chart is 176 + 80 = 256 pixels high; a
    // window at or under its least height gives 176.
    return kChartHeight + std::max(0, frame->height() - frame->minimumHeight());
}

void CViewWeightTracker::resizeEvent(QResizeEvent* event)
{
    CFormView::resizeEvent(event);
    const int below = ChartHeight() - kChartHeight;
    // Each field goes to its own y plus the chart's growth, so the rows keep their spacing.
    for (const auto& [field, y] : m_fieldRows)
        field->move(field->x(), y + below);
    m_scroll->setGeometry(0, ChartHeight(), std::max(kWidth, width()), CChartCtrl::kScrollBarHeight);
    // Skipped while the chart shows no days or no profile is open.
    if (m_chart.VisibleDays() > 0 && m_services.doc.HasOpenProfile())
        Rebuild();
}

void CViewWeightTracker::RefreshFields()
{
    if (!m_services.doc.HasOpenProfile())
        return;
    const WeightTracker::Fields f = m_tracker.CurrentFields();
    DialogData::Show(m_current, f.currentWeight);
    DialogData::Show(m_target, f.targetWeight);
    // The same field shows either the day the target was reached or the estimated day, and its
    // caption says which.
    m_endCaption->setText(f.targetReached ? tr("Target reached on:") : tr("Estimated end date:"));
    DialogData::Show(m_end, f.endDate);
    DialogData::Show(m_trendEnd, f.trendEndDate);
    m_currentUnit->setText(f.unit);
    // Both weights are shown in the same unit.
    m_targetUnit->setText(f.unit);
    update();
}

void CViewWeightTracker::paintEvent(QPaintEvent* event)
{
    CFormView::paintEvent(event);
    QPainter p(this);
    QtDrawSurface surface(p);
    m_chart.Draw(surface);
}

bool CViewWeightTracker::OnCommand(int id)
{
    // Only the save-picture command is handled here.
    if (id != kSavePicture)
        return false;
    ChartPicture::SaveAsked(this, m_services, m_chart, tr("Vellamo weight tracker.png"));
    return true;
}
