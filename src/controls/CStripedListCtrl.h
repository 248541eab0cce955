#pragma once

#include <QColor>
#include <QHash>
#include <QTreeWidget>

class QTreeView;

// The list of the diary and the reports: rows striped in two blues, text from the second
// column on in navy, the first column in the normal text colour.
class CStripedListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    static const QColor kEvenRow;
    static const QColor kOddRow;
    static const QColor kText;

    explicit CStripedListCtrl(QWidget* parent = nullptr);

    // Background and text colour of a cell as drawn.
    static QColor RowColor(int row) { return row % 2 == 0 ? kEvenRow : kOddRow; }
    QColor CellTextColor(int column) const;

    // Column headers that end in "…" when their column is too narrow (a right-aligned header
    // would otherwise lose its start); the whole text is the header's tooltip.
    void SetHeaderLabels(const QStringList& labels);
    // The width a column needs to show its whole heading.
    int HeadingWidth(int column) const;
    // The width a column needs to show the texts of all its rows whole.
    int ContentWidth(int column) const;
    // Gives the columns their widths as designed, or, when the list has room for them all, at
    // least their headings' widths, and their rows' texts' too where there is room for those,
    // with what is left to the stretching column.
    void FitColumns(const QList<int>& designed, int stretching);
    // Every row is this high, whatever its icon.
    int RowHeight() const;
    // Keeps the first `count` columns (in the order shown) in view at the left while the others
    // scroll sideways, whenever the columns do not all fit and the kept ones leave the others at
    // least as much room as they take. A second view over the same rows and selection lies over
    // them; clicks, keys, menus and the wheel act on the list whichever part they reach.
    void SetFrozenColumns(int count);
    // The view over the kept columns: visible only while they are kept.
    QTreeView* FrozenPart() const { return m_frozen; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int HeadingMargin() const;
    void ElideHeaders();
    // Gives the kept columns' view the list's order and widths and lays it over them, or hides it.
    void PlaceFrozenPart();
    bool FrozenShown() const;

    QStringList m_headers;
    QTreeView* m_frozen = nullptr;
    int m_frozenCount = 0;
    bool m_placing = false;
    // The width each text of a column takes in a cell, measured once: a day's texts repeat.
    mutable QHash<QString, int> m_cellWidths;
};
