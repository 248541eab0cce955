#pragma once

#include <QProxyStyle>

// The desktop's own style with its sizes made smaller by a factor: a window drawn with it and a
// font as much smaller, then scaled up by that factor, looks as the desktop shows it.
class DesktopScaleStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit DesktopScaleStyle(double factor);

    double Factor() const { return m_factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;

private:
    int Smaller(int size) const;

    double m_factor;
};
