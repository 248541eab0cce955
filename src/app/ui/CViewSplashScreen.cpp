#include "CViewSplashScreen.h"

#include "app/ProductPicture.h"
#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "platform/ui/QtDrawSurface.h"

#include <QPainter>

CViewSplashScreen::CViewSplashScreen(AppServices& services, QWidget* parent)
    : CFormView(services, kTemplate, parent)
{
    CTransparentStatic* guide =
        Form::Label(this, tr("Please press F1 for help to get started."), 10, 236, 220, 30);
    guide->setWordWrap(true);
    guide->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void CViewSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QtDrawSurface surface(p);
    ProductPicture::PaintStartView(surface);
}
