/*
 * Wraps the desktop style and scales down its pixel metrics, its padding around contents and its
 * layout spacing, each through Smaller, so chrome drawn at a zoomed scale keeps desktop size.
 */
#include "DesktopScaleStyle.h"

#include <algorithm>
#include <cmath>

// A zero or negative factor would divide by zero or flip signs in Smaller, so it falls back to 1,
// which leaves sizes unchanged.
DesktopScaleStyle::DesktopScaleStyle(double factor) : m_factor(factor > 0 ? factor : 1.0) {}

int DesktopScaleStyle::Smaller(int size) const
{
    // A line or a frame stays at least one pixel wide.
    if (size <= 0)
        return size;
    // With factor 2, a size of 3 gives lround(1.5) = 2. With factor 4, a size of 1 gives 0, which
    // is raised to 1.
    return std::max(1, static_cast<int>(std::lround(size / m_factor)));
}

int DesktopScaleStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                   const QWidget* widget) const
{
    return Smaller(QProxyStyle::pixelMetric(metric, option, widget));
}

QSize DesktopScaleStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                          const QSize& contentsSize, const QWidget* widget) const
{
    // The contents are measured in the smaller font already; only the style's padding shrinks.
    const QSize whole = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    const QSize padding = whole - contentsSize;
    // For example, contents 40 wide within a whole of 56 at factor 2 give 40 + 8 = 48.
    return contentsSize + QSize(Smaller(padding.width()), Smaller(padding.height()));
}

int DesktopScaleStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                                     Qt::Orientation orientation, const QStyleOption* option,
                                     const QWidget* widget) const
{
    return Smaller(QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget));
}
