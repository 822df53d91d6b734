/*
 * Draws a picture at any zoom into a 24-bit bitmap, and fills a chessboard backdrop. ZoomSource
 * builds the picture's chain of HalveBox copies once, at construction. DrawZoomed clips to the
 * part of the view the picture covers and copies bytes directly at zoom 1 on whole offsets.
 * Otherwise it picks one level of the chain and samples it bilinearly in fixed point. Pixels are
 * three bytes each, so column positions are kept as byte offsets.
 */
#include "gfx/zoom_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace gfx {

// Halving stops once either side is 8 pixels or less, so 100x40 gives 100x40, 50x20, 25x10 and
// 13x5: four levels. An empty picture stays a single level.
ZoomSource::ZoomSource(Bitmap24 picture) {
    levels_.push_back(std::move(picture));
    while (levels_.back().Width() > 8 && levels_.back().Height() > 8) levels_.push_back(HalveBox(levels_.back()));
}

Bitmap24 HalveBox(const Bitmap24& src) {
    if (src.IsEmpty()) return {};
    // Sizes round up, and an odd last column or row pairs with itself: a width of 5 gives 3, and
    // output column 2 averages source column 4 with itself.
    const int w = (src.Width() + 1) / 2;
    const int h = (src.Height() + 1) / 2;
    Bitmap24 out(w, h);
    const int lastX = src.Width() - 1;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* r0 = src.Row(2 * y);
        const std::uint8_t* r1 = src.Row(std::min(2 * y + 1, src.Height() - 1));
        std::uint8_t* o = out.Row(y);
        for (int x = 0; x < w; ++x) {
            const int a = 6 * x;
            const int b = 3 * std::min(2 * x + 1, lastX);
            // Adding 2 rounds the mean of four to the nearest value: samples 10, 11, 11, 11 sum to
            // 43, and 45 / 4 gives 11.
            for (int c = 0; c < 3; ++c) o[3 * x + c] = static_cast<std::uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
        }
    }
    return out;
}

namespace {

// Exact 1:1 copy for zoom 1 at whole-pixel offsets.
void CopyUnscaled(Bitmap24& dst, const Rect& area, const Bitmap24& src, int left, int top) {
    // area already lies inside both dst and the picture's placement, so each row is one contiguous
    // copy whose source row and column are the view's minus the offset.
    const int bytes = area.Width() * 3;
    for (int y = area.top; y < area.bottom; ++y)
        std::memcpy(dst.Row(y) + area.left * 3, src.Row(y - top) + (area.left - left) * 3, static_cast<size_t>(bytes));
}

}  // namespace

void DrawZoomed(Bitmap24& dst, const Rect& clip, const ZoomSource& source, double zoom, double left, double top) {
    if (source.IsEmpty() || zoom <= 0) return;
    const Bitmap24& full = source.Picture();
    // Kept within int range whatever the zoom: the view only ever needs its own part.
    auto edge = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    // Floor and ceil widen the placement to every view pixel the picture touches even partly: left
    // 0.5 and width 3 at zoom 1 give columns [0, 4).
    const Rect imageArea{edge(std::floor(left)), edge(std::floor(top)), edge(std::ceil(left + full.Width() * zoom)),
                         edge(std::ceil(top + full.Height() * zoom))};
    const Rect area = clip.Intersect(dst.Bounds()).Intersect(imageArea);
    if (area.IsEmpty()) return;
    if (zoom == 1.0 && left == std::floor(left) && top == std::floor(top)) {
        CopyUnscaled(dst, area, full, static_cast<int>(left), static_cast<int>(top));
        return;
    }
    // Sample the level at which one level pixel is at least half a view pixel.
    size_t level = 0;
    while (level + 1 < source.Levels().size() && zoom * (1u << (level + 1)) <= 1.0) ++level;
    // Zoom 0.3 gives level 1. 0.3 * 2 = 0.6 passes the test and 0.3 * 4 = 1.2 does not, so each
    // half-size pixel spans 0.6 view pixels.
    const Bitmap24& src = source.Levels()[level];
    // The ratios come from the actual level sizes, not powers of two, because halving rounds up: a
    // 101-pixel-wide picture has a 51-pixel level 1, so sx is 51/101.
    const double sx = static_cast<double>(src.Width()) / full.Width();
    const double sy = static_cast<double>(src.Height()) / full.Height();

    // Per-column source positions in 16.16 fixed point (64-bit: pictures may be taller or wider
    // than 32767 pixels), clamped to the picture's edges.
    const int w = area.Width();
    std::vector<int> x0(static_cast<size_t>(w)), x1(static_cast<size_t>(w)), fx(static_cast<size_t>(w));
    for (int i = 0; i < w; ++i) {
        // Maps the view pixel's centre back into the picture, scales it to the level and shifts by
        // half a pixel so that sample centres line up. At zoom 2 with left 0, column 3 gives 3.5 /
        // 2 - 0.5 = 1.25 on level 0: source columns 1 and 2, with fx 64.
        const double u = std::clamp(((area.left + i + 0.5 - left) / zoom) * sx - 0.5, 0.0, src.Width() - 1.0);
        const long long fixed = static_cast<long long>(u * 65536.0);
        const int whole = static_cast<int>(fixed >> 16);
        x0[i] = whole * 3;
        // At the right edge u is clamped to the last column, and its neighbour is clamped to
        // itself, so no byte past the row is read.
        x1[i] = std::min(whole + 1, src.Width() - 1) * 3;
        fx[i] = static_cast<int>((fixed & 0xFFFF) >> 8);  // 0..255
    }
    for (int y = area.top; y < area.bottom; ++y) {
        // The same mapping as for columns, done once per row.
        const double v = std::clamp(((y + 0.5 - top) / zoom) * sy - 0.5, 0.0, src.Height() - 1.0);
        const long long fixed = static_cast<long long>(v * 65536.0);
        const int whole = static_cast<int>(fixed >> 16);
        const std::uint8_t* r0 = src.Row(whole);
        const std::uint8_t* r1 = src.Row(std::min(whole + 1, src.Height() - 1));
        const int fy = static_cast<int>((fixed & 0xFFFF) >> 8);
        std::uint8_t* out = dst.Row(y) + area.left * 3;
        for (int i = 0; i < w; ++i) {
            const int a = x0[i], b = x1[i], f = fx[i];
            for (int c = 0; c < 3; ++c) {
                // The horizontal weights 256 - f and f sum to 256, and the vertical pass scales by
                // 256 again. Adding 32768, half of 65536, makes the final shift round to nearest.
                const int top0 = r0[a + c] * (256 - f) + r0[b + c] * f;
                const int bot0 = r1[a + c] * (256 - f) + r1[b + c] * f;
                out[3 * i + c] = static_cast<std::uint8_t>((top0 * (256 - fy) + bot0 * fy + 32768) >> 16);
            }
        }
    }
}

void FillChessboard(Bitmap24& dst, const Rect& r, int cell, Color a, Color b) {
    const Rect area = r.Intersect(dst.Bounds());
    if (area.IsEmpty() || cell <= 0) return;
    // Colour bytes are written blue, green, red for each pixel.
    const std::uint8_t pa[3] = {static_cast<std::uint8_t>(BlueOf(a)), static_cast<std::uint8_t>(GreenOf(a)),
                                static_cast<std::uint8_t>(RedOf(a))};
    const std::uint8_t pb[3] = {static_cast<std::uint8_t>(BlueOf(b)), static_cast<std::uint8_t>(GreenOf(b)),
                                static_cast<std::uint8_t>(RedOf(b))};
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint8_t* row = dst.Row(y);
        for (int x = area.left; x < area.right; ++x) {
            // Cells count from column and row 0 of dst. With cell 8, pixel (10, 3) is in cell (1,
            // 0), which is odd, so it takes b; pixel (0, 0) takes a.
            const std::uint8_t* p = ((x / cell + y / cell) & 1) ? pb : pa;
            row[3 * x] = p[0];
            row[3 * x + 1] = p[1];
            row[3 * x + 2] = p[2];
        }
    }
}

}  // namespace gfx
