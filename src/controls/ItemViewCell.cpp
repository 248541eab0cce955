/*
 * Paints plain one-line item-view cells itself and keeps each text's glyph layout for reuse.
 * Covered lets through only the options this painter handles. Paint derives the icon and text
 * rectangles from the style's focus-frame margin and asks Shape for the laid-out text. If the text
 * would not fit, Paint returns false before drawing, so the caller leaves the cell to the style.
 * Shape keeps the glyph runs keyed by text, width and alignment, all for one font.
 */
#include "ItemViewCell.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QWidget>

namespace {

// True only when every test passes: display text without wrapping or a check box, no focus or open
// editor, left to right, the icon on the left, and the selection drawn over the decoration.
bool Covered(const QStyleOptionViewItem& option)
{
    const auto features = option.features;
    if (!(features & QStyleOptionViewItem::HasDisplay) || (features & QStyleOptionViewItem::WrapText) ||
        (features & QStyleOptionViewItem::HasCheckIndicator))
        return false;
    if (option.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        return false;
    if (option.direction != Qt::LeftToRight || option.decorationPosition != QStyleOptionViewItem::Left ||
        !option.showDecorationSelected)
        return false;
    // Both characters break a line in a text layout, and Shape makes a single line only.
    return !option.text.contains(QLatin1Char('\n')) && !option.text.contains(QChar::LineSeparator);
}

} // namespace

const ItemViewCell::Shaped& ItemViewCell::Shape(const QStyleOptionViewItem& option, int width)
{
    // When the cache is full it is emptied at once rather than trimmed entry by entry.
    constexpr qsizetype kMostKept = 4000;
    // The key does not hold the font, so a new font must drop every shape kept under the old one.
    if (option.font != m_font || m_shaped.size() >= kMostKept) {
        m_shaped.clear();
        m_font = option.font;
    }
    // The direction is not part of the key, which works because Covered admits only left-to-right
    // cells.
    const Placing key{option.text, width, int(option.displayAlignment)};
    if (const auto found = m_shaped.constFind(key); found != m_shaped.cend())
        return *found;
    QTextOption placing;
    // Manual wrap keeps all the text on the one line created below, at the width given.
    placing.setWrapMode(QTextOption::ManualWrap);
    placing.setTextDirection(option.direction);
    placing.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(placing);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // If no line is made, the Shaped keeps no runs and a natural width of 0, so Paint draws only
    // the background and the icon.
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    Shaped text;
    if (line.isValid()) {
        // The width the text needs, whatever the line width. Paint compares it with the room there
        // is to decide whether an ellipsis would be needed.
        text.natural = line.naturalTextWidth();
        text.runs = layout.glyphRuns();
        text.size = layout.boundingRect().size().toSize();
    }
    // Empty results are stored too, so a text that gives no line is not laid out again for the
    // same key.
    return *m_shaped.insert(key, text);
}

bool ItemViewCell::Paint(QPainter* painter, const QStyleOptionViewItem& option)
{
    if (!Covered(option))
        return false;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // One pixel more than the focus frame's margin. If the metric is 2, the margin is 3, and a
    // 100-pixel cell with no icon leaves 94 pixels for the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;

    // The icon's place left of the text, with its margins, and the text's over the rest.
    QRect icon;
    QRect text = option.rect;
    if (option.features & QStyleOptionViewItem::HasDecoration) {
        // The icon's slot is the icon width plus a margin on each side, at full cell height. With
        // the cell at x 0, a 16-pixel icon and a margin of 3, the slot spans 0 to 21 and the text
        // starts at 22.
        const QRect place(text.x(), text.y(), option.decorationSize.width() + 2 * margin, text.height());
        icon =
            QStyle::alignedRect(option.direction, option.decorationAlignment, option.decorationSize, place);
        text.setLeft(place.right() + 1);
    }
    text.adjust(margin, 0, -margin, 0);
    const Shaped& shaped = Shape(option, text.width());
    // Nothing has been painted yet, so returning false leaves the whole cell to the caller.
    if (shaped.natural > text.width())
        return false; // cut short with an ellipsis: the style's own way

    // A disabled widget takes the Disabled colours, and an enabled one in a window that is not
    // active takes the Inactive colours.
    const bool enabled = widget ? widget->isEnabled() : bool(option.state & QStyle::State_Enabled);
    QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;

    painter->save();
    // The clip keeps the icon and glyphs from spilling into the next cells.
    painter->setClipRect(option.rect);
    // The background or the selection over the whole cell, or over the text alone.
    if (selected && style->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, &option, widget)) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    } else {
        if (option.backgroundBrush.style() != Qt::NoBrush) {
            const QPointF origin = painter->brushOrigin();
            // The brush origin moves to the cell, so a patterned background starts afresh in each
            // cell; the old origin is put back afterwards.
            painter->setBrushOrigin(option.rect.topLeft());
            painter->fillRect(option.rect, option.backgroundBrush);
            painter->setBrushOrigin(origin);
        }
        if (selected)
            painter->fillRect(text.adjusted(-margin, 0, margin, 0),
                              option.palette.brush(group, QPalette::Highlight));
    }
    if (!icon.isNull()) {
        const QIcon::Mode mode = !(option.state & QStyle::State_Enabled) ? QIcon::Disabled
                                 : selected                              ? QIcon::Selected
                                                                         : QIcon::Normal;
        option.icon.paint(painter, icon, option.decorationAlignment, mode,
                          (option.state & QStyle::State_Open) ? QIcon::On : QIcon::Off);
    }
    if (!shaped.runs.isEmpty()) {
        QPalette::ColorGroup textGroup =
            (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (textGroup == QPalette::Normal && !(option.state & QStyle::State_Active))
            textGroup = QPalette::Inactive;
        painter->setPen(
            option.palette.color(textGroup, selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect placed =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment, shaped.size, text);
        for (const QGlyphRun& run : shaped.runs)
            painter->drawGlyphRun(QPointF(text.x(), placed.top()), run);
    }
    painter->restore();
    return true;
}
