/*
 * Draws the food list's figure cells. In compact mode every cell gets the smaller compact font and
 * the palette's placeholder grey as its text colour. The serving column's text is shortened to the
 * cell's usable width before the base delegate draws it.
 */
#include "FoodFiguresDelegate.h"

#include "controls/ProgramFont.h"

#include <QApplication>
#include <QStyle>

namespace {

// What the view's style leaves of a cell's width to its text.
int TextWidth(const QStyleOptionViewItem& option)
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // Reserves the style's focus frame margin plus one pixel on each side. With a margin of 2, a
    // 100-pixel cell leaves 100 - 2 * 3 = 94 for text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
    return option.rect.width() - 2 * margin;
}

} // namespace

FoodFiguresDelegate::FoodFiguresDelegate(int servingColumn, QObject* parent)
    : QStyledItemDelegate(parent), m_servingColumn(servingColumn)
{
}

QFont FoodFiguresDelegate::CompactFont(const QFont& listFont)
{
    QFont font = ProgramFont(10);
    font.setWeight(listFont.weight());
    return font;
}

QString FoodFiguresDelegate::Fitted(const QString& serving, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(serving) <= width)
        return serving;
    // Only a bracket after at least one character counts. A bracket at position 0 keeps the whole
    // text, and so does a serving with no bracket; either way that text is then elided.
    const qsizetype bracket = serving.indexOf(QLatin1String(" ("));
    const QString shorter = bracket > 0 ? serving.left(bracket) : serving;
    if (metrics.horizontalAdvance(shorter) <= width)
        return shorter;
    return metrics.elidedText(shorter, Qt::ElideRight, width);
}

void FoodFiguresDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_compact) {
        option->font = CompactFont(option->font);
        // Rebuilt from the compact font so Fitted measures with the font the cell is actually
        // drawn in.
        option->fontMetrics = QFontMetrics(option->font);
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::PlaceholderText));
    }
    // An invalid rect has no width yet, so the serving text is left as it is.
    if (index.column() == m_servingColumn && option->rect.isValid())
        option->text = Fitted(option->text, option->fontMetrics, TextWidth(*option));
}
