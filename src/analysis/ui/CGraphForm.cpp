/*
 * Shows a chart of up to two diary quantities over the picked period, with a quantity list and a
 * style list under the chart for each series. A choice in the lists is written to the profile and
 * saved at once, then every view updates; a change of date only updates. Each update comes back
 * through OnDocumentUpdate to Rebuild, which makes a new chart and attaches the scroll bar to it,
 * and paintEvent draws whichever chart is current. The lists and pickers are filled in
 * OnInitialUpdate before m_initialised is set, so filling them writes nothing to the profile.
 */
#include "CGraphForm.h"

#include "analysis/ui/ChartPicture.h"
#include "analysis/ui/ChartScrollBar.h"
#include "analysis/ui/PeriodPickers.h"
#include "controls/ProgramFont.h"
#include "diary/CFoodDBDoc.h"
#include "platform/ui/QtDrawSurface.h"
#include "profile/DateRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kWidth = 240;
// The ids of series 0 and 1, in that order.
constexpr int kQuantityIds[2] = {1178, 1052};
constexpr int kStyleIds[2] = {1179, 1053};

} // namespace

CGraphForm::CGraphForm(AppServices& services, QWidget* parent)
    : CFormView(services, kTemplate, parent), m_graph(services.doc), m_chart(std::make_unique<CChartCtrl>())
{
    PeriodPickers::Create(this, &m_from, &m_to);
    m_scroll = new ChartScrollBar(this);
    for (int s = 0; s < 2; ++s) {
        m_quantity[s] = new QComboBox(this);
        m_quantity[s]->setProperty("id", kQuantityIds[s]);
        m_quantity[s]->setFont(ProgramFont(11));
        m_style[s] = new QComboBox(this);
        m_style[s]->setProperty("id", kStyleIds[s]);
        m_style[s]->setFont(ProgramFont(11));
        m_style[s]->addItems(GraphBuilder::StyleNames());
        // Choices are kept with the profile at once.
        connect(m_quantity[s], &QComboBox::currentIndexChanged, this, [this, s](int index) {
            // index is -1 while a list is empty or cleared; such changes are not stored.
            if (!m_initialised || index < 0)
                return;
            m_services.doc.Profile().graphQuantity[s] = static_cast<qint16>(index);
            m_services.doc.SaveProfile();
            m_services.doc.UpdateAllViews();
        });
        connect(m_style[s], &QComboBox::currentIndexChanged, this, [this, s](int index) {
            if (!m_initialised || index < 0)
                return;
            ProfileRecord& p = m_services.doc.Profile();
            // Each series' style is kept inside the profile's flags, through
            // GraphBuilder::WithStyle.
            p.flags = GraphBuilder::WithStyle(p.flags, s, index);
            m_services.doc.SaveProfile();
            m_services.doc.UpdateAllViews();
        });
    }
    for (QDateEdit* picker : {m_from, m_to})
        connect(picker, &QDateEdit::dateChanged, this, [this] {
            if (m_initialised)
                m_services.doc.UpdateAllViews();
        });
    connect(m_scroll, &ChartScrollBar::scrolled, this, [this] { update(); });
}

QScrollBar* CGraphForm::ScrollBar() const
{
    return m_scroll;
}

int CGraphForm::ChartWidth() const
{
    return qMax(kWidth, width());
}

int CGraphForm::ChartHeight() const
{
    // What is left between the pickers and the two rows of lists, less the scroll bar.
    return qMax(100, height() - kChartTop - CChartCtrl::kScrollBarHeight - 2 * kComboHeight);
}

void CGraphForm::resizeEvent(QResizeEvent* event)
{
    CFormView::resizeEvent(event);
    const int h = ChartHeight();
    const int w = ChartWidth();
    m_scroll->setGeometry(0, kChartTop + h, w, CChartCtrl::kScrollBarHeight);
    const int y = kChartTop + h + CChartCtrl::kScrollBarHeight;
    for (int s = 0; s < 2; ++s) {
        // Each list is half the designed width: series 0 at x 0 and series 1 at x 120, with the
        // quantity list above the style list.
        m_quantity[s]->setGeometry(s * kWidth / 2, y, kWidth / 2, kComboHeight);
        m_style[s]->setGeometry(s * kWidth / 2, y + kComboHeight, kWidth / 2, kComboHeight);
    }
    if (!m_initialised)
        return;
    // The same days stay in view when the window changes size.
    const int first = m_chart ? m_chart->FirstVisibleDay() : 0;
    Rebuild();
    // Rebuild starts the new chart at its first day, so it is scrolled back here and the bar
    // attached again to show the new position; a first day of 0 needs no scrolling.
    if (m_chart && first > 0) {
        m_chart->ScrollNear(first);
        m_scroll->Attach(m_chart.get());
    }
}

void CGraphForm::OnInitialUpdate()
{
    const ProfileRecord& p = m_services.doc.Profile();
    const FileTime today = m_services.doc.TheClock().Today();
    // The default period is the 22 days up to yesterday.
    m_from->setDate(AddDays(today, -22).ToQDate());
    m_to->setDate(AddDays(today, -1).ToQDate());
    if (m_services.doc.HasOpenProfile()) {
        for (int s = 0; s < 2; ++s) {
            for (const GraphBuilder::Quantity& q : GraphBuilder::Quantities(p))
                m_quantity[s]->addItem(q.text);
            const int index = p.graphQuantity[s];
            // A saved index outside the quantities offered falls back to the first.
            m_quantity[s]->setCurrentIndex(index >= 0 && index < m_quantity[s]->count() ? index : 0);
            m_style[s]->setCurrentIndex(GraphBuilder::StyleOf(p.flags, s));
        }
    }
    m_initialised = true;
    Rebuild();
}

void CGraphForm::OnDocumentUpdate()
{
    if (m_initialised)
        Rebuild();
}

void CGraphForm::Rebuild()
{
    if (!m_services.doc.HasOpenProfile())
        return;
    const ReportCalculator::Period period =
        PeriodPickers::Period(m_from, m_to, m_services.doc.TheClock().Today());
    // A new chart each time, so nothing of the last period or series is kept, and the scroll
    // position starts again.
    m_chart = std::make_unique<CChartCtrl>();
    m_chart->Create(0, kChartTop, ChartWidth(), ChartHeight());
    m_chart->SetColours({224, 224, 255}, {170, 170, 220}, {0, 0, 0});
    m_graph.Build(*m_chart, period.from, period.to);
    // Widens the day axis from the period's first day, reckoned against the designed width, in the
    // date order the profile asks for.
    m_chart->WidenDays(kWidth, period.from, m_services.doc.Profile().Has(CProfileTable::kDayMonthYear),
                       tr("Date"));
    m_scroll->Attach(m_chart.get());
    update();
}

void CGraphForm::paintEvent(QPaintEvent* event)
{
    CFormView::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    // The line under the pickers' row; the chart starts just below it, at kChartTop.
    p.drawLine(0, 23, ChartWidth(), 23);
    QtDrawSurface surface(p);
    // m_chart is made in the constructor and only replaced by Rebuild, so there is always a chart
    // to draw, empty until the first build.
    m_chart->Draw(surface);
}

bool CGraphForm::OnCommand(int id)
{
    // Only the save-picture command is handled here; any other id returns false.
    if (id != kSavePicture)
        return false;
    ChartPicture::SaveAsked(this, m_services, *m_chart, tr("Vellamo graph.png"));
    return true;
}
