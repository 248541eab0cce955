#pragma once

#include "analysis/CChartCtrl.h"
#include "analysis/WeightTracker.h"
#include "ui/CFormView.h"

#include <utility>
#include <vector>

class CColorEdit;
class CTransparentStatic;
class ChartScrollBar;
class QScrollBar;

// The weight tracker: the plan, the weights entered, their continuation and their trend in a chart,
// with the current weight, the target, the estimated end date and the trend's end date under it.
class CViewWeightTracker : public CFormView
{
    Q_OBJECT

public:
    static constexpr int kTemplate = 170;
    static constexpr int kTrendEndId = 1240;

    explicit CViewWeightTracker(AppServices& services, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void OnDocumentUpdate() override;
    bool OnCommand(int id) override;
    QList<int> FileCommands() const override { return {kSavePicture}; }

    const CChartCtrl& Chart() const { return m_chart; }
    const WeightTracker& Tracker() const { return m_tracker; }
    QScrollBar* ScrollBar() const;
    CColorEdit* Field(int id) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int ChartHeight() const;
    // Builds the chart anew from the document, keeping the days in view.
    void Rebuild();
    void RefreshFields();

    WeightTracker m_tracker;
    CChartCtrl m_chart;
    ChartScrollBar* m_scroll;
    CColorEdit* m_current;
    CColorEdit* m_target;
    CColorEdit* m_end;
    CColorEdit* m_trendEnd;
    CTransparentStatic* m_endCaption;
    CTransparentStatic* m_currentUnit;
    CTransparentStatic* m_targetUnit;
    std::vector<std::pair<QWidget*, int>> m_fieldRows; // the rows under the chart, at their own y
};
