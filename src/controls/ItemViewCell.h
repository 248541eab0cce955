#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

class QPainter;
class QStyleOptionViewItem;

// Cells of an item view painted as the style paints them, each text laid out once where the style
// lays it out five times (the check, icon and text places, the elision, the drawing), and kept
// shaped: a list repaints the same texts in the same columns over and over (scrolling, choosing a
// row, every redraw of a day).
class ItemViewCell
{
public:
    // Paints the cell: the background or selection, the icon and the text, where and as the
    // style does. False, with nothing painted, for a cell this does not cover: a text that
    // wraps, has more than one line or must be cut short, a check box, a focus frame of its
    // own, right to left, an icon elsewhere than left of the text, or the selection not over
    // the whole cell.
    bool Paint(QPainter* painter, const QStyleOptionViewItem& option);

private:
    // A text laid out in a line of a width, as the style lays it out to draw it.
    struct Shaped
    {
        QList<QGlyphRun> runs;
        qreal natural = 0; // the width the text needs
        QSize size;        // of its bounding box
    };
    struct Placing
    {
        QString text;
        int width;
        int alignment;
        bool operator==(const Placing&) const = default;
        friend size_t qHash(const Placing& p, size_t seed = 0)
        {
            return qHashMulti(seed, p.text, p.width, p.alignment);
        }
    };

    const Shaped& Shape(const QStyleOptionViewItem& option, int width);

    QFont m_font; // of the texts kept
    QHash<Placing, Shaped> m_shaped;
};
