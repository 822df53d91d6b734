#pragma once
// Drawing a picture zoomed: a box-filtered half-size chain for zooming out without aliasing,
// and bilinear sampling from the closest level, so the cost depends on the view's size only.
#include <vector>

#include "gfx/bitmap24.h"

namespace gfx {

// A picture and its successive half-size copies (each pixel the mean of a 2x2 block, the
// last row/column repeated for odd sizes), down to a few pixels.
class ZoomSource {
public:
    ZoomSource() = default;
    explicit ZoomSource(Bitmap24 picture);
    const Bitmap24& Picture() const { return levels_.front(); }
    const std::vector<Bitmap24>& Levels() const { return levels_; }
    bool IsEmpty() const { return levels_.empty() || levels_.front().IsEmpty(); }

private:
    std::vector<Bitmap24> levels_;
};

// A picture at half size, each pixel the rounded mean of a 2x2 block.
Bitmap24 HalveBox(const Bitmap24& src);

// Draws `source` into `dst` so that source pixel (0,0)'s top-left corner lands on
// (left, top) and one source pixel covers `zoom` destination pixels, within `clip` (clipped
// to dst). Sampling is bilinear at pixel centres; at zoom 1 with whole-pixel offsets the
// pixels are copied exactly. Pixels outside the picture are left alone.
void DrawZoomed(Bitmap24& dst, const Rect& clip, const ZoomSource& source, double zoom, double left, double top);

// Fills `r` (clipped to dst) with a chessboard of `cell`-sized squares anchored at (0,0).
void FillChessboard(Bitmap24& dst, const Rect& r, int cell, Color a, Color b);

}  // namespace gfx
