#include "CStripedListCtrl.h"

#include "controls/ItemViewCell.h"
#include "controls/ProgramFont.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>
#include <numeric>
#include <vector>

const QColor CStripedListCtrl::kEvenRow(224, 224, 255);
const QColor CStripedListCtrl::kOddRow(200, 200, 255);
const QColor CStripedListCtrl::kText(0, 0, 128);

namespace {

class StripeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(static_cast<const CStripedListCtrl*>(parent())->RowHeight());
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A day of the diary in a large window has hundreds of cells: their texts laid out once.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (!m_cells.Paint(painter, cell))
            QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* list = static_cast<const CStripedListCtrl*>(parent());
        if (!(option->state & QStyle::State_Selected))
            option->backgroundBrush = CStripedListCtrl::RowColor(index.row());
        const QPalette::ColorGroup group = option->palette.currentColorGroup();
        option->palette = CellPalette(option->palette, list->CellTextColor(index.column()));
        option->palette.setCurrentColorGroup(group);
    }

private:
    // The view's colours with a cell's text colour, made once for each: every cell of a large
    // list would otherwise copy the whole palette.
    QPalette CellPalette(const QPalette& view, const QColor& text) const
    {
        for (const Colours& kept : m_kept)
            if (kept.view.isCopyOf(view) && kept.text == text)
                return kept.cell;
        if (m_kept.size() >= 4)
            m_kept.erase(m_kept.begin());
        QPalette cell = view;
        cell.setColor(QPalette::Text, text);
        m_kept.push_back({view, text, cell});
        return cell;
    }

    struct Colours
    {
        QPalette view;
        QColor text;
        QPalette cell;
    };
    mutable std::vector<Colours> m_kept;
    mutable ItemViewCell m_cells;
};

// The heading of the kept columns: its last column ends as in the list, where more follow.
class FrozenHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        if (option->position == QStyleOptionHeader::End)
            option->position = QStyleOptionHeader::Middle;
        else if (option->position == QStyleOptionHeader::OnlyOneSection)
            option->position = QStyleOptionHeader::Beginning;
    }
};

// The view over the kept columns. It never has the keys, the list it lies on has them: it draws
// its rows as active while the list is, so a chosen row has one colour across both parts.
class FrozenView : public QTreeView
{
public:
    explicit FrozenView(QAbstractItemView* list) : QTreeView(list), m_list(list)
    {
        setHeader(new FrozenHeader(Qt::Horizontal, this));
    }

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override
    {
        QTreeView::initViewItemOption(option);
        option->state.setFlag(QStyle::State_Active, m_list->hasFocus() && m_list->isActiveWindow());
    }

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override
    {
        QTreeView::drawRow(painter, option, index);
        // The list frames its current row across every column while it has the keys: the frame
        // goes on through these columns, its right end under the list's.
        const QModelIndex current = currentIndex();
        if (!m_list->hasFocus() || !allColumnsShowFocus() || !current.isValid() ||
            current.row() != index.row() || current.parent() != index.parent())
            return;
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(option);
        frame.state |= QStyle::State_KeyboardFocusChange;
        frame.backgroundColor = option.palette.color(
            QPalette::Normal, selectionModel()->isSelected(index) ? QPalette::Highlight : QPalette::Window);
        frame.rect =
            QRect(0, option.rect.y(), viewport()->width() + option.rect.height(), option.rect.height());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter);
    }

private:
    const QAbstractItemView* m_list;
};

} // namespace

CStripedListCtrl::CStripedListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new StripeDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setFont(ProgramFont(11));
    header()->setFont(ProgramFont(11));
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionResized, this, [this] { ElideHeaders(); });
    QPalette p = palette();
    p.setColor(QPalette::Base, kEvenRow);
    setPalette(p);
}

void CStripedListCtrl::SetFrozenColumns(int count)
{
    m_frozenCount = std::max(0, count);
    if (m_frozenCount > 0 && !m_frozen) {
        m_frozen = new FrozenView(this);
        m_frozen->setModel(model());
        m_frozen->setSelectionModel(selectionModel());
        m_frozen->setItemDelegate(itemDelegate());
        m_frozen->setFrameShape(QFrame::NoFrame);
        // The keys stay with the list: a click on the kept columns gives it the focus.
        m_frozen->setFocusPolicy(Qt::NoFocus);
        m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->header()->setStretchLastSection(false);
        m_frozen->header()->setSectionsMovable(false);
        m_frozen->viewport()->installEventFilter(this);
        // One scroll position for both parts.
        QScrollBar* mine = verticalScrollBar();
        QScrollBar* theirs = m_frozen->verticalScrollBar();
        connect(mine, &QScrollBar::valueChanged, theirs, &QScrollBar::setValue);
        connect(theirs, &QScrollBar::valueChanged, mine, &QScrollBar::setValue);
        connect(theirs, &QScrollBar::rangeChanged, this, [mine, theirs] { theirs->setValue(mine->value()); });
        // A column of the kept part widened there is widened in the list.
        connect(m_frozen->header(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
            if (!m_placing)
                header()->resizeSection(logical, size);
        });
        // What the item signals tell of a row, whichever part was clicked.
        connect(m_frozen, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
        connect(m_frozen, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
        connect(m_frozen, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
        connect(m_frozen, &QAbstractItemView::activated, this, &QAbstractItemView::activated);
        connect(m_frozen, &QAbstractItemView::entered, this, &QAbstractItemView::entered);
        connect(header(), &QHeaderView::sectionResized, this, [this] { PlaceFrozenPart(); });
        connect(header(), &QHeaderView::sectionMoved, this, [this] { PlaceFrozenPart(); });
        connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { PlaceFrozenPart(); });
    }
    PlaceFrozenPart();
}

bool CStripedListCtrl::FrozenShown() const
{
    return m_frozen && !m_frozen->isHidden();
}

void CStripedListCtrl::PlaceFrozenPart()
{
    if (!m_frozen)
        return;
    // The list's settings, order and widths, with only the kept columns shown.
    m_frozen->setSelectionMode(selectionMode());
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setIconSize(iconSize());
    m_frozen->setUniformRowHeights(uniformRowHeights());
    m_frozen->setRootIsDecorated(rootIsDecorated());
    m_frozen->setAllColumnsShowFocus(allColumnsShowFocus());
    m_frozen->setTextElideMode(textElideMode());
    m_frozen->header()->setFont(header()->font());
    m_frozen->header()->setDefaultAlignment(header()->defaultAlignment());
    m_frozen->header()->setSectionsClickable(header()->sectionsClickable());
    m_frozen->header()->setHighlightSections(header()->highlightSections());
    const QHeaderView* h = header();
    QHeaderView* kept = m_frozen->header();
    // Hiding a column resizes it to nothing: not a width the list takes.
    const QScopedValueRollback placing(m_placing, true);
    int width = 0;
    for (int visual = 0; visual < h->count() && visual < kept->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (kept->visualIndex(logical) != visual)
            kept->moveSection(kept->visualIndex(logical), visual);
        kept->resizeSection(logical, h->sectionSize(logical));
        const bool shown = visual < m_frozenCount && !h->isSectionHidden(logical);
        kept->setSectionHidden(logical, !shown);
        if (shown)
            width += h->sectionSize(logical);
    }
    const bool scrolls = horizontalScrollBar()->maximum() > 0;
    const bool keep = m_frozenCount > 0 && scrolls && 2 * width <= viewport()->width();
    if (keep) {
        m_frozen->setGeometry(frameWidth(), frameWidth(), width, h->height() + viewport()->height());
        m_frozen->raise();
    }
    m_frozen->setVisible(keep);
}

void CStripedListCtrl::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    if (m_frozen)
        m_frozen->viewport()->update();
}

void CStripedListCtrl::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    if (m_frozen)
        m_frozen->viewport()->update();
}

void CStripedListCtrl::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    PlaceFrozenPart();
}

void CStripedListCtrl::updateGeometries()
{
    QTreeWidget::updateGeometries();
    PlaceFrozenPart();
}

void CStripedListCtrl::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!FrozenShown() || !index.isValid()) {
        QTreeWidget::scrollTo(index, hint);
        return;
    }
    // A kept column is always in view: only the rows scroll to it. Any other column is brought
    // out from under the kept ones.
    QScrollBar* sideways = horizontalScrollBar();
    const int before = sideways->value();
    QTreeWidget::scrollTo(index, hint);
    if (header()->visualIndex(index.column()) < m_frozenCount) {
        sideways->setValue(before);
        return;
    }
    const int hidden = m_frozen->width() - header()->sectionViewportPosition(index.column());
    if (hidden > 0)
        sideways->setValue(sideways->value() - hidden);
}

bool CStripedListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // The menu of a long press and the wheel over the kept columns act as over the list.
    if (m_frozen && watched == m_frozen->viewport()) {
        // So does the mouse: the list alone chooses rows, so Shift goes on from the row clicked
        // last in either part. It is clicked on the same row in the first column wholly right of
        // the kept part, which is in view, so nothing scrolls sideways.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
            event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            int x = m_frozen->width();
            for (int visual = m_frozenCount; visual < header()->count(); ++visual) {
                const int left = header()->sectionViewportPosition(header()->logicalIndex(visual));
                if (left >= m_frozen->width()) {
                    x = left + 1;
                    break;
                }
            }
            const QPoint at(std::min(x, viewport()->width() - 1),
                            viewport()->mapFromGlobal(mouse->globalPosition().toPoint()).y());
            QMouseEvent again(mouse->type(), at, viewport()->mapToGlobal(at), mouse->button(),
                              mouse->buttons(), mouse->modifiers());
            QCoreApplication::sendEvent(viewport(), &again);
            event->setAccepted(again.isAccepted());
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            const auto* menu = static_cast<QContextMenuEvent*>(event);
            QContextMenuEvent again(menu->reason(), viewport()->mapFromGlobal(menu->globalPos()),
                                    menu->globalPos(), menu->modifiers());
            QCoreApplication::sendEvent(viewport(), &again);
            event->setAccepted(again.isAccepted());
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            QWheelEvent again(viewport()->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                              wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                              wheel->phase(), wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(viewport(), &again);
            event->setAccepted(again.isAccepted());
            return true;
        }
    }
    return QTreeWidget::eventFilter(watched, event);
}

int CStripedListCtrl::RowHeight() const
{
    return std::max(fontMetrics().height(), iconSize().height()) + 2;
}

void CStripedListCtrl::SetHeaderLabels(const QStringList& labels)
{
    m_headers = labels;
    setHeaderLabels(labels);
    for (int c = 0; c < labels.size(); ++c)
        headerItem()->setToolTip(c, labels[c]);
    ElideHeaders();
}

int CStripedListCtrl::HeadingMargin() const
{
    return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()) + 2;
}

int CStripedListCtrl::HeadingWidth(int column) const
{
    // As the style sizes a header section, for the whole heading rather than the one shown.
    QStyleOptionHeader option;
    option.initFrom(header());
    option.text = m_headers.value(column);
    option.section = column;
    const int styled =
        header()->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header()).width();
    // And no less than ElideHeaders leaves the whole text.
    const int whole = QFontMetrics(header()->font()).horizontalAdvance(option.text) + HeadingMargin() + 1;
    return std::max(styled, whole);
}

int CStripedListCtrl::ContentWidth(int column) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    const QAbstractItemModel* rows = model();
    for (int r = 0; r < rows->rowCount(); ++r) {
        const QModelIndex cell = rows->index(r, column);
        // The text and whether a picture comes before it decide the width.
        const QString key = QString::number(column) +
                            (cell.data(Qt::DecorationRole).isNull() ? u'\n' : u'\r') +
                            cell.data(Qt::DisplayRole).toString();
        auto known = m_cellWidths.constFind(key);
        if (known == m_cellWidths.constEnd()) {
            if (m_cellWidths.size() > 4000)
                m_cellWidths.clear();
            known = m_cellWidths.insert(key, itemDelegateForIndex(cell)->sizeHint(option, cell).width());
        }
        widest = std::max(widest, *known);
    }
    return widest;
}

void CStripedListCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_cellWidths.clear();
    QTreeWidget::changeEvent(event);
}

void CStripedListCtrl::FitColumns(const QList<int>& designed, int stretching)
{
    // The vertical scroll bar may come with more rows: its room is kept free.
    const int client =
        width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QList<int> widths = designed;
    QList<int> headed = widths;
    for (int c = 0; c < headed.size(); ++c)
        headed[c] = std::max(widths[c], HeadingWidth(c));
    const auto sum = [](const QList<int>& w) { return std::accumulate(w.begin(), w.end(), 0); };
    if (sum(headed) <= client) {
        widths = headed;
        // Then, where there is room for it, every text of the rows in view whole.
        QList<int> whole = headed;
        for (int c = 0; c < whole.size(); ++c)
            if (c != stretching)
                whole[c] = std::max(headed[c], ContentWidth(c));
        if (sum(whole) <= client)
            widths = whole;
    }
    if (stretching >= 0 && stretching < widths.size())
        widths[stretching] += std::max(0, client - sum(widths));
    for (int c = 0; c < widths.size(); ++c)
        setColumnWidth(c, widths[c]);
}

void CStripedListCtrl::ElideHeaders()
{
    const QFontMetrics metrics(header()->font());
    const int margin = HeadingMargin();
    for (int c = 0; c < m_headers.size() && c < columnCount(); ++c) {
        const QString shown = metrics.elidedText(m_headers[c], Qt::ElideRight, columnWidth(c) - margin);
        if (headerItem()->text(c) != shown)
            headerItem()->setText(c, shown);
    }
}

QColor CStripedListCtrl::CellTextColor(int column) const
{
    return column == 0 ? palette().color(QPalette::WindowText) : kText;
}
