/*
 * Draws the start view: each paint draws the product picture across the view's current width, and
 * a wrapped, centred help line below it is moved sideways on every resize so it stays under the
 * picture.
 */
#include "CViewSplashScreen.h"

#include "app/ProductPicture.h"
#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "platform/ui/QtDrawSurface.h"

#include <QPainter>

#include <algorithm>

CViewSplashScreen::CViewSplashScreen(AppServices& services, QWidget* parent)
    : CFormView(services, kTemplate, parent)
{
    // The help line starts at x 10, y 236, 220 wide and 30 high; only its x changes later, staying
    // 10 while the window is no wider than the picture.
    m_guide = Form::Label(this, tr("Please press F1 for help to get started."), 10, 236, 220, 30);
    m_guide->setWordWrap(true);
    m_guide->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void CViewSplashScreen::resizeEvent(QResizeEvent* event)
{
    CFormView::resizeEvent(event);
    // Under the mark, in the middle of a wider window.
    m_guide->move(10 + (std::max(width(), ProductPicture::kWidth) - ProductPicture::kWidth) / 2,
                  m_guide->y());
}

void CViewSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QtDrawSurface surface(p);
    ProductPicture::PaintStartView(surface, width());
}
