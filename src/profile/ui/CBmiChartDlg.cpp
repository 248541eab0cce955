/*
 * A fixed-size dialog that shows a BMI chart for a height and weight, paints the chart member
 * through a Qt draw surface, and closes on any mouse press.
 */
#include "CBmiChartDlg.h"

#include "controls/Form.h"
#include "platform/ui/QtDrawSurface.h"

#include <QPainter>

CBmiChartDlg::CBmiChartDlg(double heightCm, double currentWeightKg, QWidget* parent)
    : QDialog(parent), m_chart(heightCm, currentWeightKg)
{
    setWindowTitle(tr("Body Mass Index"));
    setProperty("id", kTemplate);
    setFixedSize(240, 270);
    Form::WhitePaper(this);
}

void CBmiChartDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QtDrawSurface surface(p);
    m_chart.Paint(surface);
}

void CBmiChartDlg::mousePressEvent(QMouseEvent*)
{
    accept(); // it has no controls: a tap closes it
}
