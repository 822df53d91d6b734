/*
 * Turns filled polygons, rectangle frames and polygon frames of a given pen width into horizontal
 * spans [x0, x1) on row y, handed to a SpanSink, and paints those spans into a Bitmap24 or a
 * Gray8. Filled polygons and each frame segment go through one integer scanline filler that works
 * in sub-pixels. Rectangle frames are computed directly as an outer box minus its hole, and
 * polygon frames get a round dot at every vertex. The public functions clip to the target's
 * bounds, and the sinks write without checks of their own.
 */
#include "gfx/polygon_fill.h"

#include <algorithm>
#include <cstring>

namespace gfx {

namespace {

// Vertices inside the filler are kept in 1/256 pixel, so pen outlines (whose sides lie
// between pixel centres) use the same integer scanner as grid polygons: exact and the same
// on every compiler and floating-point unit.
constexpr std::int64_t kSub = 256;
constexpr std::int64_t kHalf = kSub / 2;

struct SubPoint {
    std::int64_t x;
    std::int64_t y;
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    std::int64_t q = a / b;
    // C++ division truncates toward zero, so inexact negative quotients are stepped down:
    // FloorDiv(-1, 256) is -1, not 0.
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

struct Edge {
    std::int64_t x0, y0, x1, y1;  // y0 < y1
    // A row's centre line is y·kSub + kHalf. The range is half-open so a vertex shared by two
    // edges is crossed once: y0 = 0 and y1 = 768 give rows 0..3 (rows 0, 1, 2).
    int firstRow, endRow;         // rows whose centre line crosses the edge: [firstRow, endRow)
};

// First pixel column whose centre lies at or right of the edge's crossing with row y.
int CrossingColumn(const Edge& e, int y) {
    const std::int64_t dy = e.y1 - e.y0;
    const std::int64_t yc = static_cast<std::int64_t>(y) * kSub + kHalf;
    // crossing x = num / dy, in sub-pixels
    const std::int64_t num = e.x0 * dy + (yc - e.y0) * (e.x1 - e.x0);
    // Picks the column whose centre x·kSub + kHalf is at or past the crossing. An edge at pixel x
    // = 2 (512) gives ceil((512 − 128) / 256) = 2, and one at x = 5 gives 5, so the span is [2,
    // 5). This relies on dy > 0.
    return static_cast<int>(CeilDiv(num - kHalf * dy, kSub * dy));
}

void ScanPolygon(const std::vector<SubPoint>& pts, const Rect& clip, const SpanSink& sink) {
    if (pts.size() < 3 || clip.IsEmpty()) return;
    std::vector<Edge> edges;
    edges.reserve(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        SubPoint a = pts[i], b = pts[(i + 1) % pts.size()];
        if (a.y == b.y) continue;  // a horizontal edge crosses no row's centre line
        if (a.y > b.y) std::swap(a, b);
        Edge e{a.x, a.y, b.x, b.y, 0, 0};
        // Row ranges are clipped to the clip's rows here, so edges wholly above or below it never
        // enter the scan.
        e.firstRow = static_cast<int>(CeilDiv(a.y - kHalf, kSub));
        e.endRow = static_cast<int>(CeilDiv(b.y - kHalf, kSub));
        e.firstRow = std::max(e.firstRow, clip.top);
        e.endRow = std::min(e.endRow, clip.bottom);
        if (e.firstRow < e.endRow) edges.push_back(e);
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.firstRow < r.firstRow; });

    std::vector<const Edge*> active;
    std::vector<int> xs;
    std::size_t next = 0;
    int y = edges.front().firstRow;
    while (next < edges.size() || !active.empty()) {
        // With nothing active, the scan jumps straight to the next edge's first row instead of
        // walking empty rows.
        if (active.empty()) y = std::max(y, edges[next].firstRow);
        while (next < edges.size() && edges[next].firstRow <= y) active.push_back(&edges[next++]);
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->endRow <= y; }),
                     active.end());
        // y is not advanced here. With no active edge, the next pass either jumps y forward or
        // ends the loop.
        if (active.empty()) continue;
        xs.clear();
        for (const Edge* e : active) xs.push_back(CrossingColumn(*e, y));
        std::sort(xs.begin(), xs.end());
        // Sorted crossings are taken in pairs, even-odd, so a self-overlapping region is left
        // unfilled.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int x0 = std::max(xs[i], clip.left);
            const int x1 = std::min(xs[i + 1], clip.right);
            if (x0 < x1) sink(y, x0, x1);
        }
        ++y;
    }
}

void ForEachRectFrameSpan(Rect r, int w, const Rect& clip, const SpanSink& sink) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    if (r.IsEmpty() || w < 1) return;
    const int a = w / 2;
    // Outer edge of the pen's path, then the hole left inside it.
    const Rect outer{r.left - a, r.top - a, r.right - 1 - a + w, r.bottom - 1 - a + w};
    const Rect inner{r.left - a + w, r.top - a + w, r.right - 1 - a, r.bottom - 1 - a};
    const Rect rows = outer.Intersect(clip);
    for (int y = rows.top; y < rows.bottom; ++y) {
        // Rows above or below the hole, or every row when the pen is thick enough to leave no
        // hole, are one full span.
        if (inner.IsEmpty() || y < inner.top || y >= inner.bottom) {
            sink(y, rows.left, rows.right);
            continue;
        }
        const int l1 = std::min(inner.left, rows.right);
        const int r0 = std::max(inner.right, rows.left);
        if (rows.left < l1) sink(y, rows.left, l1);
        if (r0 < rows.right) sink(y, r0, rows.right);
    }
}

// The pen's round tip at pixel c: pixels whose centres lie within w/2 of the pen's centre,
// which for even widths sits on the pixel's top-left corner (matching the segments' bias).
void ForEachDotSpan(Point c, int w, const Rect& clip, const SpanSink& sink) {
    const int a = w / 2;
    const int odd = (w % 2 == 0) ? 1 : 0;
    for (int dy = -a; dy < w - a; ++dy) {
        const int y = c.y + dy;
        if (y < clip.top || y >= clip.bottom) continue;
        // Offsets are doubled so the half-pixel shift of even widths stays integral. The test ox²
        // + oy² ≤ w² means a distance of w/2 or less: w = 2 gives the 2×2 block up and left of c.
        const int oy = 2 * dy + odd;
        int x0 = 0, x1 = 0;
        bool any = false;
        for (int dx = -a; dx < w - a; ++dx) {
            const int ox = 2 * dx + odd;
            if (ox * ox + oy * oy > w * w) continue;
            if (!any) x0 = dx;
            x1 = dx + 1;
            any = true;
        }
        if (!any) continue;
        const int s0 = std::max(c.x + x0, clip.left), s1 = std::min(c.x + x1, clip.right);
        if (s0 < s1) sink(y, s0, s1);
    }
}

// Integer floor square root taken two bits at a time, so results do not depend on floating point;
// 0 for non-positive input.
std::int64_t ISqrt(std::int64_t v) {
    if (v <= 0) return 0;
    std::int64_t r = 0;
    std::int64_t bit = std::int64_t{1} << 62;
    while (bit > v) bit >>= 2;
    while (bit != 0) {
        if (v >= r + bit) {
            v -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return r;
}

void ForEachPolygonFrameSpan(const std::vector<Point>& points, int w, const Rect& clip, const SpanSink& sink) {
    if (points.empty() || w < 1 || clip.IsEmpty()) return;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % n];
        // The list is a closed ring, and every vertex gets a dot, giving round joins. A single
        // point, or repeated points, give only dots.
        ForEachDotSpan(a, w, clip, sink);
        if (a == b) continue;
        // The segment's band: the path between the two pixel centres pushed w/2 to each side.
        const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
        const std::int64_t len = ISqrt((dx * dx + dy * dy) * kSub * kSub);  // in sub-pixels
        // (nx, ny) is the unit normal scaled to w/2 pixels in sub-pixels. A horizontal segment
        // with dx = 4 and w = 2 has len 1024 and ny = 256, so the band covers rows y − 1 and y,
        // the same bias as the dot.
        const std::int64_t nx = -dy * w * kHalf * kSub / len;
        const std::int64_t ny = dx * w * kHalf * kSub / len;
        const SubPoint ca{a.x * kSub + kHalf, a.y * kSub + kHalf};
        const SubPoint cb{b.x * kSub + kHalf, b.y * kSub + kHalf};
        ScanPolygon({{ca.x + nx, ca.y + ny}, {cb.x + nx, cb.y + ny}, {cb.x - nx, cb.y - ny}, {ca.x - nx, ca.y - ny}},
                    clip, sink);
    }
}

SpanSink PaintInto(Bitmap24& image, Color c) {
    // The sink holds the image by reference, so it must not outlive it.
    return [&image, c](int y, int x0, int x1) { image.FillRect(Rect{x0, y, x1, y + 1}, c); };
}
SpanSink PaintInto(Gray8& mask, std::uint8_t v) {
    // memset relies on the span already being clipped to the mask.
    return [&mask, v](int y, int x0, int x1) { std::memset(mask.Row(y) + x0, v, static_cast<std::size_t>(x1 - x0)); };
}

}  // namespace

void ForEachPolygonSpan(const std::vector<Point>& points, const Rect& clip, const SpanSink& sink) {
    std::vector<SubPoint> sub;
    sub.reserve(points.size());
    // Integer vertices sit on pixel corners, and a pixel fills when its centre is inside. (2,2),
    // (5,2), (5,4), (2,4) fills columns 2..4 on rows 2..3.
    for (const Point& p : points) sub.push_back({p.x * kSub, p.y * kSub});
    ScanPolygon(sub, clip, sink);
}

void FillPolygon(Bitmap24& image, const std::vector<Point>& points, Color c) {
    ForEachPolygonSpan(points, image.Bounds(), PaintInto(image, c));
}
void FillPolygon(Gray8& mask, const std::vector<Point>& points, std::uint8_t value) {
    ForEachPolygonSpan(points, mask.Bounds(), PaintInto(mask, value));
}

void FrameRect(Bitmap24& image, const Rect& r, int penWidth, Color c) {
    ForEachRectFrameSpan(r, penWidth, image.Bounds(), PaintInto(image, c));
}
void FrameRect(Gray8& mask, const Rect& r, int penWidth, std::uint8_t value) {
    ForEachRectFrameSpan(r, penWidth, mask.Bounds(), PaintInto(mask, value));
}

void FramePolygon(Bitmap24& image, const std::vector<Point>& points, int penWidth, Color c) {
    ForEachPolygonFrameSpan(points, penWidth, image.Bounds(), PaintInto(image, c));
}
void FramePolygon(Gray8& mask, const std::vector<Point>& points, int penWidth, std::uint8_t value) {
    ForEachPolygonFrameSpan(points, penWidth, mask.Bounds(), PaintInto(mask, value));
}

}  // namespace gfx
