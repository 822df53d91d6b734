#pragma once
// The picker's magnifier: a nearest-pixel stretch of a small block of the screen, and the box
// the pointer's pixel occupies after that stretch.
#include "gfx/bitmap24.h"

namespace capture {

// Fills all of `dst` with `from` (a rectangle of `src`) stretched to dst's size: destination
// pixel d takes source pixel from.left + d * from.Width() / dst.Width() (likewise vertically),
// so each source pixel becomes a block of about zoom x zoom. Pixels outside src are `background`.
void StretchNearest(const gfx::Bitmap24& src, const gfx::Rect& from, gfx::Bitmap24& dst, gfx::Color background);

// The block that source pixel (px, py) of a srcW x srcH picture covers after StretchNearest into
// dstW x dstH: found by stretching a white picture with that one pixel black and bounding the
// non-white result, so it always agrees with the stretch. Empty when the pixel is not drawn.
gfx::Rect StretchedPixelBox(int srcW, int srcH, int px, int py, int dstW, int dstH);

}  // namespace capture
