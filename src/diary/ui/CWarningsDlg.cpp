/*
 * Shows a fixed-size dialog that lists the messages Requirements::Messages gives for the bits set
 * in violated. The list is sorted, cannot be selected and cannot take focus. Messages() reads the
 * texts back in the order the list shows them. paintEvent draws a warning sign in the 24-pixel
 * square at the top left, beside the heading.
 */
#include "CWarningsDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "diary/RequirementChecks.h"

#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kIconSize = 24;
}

CWarningsDlg::CWarningsDlg(quint32 violated, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Warnings"));
    setProperty("id", kTemplate);
    setFixedSize(234, 184); // 156 x 113 dialog units
    setFont(ProgramFont(11));
    // The text starts at x 40, past the icon square at 8 to 32, and its width of 186 ends it at
    // 226, the same right edge as the list (8 + 218).
    Form::Label(this, tr("The following requirements are violated!"), 8 + kIconSize + 8, 6,
                234 - kIconSize - 24, 30)
        ->setWordWrap(true);
    m_list = Form::Add<QListWidget>(this, 1034, 8, 42, 218, 104);
    // Sorting is turned on before the items are added, so the messages show in alphabetical order,
    // not bit order, and Messages() returns them that way.
    m_list->setSortingEnabled(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->addItems(Requirements::Messages(violated));
    Form::OkButton(this, 234 - 72, 154);
}

QStringList CWarningsDlg::Messages() const
{
    QStringList texts;
    for (int i = 0; i < m_list->count(); ++i)
        texts << m_list->item(i)->text();
    return texts;
}

void CWarningsDlg::paintEvent(QPaintEvent*)
{
    // The warning sign: a yellow triangle with an exclamation mark.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    // The apex is at (20, 6), and the base runs from (8, 28) to (32, 28).
    triangle.moveTo(8 + kIconSize / 2.0, 6);
    triangle.lineTo(8 + kIconSize, 6 + kIconSize - 2);
    triangle.lineTo(8, 6 + kIconSize - 2);
    triangle.closeSubpath();
    p.fillPath(triangle, QColor(255, 210, 0));
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(triangle);
    p.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The stroke from y 13 to 21 and the dot at y 25 sit on the centre line x 20, inside the
    // triangle.
    p.drawLine(QPointF(8 + kIconSize / 2.0, 13), QPointF(8 + kIconSize / 2.0, 21));
    p.drawPoint(QPointF(8 + kIconSize / 2.0, 25));
}
