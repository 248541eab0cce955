#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;
class Registry;

// A window's size, position and maximized state, kept in the user's settings under
// Software\Vellamo\<name> for the next start.
namespace WindowPlacement {

// scale: how many pixels of the user's scale one of the window's pixels is; the placement is kept
// in pixels of the user's scale, so it comes back the same at another zoom.
void Keep(Registry& registry, const QString& name, const QWidget* window, double scale = 1.0);
// Places the window as it was kept, when that fits within an available screen and is at least the
// window's minimum size; false (the window left as it is) otherwise. A kept maximized state is
// set on the window, to be shown.
bool Restore(const Registry& registry, const QString& name, QWidget* window, double scale = 1.0);
// Where a window's frame goes to lie inside the room (an available screen area), moved as little
// as it can be; its top left corner stays where the room is too small for it.
QPoint Inside(const QRect& frame, const QRect& room);

} // namespace WindowPlacement
