#pragma once
// The box the pointer's pixel occupies in a magnifier drawn by StretchSample
// (capture/core/selection_model.h), the nearest-pixel stretch both overlays use.
#include "gfx/bitmap24.h"

namespace capture {

// The block that source pixel (px, py) of a srcW x srcH picture covers after StretchSample into
// dstW x dstH: found by stretching a white picture with that one pixel black and bounding the
// non-white result, so it always agrees with the stretch. Empty when the pixel is not drawn.
gfx::Rect StretchedPixelBox(int srcW, int srcH, int px, int py, int dstW, int dstH);

}  // namespace capture
