/*
 * Turns a chart into a picture file and asks the user where to put it. Save draws a copy of the
 * chart placed at the origin, either as SVG or as a scaled PNG, and hands the bytes to
 * PrivateFile::Write. SaveAsked offers the file dialog, picks the scale from the screen and tells
 * any failure in a message box.
 */
#include "ChartPicture.h"

#include "analysis/CChartCtrl.h"
#include "controls/FileDialogs.h"
#include "platform/AppEnvironment.h"
#include "platform/IMessageBox.h"
#include "platform/PrivateFile.h"
#include "platform/SvgDrawSurface.h"
#include "platform/ui/QtDrawSurface.h"
#include "ui/AppServices.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace ChartPicture {

bool Save(const CChartCtrl& chart, const QString& path, double scale, QString* error)
{
    // The same chart drawn from the picture's corner.
    CChartCtrl atOrigin = chart;
    // The chart on screen may sit below other controls, as at kChartTop in the graph form; the
    // copy is redrawn from 0, 0 so that the picture has no margin.
    atOrigin.Create(0, 0, chart.Width(), chart.Height());
    QByteArray bytes;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        SvgDrawSurface svg(chart.Width(), chart.Height());
        atOrigin.Draw(svg);
        bytes = svg.Document().toUtf8();
    } else {
        // The pixel size is the chart's times the scale, rounded: 240 by 176 at scale 2 gives 480
        // by 352.
        QImage image(static_cast<int>(std::lround(chart.Width() * scale)),
                     static_cast<int>(std::lround(chart.Height() * scale)), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is encoded.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            QtDrawSurface surface(painter);
            atOrigin.Draw(surface);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            *error = QCoreApplication::translate("ChartPicture", "the picture could not be made");
            return false;
        }
    }
    return PrivateFile::Write(path, bytes, error);
}

void SaveAsked(QWidget* view, AppServices& services, const CChartCtrl& chart, const QString& name)
{
    const QString folder = services.env.Folders().DocumentsDir();
    const QString path = FileDialogs::AskSave(
        view->window(), QCoreApplication::translate("ChartPicture", "Save picture"),
        QDir(folder).filePath(name), QCoreApplication::translate("ChartPicture", "Pictures (*.png *.svg)"),
        QStringLiteral("png"));
    if (path.isEmpty())
        return;
    QString error;
    // Twice the screen's device pixel ratio: at a ratio of 1.5 the picture has 3 pixels for each
    // of the chart's.
    if (!Save(chart, path, 2 * view->devicePixelRatioF(), &error))
        services.messages.Tell(
            QCoreApplication::translate("ChartPicture", "The picture could not be saved as %1: %2")
                .arg(QDir::toNativeSeparators(path), error),
            IMessageBox::Icon::Stop);
}

} // namespace ChartPicture
