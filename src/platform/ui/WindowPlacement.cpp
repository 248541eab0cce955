/*
 * Saves a window's normal geometry and maximized flag as DWORD values under a per-name key in the
 * current user's hive, and reads them back. Keep multiplies the geometry by scale before storing.
 * Restore divides by the same scale, rounds the edges inward, and applies the rectangle only when
 * it meets the window's minimum size and lies wholly inside one screen's available area. Inside is
 * a separate helper that clamps a frame into an area.
 */
#include "WindowPlacement.h"

#include "platform/Registry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace WindowPlacement {

namespace {

QString KeyOf(const QString& name)
{
    // Each name gets its own subkey, so several windows keep their placements side by side.
    return QStringLiteral("Software\\Vellamo\\") + name;
}

// Positions on a screen left of or above the primary one are negative: kept as their 32 bits.
bool Query(const Registry::Key& key, const char* name, int* value)
{
    quint32 v = 0;
    // On failure *value is left as it was, so a caller's default survives.
    if (!key.QueryDword(QString::fromLatin1(name), &v))
        return false;
    *value = static_cast<qint32>(v);
    return true;
}

} // namespace

void Keep(Registry& registry, const QString& name, const QWidget* window, double scale)
{
    Registry::Key key;
    if (!registry.CreateKey(Registry::Hive::CurrentUser, KeyOf(name), &key))
        return;
    // The size it comes back to from maximized.
    const QRect shown = window->isMaximized() ? window->normalGeometry() : window->geometry();
    // Corner and size are scaled separately, with each coordinate rounded: at scale 1.5 a
    // 100-pixel width is stored as 150.
    const QRect normal(shown.topLeft() * scale, shown.size() * scale);
    // A negative coordinate is stored as its unsigned bit pattern, and Query turns it back into
    // the same negative int.
    key.SetDword(QStringLiteral("Left"), static_cast<quint32>(normal.x()));
    key.SetDword(QStringLiteral("Top"), static_cast<quint32>(normal.y()));
    key.SetDword(QStringLiteral("Width"), static_cast<quint32>(normal.width()));
    key.SetDword(QStringLiteral("Height"), static_cast<quint32>(normal.height()));
    key.SetDword(QStringLiteral("Maximized"), window->isMaximized() ? 1 : 0);
}

bool Restore(const Registry& registry, const QString& name, QWidget* window, double scale)
{
    Registry::Key key;
    QRect kept;
    int left = 0, top = 0, width = 0, height = 0, maximized = 0;
    if (!registry.OpenKey(Registry::Hive::CurrentUser, KeyOf(name), &key) || !Query(key, "Left", &left) ||
        !Query(key, "Top", &top) || !Query(key, "Width", &width) || !Query(key, "Height", &height))
        return false;
    // Maximized is optional: when it is missing, the default 0 leaves the window unmaximized.
    Query(key, "Maximized", &maximized);
    // This also catches NaN, because every comparison with NaN is false, so the divisions below
    // stay finite.
    if (!(scale > 0))
        scale = 1.0;
    // Its edges rounded inwards: a window kept at the screen's edge comes back on it.
    const auto inwards = [scale](double edge, bool up) {
        // The 1e-9 nudge keeps floating-point error from pushing an exact quotient past a whole
        // number: a left edge of 150 at scale 1.5 gives 100, not 101.
        return static_cast<int>(up ? std::ceil(edge / scale - 1e-9) : std::floor(edge / scale + 1e-9));
    };
    const int x = inwards(left, true);
    const int y = inwards(top, true);
    // The width is the difference of two rounded edges. For example, left 150 and width 150 at
    // scale 1.5 give x 100 and a right edge of 200, so the width is 100.
    kept = QRect(x, y, inwards(double(left) + width, false) - x, inwards(double(top) + height, false) - y);
    if (kept.width() < window->minimumWidth() || kept.height() < window->minimumHeight())
        return false;
    bool fits = false;
    // The rectangle fits only when a single screen holds all of it, so a window spanning two
    // screens is refused.
    for (const QScreen* screen : QGuiApplication::screens())
        fits = fits || screen->availableGeometry().contains(kept);
    if (!fits)
        return false;
    // The geometry is set before the maximized state, so leaving maximized returns to the kept
    // size.
    window->setGeometry(kept);
    if (maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

QPoint Inside(const QRect& frame, const QRect& room)
{
    // The upper bound is the last left edge that keeps the right edge inside. std::max keeps it at
    // least room.left(), so the clamp bounds stay ordered and a frame wider than the room lands at
    // room.left(). For a room 100 wide starting at 0, a frame 40 wide at x 80 goes to 60.
    return {std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
            std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()))};
}

} // namespace WindowPlacement
