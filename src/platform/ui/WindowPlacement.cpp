#include "WindowPlacement.h"

#include "platform/Registry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

namespace {

QString KeyOf(const QString& name)
{
    return QStringLiteral("Software\\Vellamo\\") + name;
}

// Positions on a screen left of or above the primary one are negative: kept as their 32 bits.
bool Query(const Registry::Key& key, const char* name, int* value)
{
    quint32 v = 0;
    if (!key.QueryDword(QString::fromLatin1(name), &v))
        return false;
    *value = static_cast<qint32>(v);
    return true;
}

} // namespace

void Keep(Registry& registry, const QString& name, const QWidget* window, int zoom)
{
    Registry::Key key;
    if (!registry.CreateKey(Registry::Hive::CurrentUser, KeyOf(name), &key))
        return;
    // The size it comes back to from maximized.
    const QRect shown = window->isMaximized() ? window->normalGeometry() : window->geometry();
    const QRect normal(shown.topLeft() * zoom, shown.size() * zoom);
    key.SetDword(QStringLiteral("Left"), static_cast<quint32>(normal.x()));
    key.SetDword(QStringLiteral("Top"), static_cast<quint32>(normal.y()));
    key.SetDword(QStringLiteral("Width"), static_cast<quint32>(normal.width()));
    key.SetDword(QStringLiteral("Height"), static_cast<quint32>(normal.height()));
    key.SetDword(QStringLiteral("Maximized"), window->isMaximized() ? 1 : 0);
}

bool Restore(const Registry& registry, const QString& name, QWidget* window, int zoom)
{
    Registry::Key key;
    QRect kept;
    int left = 0, top = 0, width = 0, height = 0, maximized = 0;
    if (!registry.OpenKey(Registry::Hive::CurrentUser, KeyOf(name), &key) || !Query(key, "Left", &left) ||
        !Query(key, "Top", &top) || !Query(key, "Width", &width) || !Query(key, "Height", &height))
        return false;
    Query(key, "Maximized", &maximized);
    zoom = std::max(zoom, 1);
    kept = QRect(left / zoom, top / zoom, width / zoom, height / zoom);
    if (kept.width() < window->minimumWidth() || kept.height() < window->minimumHeight())
        return false;
    bool fits = false;
    for (const QScreen* screen : QGuiApplication::screens())
        fits = fits || screen->availableGeometry().contains(kept);
    if (!fits)
        return false;
    window->setGeometry(kept);
    if (maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

} // namespace WindowPlacement
