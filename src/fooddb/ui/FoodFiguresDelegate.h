#pragma once

#include <QStyledItemDelegate>

// The food list's energy and serving columns. Compact, beside the names of the type-ahead's
// matches on the screen's narrow list, they are drawn a size smaller and grey, so the name stays
// what is read first. A serving that does not fit loses its explanation in brackets before it is
// cut: "1 medium (7" to 7-7/8" long)" becomes "1 medium", not "1 medium (7" t…".
class FoodFiguresDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FoodFiguresDelegate(int servingColumn, QObject* parent = nullptr);

    void SetCompact(bool compact) { m_compact = compact; }
    // The font of the compact figures, for a list of this font.
    static QFont CompactFont(const QFont& listFont);
    // A serving's text as it fits width: whole, else without its part in brackets, else cut.
    static QString Fitted(const QString& serving, const QFontMetrics& metrics, int width);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int m_servingColumn;
    bool m_compact = false;
};
