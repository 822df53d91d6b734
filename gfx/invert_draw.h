#pragma once
// Rubber-band figures drawn by inverting pixels (a black pen in not-xor mix mode). Every figure
// touches each of its pixels exactly once, so drawing it a second time with the same
// coordinates restores the picture exactly. Each function clips to the picture and returns the
// rectangle of pixels it changed (empty when nothing changed), so the caller can blit just that.
//
// Given `pieces`, a function also appends tight rectangles covering what it changed (runs of
// rows merged into bands), so a thin figure across a big picture costs a thin blit.
//
// Geometry follows GDI: a line leaves out its end point; rectangles and ellipses take two
// corners in any order and cover the half-open box between them (right and bottom excluded).
#include <cstddef>
#include <vector>

#include "gfx/bitmap24.h"

namespace gfx {

using Pieces = std::vector<Rect>;

// The smallest rectangle holding both; an empty side is ignored.
Rect UnionRect(const Rect& a, const Rect& b);

// Pixels of a figure, in drawing order along its path (a pixel may repeat where the path
// crosses itself). Nothing is clipped.
std::vector<Point> LinePoints(Point from, Point to);                  // `to` left out
std::vector<Point> RectOutlinePoints(Point a, Point b);               // clockwise from top-left
std::vector<Point> EllipseOutlinePoints(Point a, Point b);            // clockwise from the top
std::vector<Point> PolylinePoints(const Point* pts, std::size_t n, bool closed);

// Inverts the given pixels, each distinct one once; repeats in the list are ignored.
Rect InvertPoints(Bitmap24& bmp, std::vector<Point> pts, Pieces* pieces = nullptr);
// Inverts every pixel of r (filled).
Rect InvertBlock(Bitmap24& bmp, const Rect& r, Pieces* pieces = nullptr);

// Horizontal line over x1 <= x < x2 at y; vertical line over y1 <= y < y2 at x.
Rect InvertHLine(Bitmap24& bmp, int x1, int x2, int y, Pieces* pieces = nullptr);
Rect InvertVLine(Bitmap24& bmp, int x, int y1, int y2, Pieces* pieces = nullptr);
Rect InvertLine(Bitmap24& bmp, Point from, Point to, Pieces* pieces = nullptr);
Rect InvertRectOutline(Bitmap24& bmp, Point a, Point b, Pieces* pieces = nullptr);
Rect InvertEllipseOutline(Bitmap24& bmp, Point a, Point b, Pieces* pieces = nullptr);
// Open or closed polyline through n points (a single point draws nothing).
Rect InvertPolyline(Bitmap24& bmp, const Point* pts, std::size_t n, bool closed, Pieces* pieces = nullptr);
// A full-width horizontal and a full-height vertical line through c; their crossing is
// inverted once.
Rect InvertCrosshair(Bitmap24& bmp, Point c, Pieces* pieces = nullptr);
// Every other pixel of a rectangle outline (dotted focus frame), phase fixed by position.
Rect InvertDottedRectOutline(Bitmap24& bmp, Point a, Point b, Pieces* pieces = nullptr);

// Paints the path in `color` with a dash pattern (`on` pixels drawn, `off` skipped, starting
// with a dash); clipped to the picture.
void DrawDashedPath(Bitmap24& bmp, const std::vector<Point>& path, Color color, int on, int off);

}  // namespace gfx
