/*
 * Paints the food database's 16 by 16 icons in code. Small routines draw a closed or open folder,
 * a banana, a grape bunch, a red "30" badge, a plus sign and a sheet of paper. These are combined
 * into drawing functions and passed to CommandIcons::Drawn. Folder and food picture icons are
 * built once and kept in function statics. Command ids not drawn here go to
 * CommandIcons::ForCommand.
 */
#include "FoodIcons.h"

#include "ui/CommandIcons.h"
#include "ui/CommandId.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace FoodIcons {

namespace {

using CommandIcons::Draw;

const QColor kNavy(0, 0, 128);
const QColor kFolder(236, 196, 90);
const QColor kFolderDark(170, 120, 30);
const QColor kBanana(245, 205, 40);
const QColor kGrape(120, 50, 150);
const QColor kRed(200, 30, 30);

// The second routine is the drawing for the selected state; it defaults to an empty Draw.
QIcon Icon(const Draw& draw, const Draw& selected = {})
{
    return CommandIcons::Drawn(16, 16, draw, selected);
}

// Half-pixel coordinates put the 1-pixel outlines on pixel centres. A 13 by 9 body with a 5 by 2
// tab sits on top at the left.
void ClosedFolder(QPainter& p)
{
    p.setPen(QPen(kFolderDark, 1));
    p.setBrush(kFolder);
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(1.5, 2.5, 5, 2));
}

// A lighter back panel, with a slanted front flap drawn over it. The flap runs from (1.5, 13.5) up
// to (4.5, 7.5), across to (15.5, 7.5) and back down to (12.5, 13.5).
void OpenFolder(QPainter& p)
{
    p.setPen(QPen(kFolderDark, 1));
    p.setBrush(kFolderDark.lighter(150));
    p.drawRect(QRectF(1.5, 3.5, 12, 10));
    QPainterPath flap;
    flap.moveTo(1.5, 13.5);
    flap.lineTo(4.5, 7.5);
    flap.lineTo(15.5, 7.5);
    flap.lineTo(12.5, 13.5);
    flap.closeSubpath();
    p.setBrush(kFolder);
    p.drawPath(flap);
}

void Banana(QPainter& p)
{
    QPainterPath b;
    // A crescent between two cubic curves. The outer curve runs from (2, 5) to (15, 9), the inner
    // one back to (4, 4), and closeSubpath joins it to the start.
    b.moveTo(2, 5);
    b.cubicTo(3, 13, 11, 15, 15, 9);
    b.cubicTo(11, 12, 5, 11, 4, 4);
    b.closeSubpath();
    p.setPen(QPen(kFolderDark, 0.8));
    p.setBrush(kBanana);
    p.drawPath(b);
}

void Bunch(QPainter& p)
{
    p.setPen(QPen(kGrape.darker(150), 0.6));
    p.setBrush(kGrape);
    // Six grapes in rows of three, two and one. A green stem goes up from (8, 3).
    const QPointF grapes[] = {{4, 5}, {8, 5}, {12, 5}, {6, 8.5}, {10, 8.5}, {8, 12}};
    for (const QPointF& g : grapes)
        p.drawEllipse(g, 2.2, 2.2);
    p.setPen(QPen(QColor(40, 120, 40), 1.2));
    p.drawLine(QPointF(8, 3), QPointF(9, 0.5));
}

// Drawn last over another picture as a badge in the lower right. It is an 8 by 6 red box with "30"
// in a bold 7-pixel font centred in it.
void Thirty(QPainter& p)
{
    QFont f;
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.setBrush(kRed);
    p.drawRect(QRectF(7.5, 9.5, 8, 6));
    p.drawText(QRectF(7.5, 9, 8.5, 7), Qt::AlignCenter, QStringLiteral("30"));
}

// A cross with 3-pixel arms centred on (x, y). At (12, 4) it sits in the icon's upper right, above
// the banana or folder.
void Plus(QPainter& p, double x, double y)
{
    p.setPen(QPen(kRed, 1.6));
    p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y));
    p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
}

// An 8 by 10 white page with two navy lines, offset by (x, y). Copy overlaps two of them at (1, 1)
// and (6, 5).
void Sheet(QPainter& p, double x, double y)
{
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x + 0.5, y + 0.5, 8, 10));
    p.drawLine(QPointF(x + 2.5, y + 3.5), QPointF(x + 6.5, y + 3.5));
    p.drawLine(QPointF(x + 2.5, y + 6.5), QPointF(x + 6.5, y + 6.5));
}

} // namespace

QIcon ForFolder()
{
    // Built on first use. It shows the closed folder normally and the open one when selected.
    static const QIcon icon = Icon(ClosedFolder, OpenFolder);
    return icon;
}

QIcon ForFood(FoodPicture picture)
{
    // The FoodPicture value is the array index, so this order has to follow the enumeration's
    // order: closed folder, open folder, banana, bunch, then the two with the badge.
    static const QIcon icons[] = {
        Icon(ClosedFolder),
        Icon(OpenFolder),
        Icon(Banana),
        Icon(Bunch),
        Icon([](QPainter& p) {
            Banana(p);
            Thirty(p);
        }),
        Icon([](QPainter& p) {
            Bunch(p);
            Thirty(p);
        }),
    };
    return icons[static_cast<int>(picture)];
}

QIcon ForCommand(int id)
{
    switch (id) {
    // Both ids share the banana-with-plus icon.
    case CommandId::kNew: // New food
    case CommandId::kNewFood:
        return Icon([](QPainter& p) {
            Banana(p);
            Plus(p, 12, 4);
        });
    case CommandId::kNewFolder: // New folder
        return Icon([](QPainter& p) {
            ClosedFolder(p);
            Plus(p, 12, 4);
        });
    case CommandId::kCut: // Cut
        return Icon([](QPainter& p) {
            p.setPen(QPen(kNavy, 1.3));
            p.drawLine(QPointF(4, 1), QPointF(10, 10));
            p.drawLine(QPointF(12, 1), QPointF(6, 10));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(5, 12.5), 2.3, 2.3);
            p.drawEllipse(QPointF(11, 12.5), 2.3, 2.3);
        });
    case CommandId::kCopy: // Copy
        return Icon([](QPainter& p) {
            Sheet(p, 1, 1);
            Sheet(p, 6, 5);
        });
    case CommandId::kPaste: // Paste
        return Icon([](QPainter& p) {
            p.setPen(QPen(kFolderDark, 1));
            p.setBrush(kFolder);
            p.drawRect(QRectF(1.5, 2.5, 10, 12));
            Sheet(p, 6, 5);
        });
    // A green tick with round caps, drawn over the banana.
    case CommandId::kWhatCanIEat: // What can I eat today?
        return Icon([](QPainter& p) {
            Banana(p);
            p.setPen(QPen(QColor(40, 140, 60), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9, 4), QPointF(11, 6.5));
            p.drawLine(QPointF(11, 6.5), QPointF(15, 1.5));
        });
    case CommandId::kSetDefaultServing: // Set default serving size
        return Icon([](QPainter& p) {
            QPainterPath star;
            // Ten points alternate between radius 7 and radius 3, 36 degrees apart, starting
            // straight up. Point 0 is (8, 1.5). Point 1 is at -54 degrees, about (9.76, 6.07).
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 == 0 ? 7 : 3;
                const double a = -M_PI / 2 + i * M_PI / 5;
                const QPointF pt(8 + r * std::cos(a), 8.5 + r * std::sin(a));
                i == 0 ? star.moveTo(pt) : star.lineTo(pt);
            }
            star.closeSubpath();
            p.setPen(QPen(kFolderDark, 0.8));
            p.setBrush(kBanana);
            p.drawPath(star);
        });
    case CommandId::kServingSizes: // Serving sizes
        return Icon([](QPainter& p) {
            p.setPen(QPen(kNavy, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 4.5, 9, 10));
            p.setBrush(Qt::NoBrush);
            // Qt arc angles are in sixteenths of a degree. Starting at -90 degrees and sweeping
            // 180 counterclockwise gives a half circle on the rectangle's right side. The blue
            // fill is painted afterwards over the rectangle's lower part.
            p.drawArc(QRectF(9.5, 6.5, 5, 6), -90 * 16, 180 * 16);
            p.fillRect(QRectF(3, 8, 8, 6), QColor(120, 170, 230));
        });
    case CommandId::kDetails: // Details
        return Icon([](QPainter& p) {
            // A sheet with a magnifying ring and handle over its lower right.
            Sheet(p, 3, 2);
            p.setPen(QPen(kNavy, 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(11, 10), 3, 3);
            p.drawLine(QPointF(13, 12), QPointF(15.5, 14.5));
        });
    case CommandId::kApplyFood: // Apply
        // Apply food reuses the general Apply command's icon.
        return CommandIcons::ForCommand(CommandId::kApply);
    default:
        return CommandIcons::ForCommand(id);
    }
}

} // namespace FoodIcons
