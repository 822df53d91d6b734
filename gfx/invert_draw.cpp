/*
 * Draws reversible rubber-band figures by inverting every channel byte of each pixel they touch.
 * Figures with irregular paths (lines, ellipses, polylines, dotted frames) are first built as
 * point lists, then sorted and de-duplicated so each pixel is inverted exactly once. Sorting by
 * row lets one pass invert them, track the changed bounds and merge row runs into blit pieces.
 * Straight horizontal, vertical and rectangle figures skip the point list and go through
 * InvertBlock, which inverts and records a clipped rectangle directly. DrawDashedPath instead
 * paints a colour along a path.
 */
#include "gfx/invert_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace gfx {

namespace {

inline void InvertAt(Bitmap24& bmp, int x, int y) {
    std::uint8_t* p = bmp.Row(y) + x * 3;
    p[0] = static_cast<std::uint8_t>(~p[0]);
    p[1] = static_cast<std::uint8_t>(~p[1]);
    p[2] = static_cast<std::uint8_t>(~p[2]);
}

// The box between two corners, normalised and half-open.
Rect BoxOf(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Bresenham from `from` towards `to`, `to` itself left out.
void AppendLine(std::vector<Point>& out, Point from, Point to) {
    int x = from.x, y = from.y;
    // Error-term stepping with dy kept negative. From (0,0) to (3,1): err starts at 2, and the
    // points pushed are (0,0), (1,0), (2,1), after which x and y equal `to` and the loop stops.
    const int dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    int err = dx + dy;
    while (x != to.x || y != to.y) {
        out.push_back({x, y});
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

// The ellipse inscribed in the inclusive box x0..x1, y0..y1 (integer midpoint stepping that
// also handles even diameters); unordered, with repeats at the tips.
void AppendEllipse(std::vector<Point>& out, int x0, int y0, int x1, int y1) {
    // a and b are the box's width and height less one. Terms like 4·a·b² grow as the cube of the
    // size: a 1000-pixel box gives about 4·10⁹, past 32-bit range, so they are held in 64 bits.
    std::int64_t a = x1 - x0, b = y1 - y0, b1 = b & 1;
    std::int64_t dx = 4 * (1 - a) * b * b, dy = 4 * (b1 + 1) * a * a;
    std::int64_t err = dx + dy + b1 * a * a;
    // y0 and y1 become the middle row or rows. For rows 0..3 (b = 3) they are 2 and 1; for rows
    // 0..4 (b = 4) both are 2.
    y0 += static_cast<int>((b + 1) / 2);
    y1 = y0 - static_cast<int>(b1);
    // From here a and b1 hold the per-step increments 8a² and 8b², not the diameters.
    a = 8 * a * a;
    b1 = 8 * b * b;
    // Each step plots the four mirror images, then moves the rows outward or the columns inward,
    // or both, as the error term decides. The loop ends once the columns cross.
    do {
        out.push_back({x1, y0});
        out.push_back({x0, y0});
        out.push_back({x0, y1});
        out.push_back({x1, y1});
        const std::int64_t e2 = 2 * err;
        if (e2 <= dy) { ++y0; --y1; err += dy += a; }
        if (e2 >= dx || 2 * err > dy) { ++x0; --x1; err += dx += b1; }
    } while (x0 <= x1);
    // After the columns cross, x0 and x1 sit one past each other, so the tips are finished one
    // column outside them.
    while (y0 - y1 <= b) {  // flat ellipses stop early: finish the tips
        out.push_back({x0 - 1, y0});
        out.push_back({x1 + 1, y0++});
        out.push_back({x0 - 1, y1});
        out.push_back({x1 + 1, y1--});
    }
}

void AppendEllipseBox(std::vector<Point>& out, Point a, Point b) {
    const Rect r = BoxOf(a, b);
    if (r.IsEmpty()) return;
    // Turns the half-open box into inclusive corners; a box that BoxOf makes empty draws nothing.
    AppendEllipse(out, r.left, r.top, r.right - 1, r.bottom - 1);
}

void AppendPolyline(std::vector<Point>& out, const Point* pts, std::size_t n, bool closed) {
    if (n < 2) return;
    // Each segment leaves out its end, which is the next segment's start, so joints appear once.
    // An open polyline never draws its last point. A closed one's last segment stops before
    // pts[0], which the first segment already drew.
    for (std::size_t i = 0; i + 1 < n; ++i) AppendLine(out, pts[i], pts[i + 1]);
    if (closed) AppendLine(out, pts[n - 1], pts[0]);
}

void SortUnique(std::vector<Point>& pts) {
    auto key = [](Point p) {
        // Flipping the sign bit makes unsigned order match signed order, so negative coordinates
        // sort first. Putting y in the high half sorts by row, then column.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.y) ^ 0x80000000u) << 32) |
               (static_cast<std::uint32_t>(p.x) ^ 0x80000000u);
    };
    std::sort(pts.begin(), pts.end(), [&](Point l, Point r) { return key(l) < key(r); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
}

// Pixels sorted by row then column, without repeats.
Rect InvertSorted(Bitmap24& bmp, const std::vector<Point>& pts, Pieces* pieces) {
    // Runs closer than kGap on a row, and runs of rows within one kBand-row band that overlap
    // (give or take kGap), become one piece: few enough rectangles to blit one by one.
    constexpr int kGap = 32, kBand = 32;
    // Bounds start inverted (left at the width, right at 0), so they stay empty unless some pixel
    // inside the picture is inverted.
    int left = bmp.Width(), top = bmp.Height(), right = 0, bottom = 0;
    std::size_t bandStart = pieces ? pieces->size() : 0;
    int band = -1;
    auto addRun = [&](int y, int x1, int x2) {
        if (!pieces) return;
        // Rows arrive in ascending order, so once a row leaves the current band, earlier pieces
        // are never merged into again. The first run always resets bandStart, so pieces from
        // earlier calls are left alone.
        if (y / kBand != band) {
            band = y / kBand;
            bandStart = pieces->size();
        }
        for (std::size_t i = bandStart; i < pieces->size(); ++i) {
            Rect& r = (*pieces)[i];
            // Merges when the run overlaps a piece give or take kGap. A run at y = 6 over x 40..41
            // joins a piece over x 10..12 from y = 5, because 40 ≤ 12 + 32; the piece becomes {10,
            // 5, 41, 7}.
            if (x1 <= r.right + kGap && x2 >= r.left - kGap) {
                r = UnionRect(r, {x1, y, x2, y + 1});
                return;
            }
        }
        pieces->push_back({x1, y, x2, y + 1});
    };
    int runY = 0, runL = 0, runR = -1;
    for (Point p : pts) {
        // Clipping happens here; the points themselves are never clipped.
        if (p.x < 0 || p.y < 0 || p.x >= bmp.Width() || p.y >= bmp.Height()) continue;
        InvertAt(bmp, p.x, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x + 1);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y + 1);
        // A run may swallow gaps of up to kGap columns, so a piece can cover pixels that were not
        // inverted; pieces only bound what must be blitted.
        if (runR >= 0 && p.y == runY && p.x <= runR + kGap) {
            runR = p.x + 1;
            continue;
        }
        if (runR >= 0) addRun(runY, runL, runR);
        runY = p.y;
        runL = p.x;
        runR = p.x + 1;
    }
    if (runR >= 0) addRun(runY, runL, runR);
    return right > left ? Rect{left, top, right, bottom} : Rect{};
}

}  // namespace

Rect UnionRect(const Rect& a, const Rect& b) {
    // Two empty inputs give a default Rect, whatever their coordinates.
    if (a.IsEmpty()) return b.IsEmpty() ? Rect{} : b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

std::vector<Point> LinePoints(Point from, Point to) {
    std::vector<Point> out;
    AppendLine(out, from, to);
    return out;
}

std::vector<Point> RectOutlinePoints(Point a, Point b) {
    std::vector<Point> out;
    const Rect r = BoxOf(a, b);
    if (r.IsEmpty()) return out;
    const int l = r.left, t = r.top, rr = r.right - 1, bb = r.bottom - 1;
    // Without this case, the four sides of a one-pixel-thin box would revisit the same pixels.
    if (l == rr || t == bb) {  // a one-pixel-thin box is a single line
        for (int y = t; y <= bb; ++y)
            for (int x = l; x <= rr; ++x) out.push_back({x, y});
        return out;
    }
    // Each side stops one short of the next corner, so each corner appears once. For corners (0,0)
    // and (3,2) the result is (0,0), (1,0), (2,0), (2,1), (1,1), (0,1).
    for (int x = l; x < rr; ++x) out.push_back({x, t});
    for (int y = t; y < bb; ++y) out.push_back({rr, y});
    for (int x = rr; x > l; --x) out.push_back({x, bb});
    for (int y = bb; y > t; --y) out.push_back({l, y});
    return out;
}

std::vector<Point> EllipseOutlinePoints(Point a, Point b) {
    std::vector<Point> out;
    AppendEllipseBox(out, a, b);
    SortUnique(out);
    const Rect r = BoxOf(a, b);
    // The centre of the inclusive box, which is a half pixel off-grid for even diameters.
    const double cx = (r.left + r.right - 1) / 2.0, cy = (r.top + r.bottom - 1) / 2.0;
    // Clockwise (on screen, y down) starting from the top.
    auto angle = [&](Point p) { return std::atan2(p.x - cx, -(p.y - cy)); };
    auto turn = [&](Point p) {
        const double v = angle(p);
        return v < 0 ? v + 2 * 3.14159265358979323846 : v;
    };
    // The stable sort keeps the row-major order from SortUnique among pixels at equal angles.
    std::stable_sort(out.begin(), out.end(), [&](Point l, Point q) { return turn(l) < turn(q); });
    return out;
}

std::vector<Point> PolylinePoints(const Point* pts, std::size_t n, bool closed) {
    std::vector<Point> out;
    AppendPolyline(out, pts, n, closed);
    return out;
}

Rect InvertPoints(Bitmap24& bmp, std::vector<Point> pts, Pieces* pieces) {
    // InvertSorted needs row-major order to build runs, and de-duplication keeps the invert-once
    // rule that lets a second draw restore the picture.
    SortUnique(pts);
    return InvertSorted(bmp, pts, pieces);
}

Rect InvertBlock(Bitmap24& bmp, const Rect& r, Pieces* pieces) {
    const Rect c = r.Intersect(bmp.Bounds());
    for (int y = c.top; y < c.bottom; ++y) {
        std::uint8_t* p = bmp.Row(y) + c.left * 3;
        for (int i = 0, n = c.Width() * 3; i < n; ++i) p[i] = static_cast<std::uint8_t>(~p[i]);
    }
    // Pieces get only non-empty rectangles; the returned clip may be empty.
    if (pieces && !c.IsEmpty()) pieces->push_back(c);
    return c;
}

Rect InvertHLine(Bitmap24& bmp, int x1, int x2, int y, Pieces* pieces) {
    return InvertBlock(bmp, {x1, y, x2, y + 1}, pieces);
}

Rect InvertVLine(Bitmap24& bmp, int x, int y1, int y2, Pieces* pieces) {
    return InvertBlock(bmp, {x, y1, x + 1, y2}, pieces);
}

Rect InvertLine(Bitmap24& bmp, Point from, Point to, Pieces* pieces) {
    // A line with equal ends has no pixels, since the end point is left out.
    if (from == to) return {};
    if (from.y == to.y)
        return InvertHLine(bmp, std::min(from.x, to.x + 1), std::max(from.x + 1, to.x), from.y, pieces);
    if (from.x == to.x)
        return InvertVLine(bmp, from.x, std::min(from.y, to.y + 1), std::max(from.y + 1, to.y), pieces);
    return InvertPoints(bmp, LinePoints(from, to), pieces);
}

Rect InvertRectOutline(Bitmap24& bmp, Point a, Point b, Pieces* pieces) {
    const Rect r = BoxOf(a, b);
    if (r.IsEmpty()) return {};
    // Up to two pixels wide or tall there is no interior, so the filled box is the outline;
    // drawing four sides would invert shared pixels twice.
    if (r.Width() <= 2 || r.Height() <= 2) return InvertBlock(bmp, r, pieces);
    Rect changed = InvertHLine(bmp, r.left, r.right, r.top, pieces);
    changed = UnionRect(changed, InvertHLine(bmp, r.left, r.right, r.bottom - 1, pieces));
    // Vertical sides skip the top and bottom rows, so only the horizontal lines invert the
    // corners.
    changed = UnionRect(changed, InvertVLine(bmp, r.left, r.top + 1, r.bottom - 1, pieces));
    changed = UnionRect(changed, InvertVLine(bmp, r.right - 1, r.top + 1, r.bottom - 1, pieces));
    return changed;
}

Rect InvertEllipseOutline(Bitmap24& bmp, Point a, Point b, Pieces* pieces) {
    std::vector<Point> pts;
    AppendEllipseBox(pts, a, b);
    return InvertPoints(bmp, std::move(pts), pieces);
}

Rect InvertPolyline(Bitmap24& bmp, const Point* pts, std::size_t n, bool closed, Pieces* pieces) {
    return InvertPoints(bmp, PolylinePoints(pts, n, closed), pieces);
}

Rect InvertCrosshair(Bitmap24& bmp, Point c, Pieces* pieces) {
    Rect changed = InvertHLine(bmp, 0, bmp.Width(), c.y, pieces);
    // The column skips the crossing, which the row has already inverted.
    changed = UnionRect(changed, InvertVLine(bmp, c.x, 0, c.y, pieces));
    changed = UnionRect(changed, InvertVLine(bmp, c.x, c.y + 1, bmp.Height(), pieces));
    return changed;
}

Rect InvertDottedRectOutline(Bitmap24& bmp, Point a, Point b, Pieces* pieces) {
    std::vector<Point> pts = RectOutlinePoints(a, b);
    // Keeping pixels with even x + y ties the dots to absolute position, not to the walk's start,
    // so equal coordinates give equal dots.
    pts.erase(std::remove_if(pts.begin(), pts.end(), [](Point p) { return ((p.x + p.y) & 1) != 0; }), pts.end());
    return InvertPoints(bmp, std::move(pts), pieces);
}

void DrawDashedPath(Bitmap24& bmp, const std::vector<Point>& path, Color color, int on, int off) {
    // period is at least 1, and a negative `off` counts as 0. With on = 4 and off = 2, path
    // indices 0–3 and 6–9 are drawn and 4–5 skipped; an `on` of 0 or less draws nothing.
    const int period = std::max(1, on + std::max(0, off));
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (static_cast<int>(i % period) >= on) continue;
        bmp.SetPixel(path[i].x, path[i].y, color);
    }
}

}  // namespace gfx
