/*
 * Builds a dialog sized to the fixed 240 x 320 screen, with a title line that grows with the
 * dialog and a black separator painted across it. A dialog may call MakeResizable, and it must do
 * so before it is first shown. On that first show, OpenOverMainWindow sizes the dialog through
 * OpeningSize and centres it over the outermost main window. Each later resize moves or widens the
 * widgets passed to AnchorWidget by the change since the last layout, then calls the Resized hook.
 * ChooseFrom and Chosen together let a tree list act as the dialog's choice.
 */
#include "CFullScreenDialog.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "platform/ui/WindowPlacement.h"
#include "ui/HelpKey.h"

#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

CFullScreenDialog::CFullScreenDialog(const QString& caption, const QString& titleLine,
                                     const QString& helpTopic, int templateId, QWidget* parent)
    : QDialog(parent)
{
    HelpKey::SetTopic(this, helpTopic);
    setWindowTitle(caption);
    setProperty("id", templateId);
    // Sets the minimum and maximum to 240 x 320. Only MakeResizable lifts the maximum again.
    setFixedSize(kWidth, kHeight);
    setFont(ProgramFont(11));
    Form::WhitePaper(this);
    m_title = Form::Title(this, titleLine, 6, 4, kWidth - 12, 1146);
    // The title is placed 228 wide for the 240 screen. kGrowRight widens it by whatever extra
    // width the dialog gains later.
    AnchorWidget(m_title, kGrowRight);
}

void CFullScreenDialog::AddButtons(const QString& okText, bool withCancel)
{
    // The y is taken from the height the dialog has now. At the fixed 320 height that is 290.
    const int y = height() - 30;
    // With Cancel, OK sits at x 100 and Cancel at x 170. Without Cancel, OK takes x 170. The
    // anchors then keep both buttons at the bottom right.
    QPushButton* ok = Form::OkButton(this, withCancel ? kWidth - 140 : kWidth - 70, y, okText);
    AnchorWidget(ok, kStickRight | kStickBottom);
    if (withCancel)
        AnchorWidget(Form::CancelButton(this, kWidth - 70, y), kStickRight | kStickBottom);
}

// Example: a 1000 x 800 main window with shares 0.5 and 0.6 asks for 500 x 480, which fits a 1920
// x 1040 room unchanged. A 300 x 400 window asks for 150 x 200 and is raised to 240 x 320. The
// floor is applied last, so 240 x 320 still wins over a smaller room.
QSize CFullScreenDialog::OpeningSize(QSize mainWindow, QSize room, double widthShare, double heightShare)
{
    const QSize screen(kWidth, kHeight);
    // The default shares of 0.0 mark a dialog that was never made resizable.
    if (widthShare <= 0 || heightShare <= 0)
        return screen;
    const QSize wanted(static_cast<int>(std::lround(mainWindow.width() * widthShare)),
                       static_cast<int>(std::lround(mainWindow.height() * heightShare)));
    return wanted.boundedTo(room).expandedTo(screen);
}

void CFullScreenDialog::MakeResizable(double widthShare, double heightShare)
{
    m_widthShare = widthShare;
    m_heightShare = heightShare;
    setMinimumSize(kWidth, kHeight);
    // Undoes the maximum that setFixedSize set, so the user can drag the dialog larger. The
    // minimum stays at the screen size.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CFullScreenDialog::AnchorWidget(QWidget* widget, int anchors)
{
    m_anchored.push_back({widget, anchors});
}

void CFullScreenDialog::OpenOverMainWindow()
{
    // The main window: the window of the outermost parent, through dialogs opened from dialogs.
    QWidget* main = nullptr;
    // Each step climbs from a window to the widget it was opened over. The loop stops at the first
    // window that has no parent.
    for (QWidget* p = parentWidget(); p; p = p->window()->parentWidget())
        main = p->window();
    // A dialog without a parent is left where Qt places it.
    if (!main)
        return; // where Qt puts a dialog of its own
    // The main window's screen; a main window larger than it, across screens, lends its own room.
    QRect room = main->frameGeometry();
    if (const QScreen* screen = main->screen())
        room = room.united(screen->availableGeometry());
    QRect placed(QPoint(), OpeningSize(main->size(), room.size(), m_widthShare, m_heightShare));
    // The dialog is first centred on the main window, then shifted to the top-left corner that
    // WindowPlacement::Inside returns for it within the room.
    placed.moveCenter(main->geometry().center());
    placed.moveTopLeft(WindowPlacement::Inside(placed, room));
    setGeometry(placed);
}

void CFullScreenDialog::ChooseFrom(QTreeWidget* list)
{
    connect(list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    // The slot takes only the new current row. Selecting that row makes the selection follow the
    // arrow keys, so Enter then accepts the row that is current.
    connect(list, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* row) {
        if (row)
            row->setSelected(true);
    });
    list->setFocus();
}

bool CFullScreenDialog::Chosen(const QTreeWidget* list, quint32* value)
{
    // When several rows are selected, the first row in the list that selectedItems returns is
    // used. The value pointer must not be null.
    const QList<QTreeWidgetItem*> chosen = list->selectedItems();
    if (chosen.isEmpty())
        return false;
    *value = chosen.first()->data(0, Qt::UserRole).toUInt();
    return true;
}

void CFullScreenDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    // The separator is drawn after the base paint so that it lies on top. It spans the current
    // width, so it follows a resize.
    p.drawLine(0, kSeparatorY, width(), kSeparatorY);
}

void CFullScreenDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // By the change since the widgets were last placed: code may place a widget anew meanwhile.
    const int dx = width() - m_laidOutFor.width();
    const int dy = height() - m_laidOutFor.height();
    m_laidOutFor = size();
    if (dx == 0 && dy == 0)
        return;
    for (const Anchored& a : m_anchored) {
        // A QPointer turns null once its widget is destroyed. Such an entry is skipped, but it
        // stays in the list.
        if (!a.widget)
            continue;
        QRect g = a.widget->geometry();
        // Flags combine. kStickRight | kStickBottom moves a button by both dx and dy; kGrowRight
        // alone widens a widget and leaves its position.
        g.translate(a.anchors & kStickRight ? dx : 0, a.anchors & kStickBottom ? dy : 0);
        g.setWidth(g.width() + (a.anchors & kGrowRight ? dx : 0));
        g.setHeight(g.height() + (a.anchors & kGrowDown ? dy : 0));
        a.widget->setGeometry(g);
    }
    Resized();
}

void CFullScreenDialog::showEvent(QShowEvent* event)
{
    // m_opened restricts placement to the first show. Shows that the window system causes are
    // skipped, so the user's own placement is kept.
    if (!event->spontaneous() && !m_opened) {
        m_opened = true;
        OpenOverMainWindow();
    }
    QDialog::showEvent(event);
}
