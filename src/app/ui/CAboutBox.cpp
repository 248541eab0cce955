/*
 * Shows the About dialog: a fixed 240 by 320 white form with its labels below a band of
 * kPictureHeight pixels. paintEvent fills that band with the top of the product picture, without
 * its caption, between two black lines.
 */
#include "CAboutBox.h"

#include "app/ProductPicture.h"
#include "controls/CTransparentStatic.h"
#include "controls/Form.h"
#include "controls/ProgramFont.h"
#include "platform/Version.h"
#include "platform/ui/QtDrawSurface.h"
#include "ui/HelpKey.h"

#include <QPainter>

namespace {
constexpr int kPictureHeight = 110;
}

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent)
{
    HelpKey::SetTopic(this, QStringLiteral("#About"));
    setWindowTitle(tr("About Vellamo"));
    setProperty("id", kTemplate);
    setFixedSize(240, 320);
    Form::WhitePaper(this);

    // Each label's y counts from the band's bottom, so changing kPictureHeight moves the text with
    // the picture.
    Form::Label(this, QStringLiteral("Vellamo"), 10, kPictureHeight + 10, 220, 26)->SetFont(20, 700);
    Form::Label(this, tr("Version ") + QLatin1String(Version::kShort), 10, kPictureHeight + 38, 220, 16);
    Form::Explanation(this, tr("A nutrition and diet diary for everyone in the house."), 10,
                      kPictureHeight + 62, 220, 30);
    Form::Explanation(this, tr("Nutrient data: USDA National Nutrient Database for Standard Reference."), 10,
                      kPictureHeight + 96, 220, 30);

    Form::OkButton(this, 170, 290);
}

void CAboutBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The top of the picture, between two lines.
    p.save();
    p.translate(0, 1);
    // In widget coordinates the clip runs from y 1 to y 109, leaving rows 0 and 110 for the two
    // lines drawn after restore.
    p.setClipRect(0, 0, 240, kPictureHeight - 2);
    // Moves the picture up 24 pixels, so its rows 24 to 132 show in the band and the top of the
    // sky is cut off.
    p.translate(0, -24);
    QtDrawSurface surface(p);
    ProductPicture::Draw(surface, ProductPicture::kBannerHeight, false);
    p.restore();
    p.setPen(Qt::black);
    p.drawLine(0, 0, 240, 0);
    p.drawLine(0, kPictureHeight, 240, kPictureHeight);
}
