#include "ScreenZoom.h"

#include "platform/Registry.h"
#include "platform/ui/DesktopScaleStyle.h"

#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace ScreenZoom {

namespace {

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;
constexpr double kShareOfScreen = 0.85;
const char* const kKey = "Software\\Vellamo\\Window";
const char* const kValue = "Zoom";

int g_zoom = kMin;

// The factor the user's environment asks for, read once before any zoom is applied.
double UserFactor()
{
    static const double factor = [] {
        bool ok = false;
        const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok && f > 0 && std::isfinite(f) ? f : 1.0;
    }();
    return factor;
}

// Qt warns when the scale changes while windows exist; the program shows them anew itself.
QtMessageHandler g_previous = nullptr;
void DropScaleWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(QLatin1String("QHighDpiScaling::setFactor")) && g_previous)
        g_previous(type, context, text);
}

int StepBelow(double zoom)
{
    const int steps = static_cast<int>(std::floor(zoom / kStep + 1e-9));
    return std::clamp(steps * kStep, kMin, kMax);
}

bool IsStep(int zoom)
{
    return zoom >= kMin && zoom <= kMax && zoom % kStep == 0;
}

} // namespace

int Fit(int availableWidth, int availableHeight)
{
    const double share = 100.0 * kShareOfScreen;
    return StepBelow(
        std::min(share * availableWidth / kScreenWidth, share * availableHeight / kScreenHeight));
}

int FitScreen(const QScreen* screen)
{
    if (!screen)
        return kMin;
    // The available room in pixels of the user's own scale: without the zoom applied now.
    const QSize room = screen->availableGeometry().size() * Factor();
    return Fit(room.width(), room.height());
}

int Stepped(int zoom, int steps)
{
    return std::clamp(StepBelow(zoom) + steps * kStep, kMin, kMax);
}

int Parse(const QString& text)
{
    bool ok = false;
    if (text.endsWith(QLatin1Char('%'))) {
        const int percent = text.chopped(1).toInt(&ok);
        return ok && IsStep(percent) ? percent : 0;
    }
    const double times = text.toDouble(&ok);
    if (!ok || !std::isfinite(times))
        return 0;
    const double percent = times * 100;
    const int whole = static_cast<int>(std::lround(percent));
    return std::abs(percent - whole) < 1e-9 && IsStep(whole) ? whole : 0;
}

void Apply(int zoom)
{
    UserFactor();
    g_zoom = std::clamp(zoom, kMin, kMax);
    g_previous = qInstallMessageHandler(DropScaleWarning);
    QHighDpiScaling::setGlobalFactor(UserFactor() * Factor());
    qInstallMessageHandler(g_previous);
}

int Current()
{
    return g_zoom;
}

double Factor()
{
    return g_zoom / 100.0;
}

int Kept(const Registry& registry)
{
    Registry::Key key;
    quint32 zoom = 0;
    if (!registry.OpenKey(Registry::Hive::CurrentUser, QString::fromLatin1(kKey), &key) ||
        !key.QueryDword(QString::fromLatin1(kValue), &zoom))
        return 0;
    if (zoom >= 1 && zoom <= 8)
        return std::min(static_cast<int>(zoom) * 100, kMax);
    return IsStep(static_cast<int>(std::min<quint32>(zoom, kMax + 1))) ? static_cast<int>(zoom) : 0;
}

void Keep(Registry& registry, int zoom)
{
    Registry::Key key;
    if (registry.CreateKey(Registry::Hive::CurrentUser, QString::fromLatin1(kKey), &key))
        key.SetDword(QString::fromLatin1(kValue), static_cast<quint32>(zoom));
}

void ShowAtDesktopScale(QWidget* window)
{
    if (Factor() == 1.0)
        return;
    auto* style = window->findChild<DesktopScaleStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new DesktopScaleStyle(Factor());
        style->setParent(window);
        QFont font = window->font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() / Factor());
        else
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() / Factor()))));
        // Letters a few pixels wide are not fitted to whole pixels: the text keeps its length.
        font.setHintingPreference(QFont::PreferNoHinting);
        window->setFont(font);
    }
    // A widget's style is its own: the children get it one by one.
    if (window->style() != style) {
        window->setStyle(style);
        // What was laid out before is laid out at the desktop's scale.
        window->resize(window->size() / Factor());
    }
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->style() != style)
            child->setStyle(style);
}

} // namespace ScreenZoom
