/*
 * Draws the program's icons with QPainter on a grid of logical units rather than loading image
 * files. Drawn wraps a drawing function in DrawnIconEngine, which renders the picture only when Qt
 * asks for it. The engine renders at an integer scale from 1 to 4 and caches one pixmap per scale
 * and icon mode. ForCommand maps a command id to a 16 x 16 drawing built from the small shape
 * helpers. ForRow keeps the three 16 x 13 diary row icons in a static array that is filled on the
 * first call.
 */
#include "CommandIcons.h"

#include "ui/CommandId.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace CommandIcons {

namespace {

// The shared palette for every drawing.
const QColor kNavy(0, 0, 128);
const QColor kGreen(40, 140, 60);
const QColor kRed(200, 30, 30);
const QColor kOrange(230, 120, 20);

// Example: 16 x 16 at scale 2 gives a 32 x 32 pixel map. The drawing still works in 16-unit
// coordinates through the painter's scale. The device pixel ratio of 2 makes the map report a
// logical size of 16 x 16.
QPixmap Render(int width, int height, int scale, const Draw& draw)
{
    QPixmap pm(width * scale, height * scale);
    // Transparent before drawing, so only the strokes and fills show over the button.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    // Painting is finished before the ratio is set and the pixmap is returned.
    p.end();
    pm.setDevicePixelRatio(scale);
    return pm;
}

// Takes three arguments against the pixmap overload's four, so calls choose by argument count.
// This one builds an icon with no separate selected drawing.
QIcon Render(int width, int height, const Draw& draw)
{
    return Drawn(width, height, draw);
}

// A 13 x 12 white page with a red 3-unit band across the top and the label centred below it in
// bold 8-pixel text. The .5 offsets put 1-unit lines on pixel centres so they stay crisp at scale
// 1.
void Calendar(QPainter& p, const QString& label)
{
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.fillRect(QRectF(1.5, 2.5, 13, 3), kRed);
    QFont f;
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(QRectF(1, 5, 14, 10), Qt::AlignCenter, label);
}

// A filled triangle spanning y 3 to 13, with its point at x 4 for left and x 12 for right.
void Triangle(QPainter& p, bool left)
{
    QPainterPath path;
    if (left) {
        path.moveTo(11, 3);
        path.lineTo(4, 8);
        path.lineTo(11, 13);
    } else {
        path.moveTo(5, 3);
        path.lineTo(12, 8);
        path.lineTo(5, 13);
    }
    path.closeSubpath();
    p.fillPath(path, kNavy);
}

// Example: size 11 at (3, 3) gives an inner green disc 4.4 across at (6.3, 6.3), centred in the
// white plate.
void Plate(QPainter& p, double x, double y, double size)
{
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, y, size, size));
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(x + size * 0.3, y + size * 0.3, size * 0.4, size * 0.4));
}

// A stick figure whose head is a disc filled with the same colour as the strokes. Round caps close
// the joints between segments.
void Runner(QPainter& p, const QColor& color)
{
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(color);
    p.drawEllipse(QRectF(8.5, 1, 3, 3));
    p.drawLine(QPointF(9.5, 5), QPointF(7.5, 9)); // body
    p.drawLine(QPointF(7.5, 9), QPointF(10, 12)); // front leg
    p.drawLine(QPointF(10, 12), QPointF(9, 14.5));
    p.drawLine(QPointF(7.5, 9), QPointF(5, 11.5));     // back leg
    p.drawLine(QPointF(5, 11.5), QPointF(2.5, 11));    //
    p.drawLine(QPointF(9.5, 5.5), QPointF(12.5, 7.5)); // arms
    p.drawLine(QPointF(9, 5.5), QPointF(5.5, 6.5));
}

} // namespace

namespace {

// Draws the picture when a size of it is first asked for, at the scale asked, and keeps it: a
// start draws only the pictures it shows, at the one zoom it shows them.
class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine(int width, int height, Draw draw, Draw selected)
        : m_width(width), m_height(height), m_draw(std::move(draw)), m_selected(std::move(selected))
    {
    }

    // The clone carries the drawings but starts with an empty cache.
    QIconEngine* clone() const override { return new DrawnIconEngine(m_width, m_height, m_draw, m_selected); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Fits the logical size into the request and caps it at four times the logical size.
        // Example: 16 x 13 asked for 100 x 100 scales to 100 x 81 and is capped to 64 x 52.
        return QSize(m_width, m_height)
            .scaled(size, Qt::KeepAspectRatio)
            .boundedTo(QSize(m_width, m_height) * 4);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(m_width, m_height)}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The drawing's own scale that covers the pixels asked for, from 1 to 4.
        const qreal wanted = std::max(size.width() * scale / m_width, size.height() * scale / m_height);
        // The 0.01 absorbs rounding noise, so 2.005 gives scale 2, not 3. Example: 16 x 16 asked
        // for 24 x 24 at ratio 1 gives 1.5, which rounds up to 2, so a 32 x 32 pixel map is drawn.
        const int s = std::clamp(static_cast<int>(std::ceil(wanted - 0.01)), 1, 4);
        // An empty std::function tests false. Without a selected drawing, the Selected mode falls
        // back to the style's version of the normal picture.
        const bool own = mode == QIcon::Selected && m_selected;
        // QIcon::Mode has four values below 8, so scale and mode give distinct keys. The icon
        // state plays no part in the key.
        const int key = s * 8 + static_cast<int>(mode);
        if (const auto it = m_pixmaps.find(key); it != m_pixmaps.end())
            return it->second;
        QPixmap pm = Render(m_width, m_height, s, own ? m_selected : m_draw);
        // The style is reached only through a running application. Without one, every mode returns
        // the plain normal picture.
        if (mode != QIcon::Normal && !own && QApplication::instance()) {
            // Greyed or highlighted as the style makes them from the normal picture.
            QStyleOption option;
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            // The style's result is given the drawing's ratio again so that it keeps its logical
            // size.
            pm.setDevicePixelRatio(s);
        }
        // A cached map is returned at its own scale for any later request with the same scale and
        // mode, whatever exact size was asked.
        m_pixmaps.emplace(key, pm);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Uses the target device's pixel ratio so a high-density screen gets a sharper scale. A
        // painter with no device counts as ratio 1.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // drawPixmap stretches the map to fill rect.
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, dpr));
    }

private:
    int m_width;
    int m_height;
    Draw m_draw;
    Draw m_selected;
    // Keyed by scale and mode, so the cache holds at most 16 maps.
    std::map<int, QPixmap> m_pixmaps;
};

} // namespace

QIcon Drawn(int width, int height, const Draw& draw, const Draw& selected)
{
    // The QIcon takes ownership of the new engine.
    return QIcon(new DrawnIconEngine(width, height, draw, selected));
}

QIcon ForCommand(int id)
{
    // An id without a drawing gives a null QIcon.
    switch (id) {
    case CommandId::kNew: // New meal
        return Render(16, 16, [](QPainter& p) {
            Plate(p, 3, 3, 11);
            p.setPen(QPen(kNavy, 1.2));
            // A fork to the left of the plate: a handle at x 1.5 and two short tines beside it.
            p.drawLine(QPointF(1.5, 2), QPointF(1.5, 14));
            p.drawLine(QPointF(0.5, 2), QPointF(0.5, 6));
            p.drawLine(QPointF(2.5, 2), QPointF(2.5, 6));
        });
    case CommandId::kNewExercise: // New exercise
        return Render(16, 16, [](QPainter& p) { Runner(p, kNavy); });
    case CommandId::kLaunchCompanion: // Launch the training log
        return Render(16, 16, [](QPainter& p) {
            Runner(p, kOrange);
            p.setPen(QPen(kNavy, 1.2));
            // A right-pointing arrow in the lower right corner, in front of the orange runner.
            p.drawLine(QPointF(11, 13), QPointF(15, 13));
            p.drawLine(QPointF(13, 11), QPointF(15, 13));
            p.drawLine(QPointF(13, 15), QPointF(15, 13));
        });
    case CommandId::kDelete: // Delete
        return Render(16, 16, [](QPainter& p) {
            p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        });
    case CommandId::kProperties: // Properties
        return Render(16, 16, [](QPainter& p) {
            p.setPen(QPen(kNavy, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 1.5, 11, 13));
            // Rule lines at y 4, 7 and 10 (each offset .5). The next step, 13, passes the limit of
            // 12.
            for (int y = 4; y <= 12; y += 3)
                p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
        });
    case CommandId::kToday: // Today
        return Render(16, 16, [](QPainter& p) {
            Calendar(p, QString());
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            p.drawEllipse(QRectF(6, 8, 4, 4));
        });
    case CommandId::kLastWeek: // Last week
        return Render(16, 16, [](QPainter& p) { Calendar(p, QStringLiteral("7")); });
    case CommandId::kLastMonth: // Last month
        return Render(16, 16, [](QPainter& p) { Calendar(p, QStringLiteral("31")); });
    case CommandId::kPreviousDay: // Previous day
        return Render(16, 16, [](QPainter& p) { Triangle(p, true); });
    case CommandId::kNextDay: // Next day
        return Render(16, 16, [](QPainter& p) { Triangle(p, false); });
    case CommandId::kExportReport: // Export report
        return Render(16, 16, [](QPainter& p) {
            p.setPen(QPen(kNavy, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 4.5, 9, 10));
            p.setPen(QPen(kGreen, 1.8, Qt::SolidLine, Qt::RoundCap));
            // A green arrow runs out of the page's upper right, with its head at (14, 3).
            p.drawLine(QPointF(6, 9), QPointF(14, 3));
            p.drawLine(QPointF(10, 3), QPointF(14, 3));
            p.drawLine(QPointF(14, 3), QPointF(14, 7));
        });
    case CommandId::kApply: // Apply
        return Render(16, 16, [](QPainter& p) {
            p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
        });
    case CommandId::kBodyMassIndex: // Body mass index
        return Render(16, 16, [](QPainter& p) {
            p.setPen(QPen(kNavy, 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(1.5, 3.5, 13, 11), 2, 2);
            // Qt measures arc angles in sixteenths of a degree. This draws a 120° gauge from 30°
            // to 150° over the top, with a red needle below.
            p.drawArc(QRectF(4, 5, 8, 8), 30 * 16, 120 * 16);
            p.setPen(QPen(kRed, 1.2));
            p.drawLine(QPointF(8, 9), QPointF(10, 6));
        });
    case CommandId::kDietGoals: // Diet goals
        return Render(16, 16, [](QPainter& p) {
            p.setPen(QPen(kRed, 1.2));
            p.setBrush(Qt::NoBrush);
            // A target: two red rings and a filled centre dot.
            p.drawEllipse(QRectF(2, 2, 12, 12));
            p.drawEllipse(QRectF(5, 5, 6, 6));
            p.setBrush(kRed);
            p.drawEllipse(QRectF(7, 7, 2, 2));
        });
    case CommandId::kMealsPattern: // Meals pattern
        return Render(16, 16, [](QPainter& p) {
            p.setPen(QPen(kNavy, 1.2));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(2, 2, 12, 12));
            // Clock hands from the centre, one up and one toward the right.
            p.drawLine(QPointF(8, 8), QPointF(8, 4));
            p.drawLine(QPointF(8, 8), QPointF(11, 9));
        });
    default:
        return QIcon();
    }
}

namespace {

QIcon RenderRow(int icon)
{
    switch (icon) {
    case 0:
        // A plate 11 units across at y 1 ends at y 12, inside the 13-unit height.
        return Render(16, 13, [](QPainter& p) { Plate(p, 2, 1, 11); });
    case 1:
        return Render(16, 13, [](QPainter& p) {
            // Squeezes the 16-unit runner vertically into the 13-unit row.
            p.scale(1.0, 13.0 / 16.0);
            Runner(p, kNavy);
        });
    default:
        return Render(16, 13, [](QPainter& p) {
            p.scale(1.0, 13.0 / 16.0);
            Runner(p, kOrange);
        });
    }
}

} // namespace

QIcon ForRow(int icon)
{
    // Every redraw of the diary asks for these: they are drawn once.
    static const QIcon icons[3] = {RenderRow(0), RenderRow(1), RenderRow(2)};
    // Any index outside 0 to 2 gets the companion row's icon, for example -1 or 5.
    return icons[icon >= 0 && icon < 3 ? icon : 2];
}

} // namespace CommandIcons
