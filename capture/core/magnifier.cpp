/*
 * Finds where one source pixel ends up after StretchSample by running the stretch itself on a
 * probe picture rather than computing the scale. It costs one source-sized and one target-sized
 * picture per call.
 */
#include "capture/core/magnifier.h"

#include <algorithm>

#include "capture/core/selection_model.h"

namespace capture {

gfx::Rect StretchedPixelBox(int srcW, int srcH, int px, int py, int dstW, int dstH) {
    // Any size of zero or less gives an empty box.
    if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) return {};
    gfx::Bitmap24 probe(srcW, srcH);
    probe.Fill(gfx::MakeColor(255, 255, 255));
    probe.SetPixel(px, py, 0);
    gfx::Bitmap24 stretched(dstW, dstH);
    StretchSample(probe, probe.Bounds(), stretched);
    int left = dstW, top = dstH, right = -1, bottom = -1;
    for (int y = 0; y < dstH; ++y)
        for (int x = 0; x < dstW; ++x)
            if (gfx::BlueOf(stretched.GetPixel(x, y)) != 255) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // No dark pixel found: the pixel was dropped by the stretch, and the box is empty.
    if (right < 0) return {};
    return {left, top, right + 1, bottom + 1};
}

}  // namespace capture
