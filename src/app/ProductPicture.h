#pragma once

class IDrawSurface;

// The product picture of the start view and the About box, and the start view's painting.
namespace ProductPicture {

constexpr int kWidth = 240;
constexpr int kHeight = 280;
// The part of the picture above the start view's second line.
constexpr int kBannerHeight = 180;

// The picture with its top-left corner at (0, 0), cut to the given height; the caption is the
// name and the line under it.
void Draw(IDrawSurface& surface, int height = kHeight, bool caption = true);
// The program's icon: the picture's mark in a square of kIconSize pixels.
constexpr int kIconSize = 128;
void DrawIcon(IDrawSurface& surface);
// How far right of its place the picture's mark and caption are in the middle of a view this wide.
int MiddleOffset(int width);
// The start view as wide as the view (at least kWidth): the picture across it with the mark in
// the middle, then lines across it at y 0 and y 180.
void PaintStartView(IDrawSurface& surface, int width = kWidth);

} // namespace ProductPicture
