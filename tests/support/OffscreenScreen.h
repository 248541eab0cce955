#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// One screen of the given size in pixels for Qt's offscreen platform: its description written into
// the folder, and the QT_QPA_PLATFORM value that puts windows on it; empty when it cannot be written.
inline QString OffscreenScreen(const QString& folder, int width, int height)
{
    const QString path = QDir(folder).filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral(R"({"screens": [{"name": "Desk", "x": 0, "y": 0, "width": %1, "height": %2,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8()) < 0 ||
        !file.flush())
        return QString();
    return QStringLiteral("offscreen:configfile=") + path;
}
