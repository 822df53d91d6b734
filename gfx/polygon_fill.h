#pragma once
// Filled polygons (even-odd rule) and wide-pen outlines, as horizontal spans of pixels.
//
// Coverage: a pixel (x, y) is inside a filled polygon when its centre (x + 0.5, y + 0.5) is,
// with vertices on the pixel grid's corners; a point exactly on a left or top edge is inside,
// on a right or bottom edge outside. So the polygon (0,0) (4,0) (4,3) (0,3) covers the
// rectangle [0,4) x [0,3), like a platform polygon fill without outline.
//
// A pen of width w centred on pixel c covers the pixels [c - w/2, c - w/2 + w): odd widths
// reach equally far to both sides, even widths one pixel further left and up.
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/bitmap24.h"
#include "gfx/geometry.h"
#include "gfx/gray8.h"

namespace gfx {

// Receives the run of pixels [x0, x1) on row y; x0 < x1 always.
using SpanSink = std::function<void(int y, int x0, int x1)>;

// The inside of the closed polygon through `points` (the last point joins the first), by the
// even-odd rule, clipped to `clip`: rows in increasing order, each row's spans left to right
// and disjoint. Fewer than three points, or a polygon of no area, gives no spans.
void ForEachPolygonSpan(const std::vector<Point>& points, const Rect& clip, const SpanSink& sink);

void FillPolygon(Bitmap24& image, const std::vector<Point>& points, Color c);
void FillPolygon(Gray8& mask, const std::vector<Point>& points, std::uint8_t value);

// Outline of a rectangle with a solid pen of width penWidth and no fill: the pen runs through
// the pixels (left, top) and (right - 1, bottom - 1), corners square. Reversed edges are
// swapped first; an empty rectangle or a width below 1 draws nothing.
void FrameRect(Bitmap24& image, const Rect& r, int penWidth, Color c);
void FrameRect(Gray8& mask, const Rect& r, int penWidth, std::uint8_t value);

// Outline of the closed polygon whose path runs through the pixels `points` (the last joins
// the first), with a solid pen of width penWidth, round joins and no fill. Pixels covered by
// several segments are painted once per segment (harmless for a solid colour).
void FramePolygon(Bitmap24& image, const std::vector<Point>& points, int penWidth, Color c);
void FramePolygon(Gray8& mask, const std::vector<Point>& points, int penWidth, std::uint8_t value);

}  // namespace gfx
