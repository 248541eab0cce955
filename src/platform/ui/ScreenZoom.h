#pragma once

#include <QString>

class QScreen;
class QWidget;
class Registry;

// The zoom of the windows, in percent: the 240 x 320 screen shown from 100 % to 400 % as large in
// steps of 25 %, on top of the scale the user's environment already asks for (QT_SCALE_FACTOR,
// the screen's pixel ratio), which the programs Vellamo starts keep as the user set it.
namespace ScreenZoom {

constexpr int kMin = 100;
constexpr int kMax = 400;
constexpr int kStep = 25;

// The largest zoom whose window fits in 85 % of an available width and height (in pixels of the
// user's scale); and of the screen's. Never less than kMin.
int Fit(int availableWidth, int availableHeight);
int FitScreen(const QScreen* screen);
// The zoom one step larger (steps > 0) or smaller, from kMin to kMax.
int Stepped(int zoom, int steps);
// A zoom as given on the command line: "1.5" (times) or "150%"; 0 when it is not one of the steps.
int Parse(const QString& text);
// Scales every window by the zoom from now on; a shown window is to be shown anew.
void Apply(int zoom);
int Current();
// How many pixels of the user's scale one pixel of the windows is now.
double Factor();
// The zoom the user last chose in the program, kept for the next start; 0 when none. A whole
// number from 1 to 8, as older versions kept it, is that many times 100 %.
int Kept(const Registry& registry);
void Keep(Registry& registry, int zoom);
// Shows a window of the system (a file dialog, a message box) at the user's scale only, as
// every other program shows it: its text, icons, margins and size are made smaller by the zoom.
// Applied to the window and the children it has now: call again once it has all of them.
void ShowAtDesktopScale(QWidget* window);

} // namespace ScreenZoom
