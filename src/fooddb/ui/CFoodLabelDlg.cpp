/*
 * Shows a fixed 240 by 320 food label for one food. The label is built once from the store at
 * construction, and every paint event draws it through a QtDrawSurface over the painter. A title
 * and a return hint sit on a white background, and any mouse press closes the dialog by rejecting
 * it.
 */
#include "CFoodLabelDlg.h"

#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "platform/ui/QtDrawSurface.h"

#include <QPainter>

CFoodLabelDlg::CFoodLabelDlg(RecordStore& store, quint32 foodId, QWidget* parent)
    : QDialog(parent), m_label(FoodLabel::Of(store, foodId))
{
    setWindowTitle(tr("Food label"));
    setProperty("id", kTemplate);
    setFixedSize(240, 320);
    Form::WhitePaper(this);
    CTransparentStatic* title = Form::Label(this, tr("Food label"), 6, 4, 200, 18, 1146);
    title->SetFont(13, 700);
    CTransparentStatic* back = Form::Label(this, tr("Tap screen to return!"), 0, 270, 240, 18, 1171);
    back->SetFont(13, 700);
    back->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Taps go to the dialog, wherever they land.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    back->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CFoodLabelDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QtDrawSurface surface(p);
    m_label.Paint(surface);
}

void CFoodLabelDlg::mousePressEvent(QMouseEvent*)
{
    // Any press rejects, wherever it lands, because the two labels let presses through to the
    // dialog.
    reject();
}
