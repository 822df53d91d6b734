#include "effects/core/border_render.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <random>

#include "gfx/polygon_fill.h"

using gfx::Bitmap24;
using gfx::Color;
using gfx::Gray8;
using gfx::Point;
using gfx::Rect;

namespace {

// About 700 MB of working pictures at the most: beyond that a 32-bit process cannot hold them.
constexpr std::int64_t kMaxBorderPixels = std::int64_t{64} * 1024 * 1024;
constexpr Color kWhite = 0x00FFFFFF;

// (m*q + (255-m)*p) / 255, the multiply-shift being exact for every value up to 255*255.
inline std::uint8_t BlendChannel(unsigned p, unsigned q, unsigned m) {
    return static_cast<std::uint8_t>(((m * q + (255 - m) * p) * 0x8081u) >> 23);
}

// q[i] becomes the blend of p[i] (or of the colour `fill` when p is null) and q[i] through
// mask[i], for `count` pixels. Runs of 0 (copies) and 255 (nothing to do) go in one step.
void BlendRun(const std::uint8_t* p, const std::uint8_t* fill, std::uint8_t* q, const std::uint8_t* mask, int count) {
    int x = 0;
    while (x < count) {
        const unsigned m = mask[x];
        if (m == 255 || m == 0) {
            int end = x + 1;
            while (end < count && mask[end] == m) ++end;
            if (m == 0) {
                if (p) {
                    std::memcpy(q + 3 * x, p + 3 * x, static_cast<std::size_t>(end - x) * 3);
                } else {
                    for (int i = x; i < end; ++i) q[3 * i] = fill[0], q[3 * i + 1] = fill[1], q[3 * i + 2] = fill[2];
                }
            }
            x = end;
            continue;
        }
        const std::uint8_t* src = p ? p + 3 * x : fill;
        std::uint8_t* d = q + 3 * x;
        for (int c = 0; c < 3; ++c) d[c] = BlendChannel(src[c], d[c], m);
        ++x;
    }
}

void ColorBytes(Color c, std::uint8_t bgr[3]) {
    bgr[0] = static_cast<std::uint8_t>(gfx::BlueOf(c));
    bgr[1] = static_cast<std::uint8_t>(gfx::GreenOf(c));
    bgr[2] = static_cast<std::uint8_t>(gfx::RedOf(c));
}

// One colour everywhere: the first row pixel by pixel, the others copied from it.
void FillSolid(Bitmap24& out, Color c) {
    if (out.IsEmpty()) return;
    std::uint8_t bgr[3];
    ColorBytes(c, bgr);
    std::uint8_t* first = out.Row(0);
    for (int x = 0; x < out.Width(); ++x) std::memcpy(first + 3 * x, bgr, 3);
    for (int y = 1; y < out.Height(); ++y) std::memcpy(out.Row(y), first, static_cast<std::size_t>(out.Width()) * 3);
}

// The blend of two solid pictures: one colour per mask value.
void FillBlend(Bitmap24& out, Color p, Color q, const Gray8& mask) {
    std::uint8_t table[256][3];
    for (unsigned m = 0; m < 256; ++m) {
        table[m][0] = BlendChannel(gfx::BlueOf(p), gfx::BlueOf(q), m);
        table[m][1] = BlendChannel(gfx::GreenOf(p), gfx::GreenOf(q), m);
        table[m][2] = BlendChannel(gfx::RedOf(p), gfx::RedOf(q), m);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(out.Width()) * 3;
    for (int y = 0; y < out.Height(); ++y) {
        const std::uint8_t* ms = mask.Row(y);
        std::uint8_t* d = out.Row(y);
        if (y > 0 && std::memcmp(ms, mask.Row(y - 1), static_cast<std::size_t>(out.Width())) == 0) {
            std::memcpy(d, out.Row(y - 1), rowBytes);  // most rows repeat the one above
            continue;
        }
        for (int x = 0; x < out.Width(); ++x, d += 3) {
            const std::uint8_t* t = table[ms[x]];
            d[0] = t[0], d[1] = t[1], d[2] = t[2];
        }
    }
}

// The picture layer blended over r through the mask moved up and left by s (a pixel whose
// moved-from place lies outside the mask keeps its own value). The layer is `fill` except
// in `area`, where it shows the source placed at (at, at). Done row by row, so the layer
// itself is never held.
void BlendPictureLayer(Bitmap24& r, const Bitmap24& source, const Rect& area, int at, Color fill, const Gray8& m,
                       int s) {
    std::uint8_t fillBytes[3];
    ColorBytes(fill, fillBytes);
    const Rect inside = area.Intersect(r.Bounds());
    std::vector<std::uint8_t> maskRow(static_cast<std::size_t>(m.Width()));
    for (int y = 0; y < r.Height(); ++y) {
        const std::uint8_t* own = m.Row(y);
        if (y + s < m.Height()) {
            std::memcpy(maskRow.data(), m.Row(y + s) + s, static_cast<std::size_t>(m.Width() - s));
            std::memcpy(maskRow.data() + (m.Width() - s), own + (m.Width() - s), static_cast<std::size_t>(s));
        } else {
            std::memcpy(maskRow.data(), own, maskRow.size());
        }
        const std::uint8_t* mk = maskRow.data();
        std::uint8_t* q = r.Row(y);
        if (inside.IsEmpty() || y < inside.top || y >= inside.bottom) {
            BlendRun(nullptr, fillBytes, q, mk, r.Width());
            continue;
        }
        BlendRun(nullptr, fillBytes, q, mk, inside.left);
        BlendRun(source.Row(y - at) + 3 * (inside.left - at), nullptr, q + 3 * inside.left, mk + inside.left,
                 inside.Width());
        BlendRun(nullptr, fillBytes, q + 3 * inside.right, mk + inside.right, r.Width() - inside.right);
    }
}

// Sides without the edge effect get a sharp edge again: the rows or columns between the
// picture's edge and the middle take the middle row's or column's values, in this order.
void SharpenUnselectedSides(Gray8& m, int sides, int g, int width, int height) {
    const int cx = m.Width() / 2, cy = m.Height() / 2;
    auto copyRows = [&](int from, int to) {
        for (int y = std::max(from, 0); y < std::min(to, m.Height()); ++y)
            if (y != cy) std::memcpy(m.Row(y), m.Row(cy), static_cast<std::size_t>(m.Width()));
    };
    auto copyColumns = [&](int from, int to) {
        from = std::max(from, 0);
        to = std::min(to, m.Width());
        for (int y = 0; y < m.Height(); ++y) {
            std::uint8_t* row = m.Row(y);
            for (int x = from; x < to; ++x) row[x] = row[cx];
        }
    };
    if (!(sides & kSideTop)) copyRows(g, cy);
    if (!(sides & kSideRight)) copyColumns(cx, g + width);
    if (!(sides & kSideBottom)) copyRows(cy, g + height);
    if (!(sides & kSideLeft)) copyColumns(g, cx);
}

int DefaultRandom(int n) {
    static std::mt19937 engine(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return static_cast<int>(engine() % static_cast<std::uint32_t>(n));
}

std::string TooLarge(std::int64_t w, std::int64_t h) {
    return "The picture is too large to add a border: " + std::to_string(w) + " x " + std::to_string(h) +
           " pixels.";
}

// Margin of the picture on each side: shadow plus background.
int Grow(const BorderSettings& settings) {
    return std::clamp(settings.ShadowSize, 0, kMaxBorderSize) + std::clamp(settings.BackSize, 0, kMaxBorderSize);
}

}  // namespace

void CheckBorderSize(int width, int height, const BorderSettings& settings) {
    const int g = Grow(settings);
    const std::int64_t outW = std::int64_t{width} + 2 * g, outH = std::int64_t{height} + 2 * g;
    const std::int64_t w4 = (outW + 3) / 4 * 4;
    if (w4 * outH > kMaxBorderPixels) throw BorderSizeError(TooLarge(outW, outH));
}

std::vector<Point> BorderVertices(int sides, int e, int g, int width, int height, const BorderRandom& random) {
    std::vector<Point> v;
    // Four places stay free for the corners.
    auto room = [&v] { return v.size() + 4 < kMaxBorderVertices; };
    const int half = e / 2;
    const bool torn = e >= 2;  // a smaller depth would step by 0
    if (torn && (sides & kSideTop))
        for (int x = g + e; x < g + width && room();) {
            v.push_back({x, g + random(e)});
            x += random(e) + half;
        }
    v.push_back({g + width, g});
    if (torn && (sides & kSideRight))
        for (int y = g + e; y < g + height && room();) {
            v.push_back({g + width - random(e), y});
            y += random(e) + half;
        }
    v.push_back({g + width, g + height});
    if (torn && (sides & kSideBottom))
        for (int x = g + width - e; x > g + e && room();) {
            v.push_back({x, g + height - random(e)});
            x -= random(e) + half;
        }
    v.push_back({g, g + height});
    if (torn && (sides & kSideLeft))
        for (int y = g + height - e; y > g + e && room();) {
            v.push_back({g + random(e), y});
            y -= random(e) + half;
        }
    v.push_back({g, g});
    return v;
}

Gray8 BoxBlur(const Gray8& src, int n) {
    Gray8 out = src;
    const int w = src.Width(), h = src.Height();
    const int lo = n / 2, hi = n - lo;
    const int x0 = lo + 1, x1 = w - hi;       // filtered columns, inclusive
    const int y0 = hi - 1, y1 = h - lo - 2;   // filtered rows, inclusive
    if (n < 1 || x0 > x1 || y0 > y1) return out;

    if (n == 1) return out;  // each window is its own pixel

    // Dividing by n*n as a multiply by a 32-bit reciprocal and a shift is exact here: a
    // window sum stays below 2^17, far too small for the reciprocal's rounding to reach the
    // next integer.
    const std::uint32_t area = static_cast<std::uint32_t>(n) * static_cast<std::uint32_t>(n);
    const std::uint32_t reciprocal = static_cast<std::uint32_t>(((std::uint64_t{1} << 32) + area - 1) / area);

    // Column sums over the window's rows, slid down a row at a time; each row's value is then
    // a window of column sums slid along the row.
    std::vector<std::uint32_t> column(static_cast<std::size_t>(w), 0);
    for (int r = y0 - hi + 1; r <= y0 + lo; ++r) {
        const std::uint8_t* s = src.Row(r);
        for (int x = 0; x < w; ++x) column[x] += s[x];
    }
    for (int y = y0; y <= y1; ++y) {
        if (y > y0) {
            const std::uint8_t* add = src.Row(y + lo);
            const std::uint8_t* sub = src.Row(y - hi);
            // A row entering the window equal to the one leaving it leaves every column sum,
            // and so the filtered part of the row, as it was: masks are mostly such rows.
            if (std::memcmp(add, sub, static_cast<std::size_t>(w)) == 0) {
                std::memcpy(out.Row(y) + x0, out.Row(y - 1) + x0, static_cast<std::size_t>(x1 - x0 + 1));
                continue;
            }
            for (int x = 0; x < w; ++x) column[x] += static_cast<std::uint32_t>(add[x]) - sub[x];
        }
        std::uint32_t sum = 0;
        for (int x = x0 - lo; x <= x0 + hi - 1; ++x) sum += column[x];
        std::uint8_t* d = out.Row(y);
        for (int x = x0;; ++x) {
            const std::uint32_t q = static_cast<std::uint32_t>((std::uint64_t{sum} * reciprocal) >> 32);
            d[x] = static_cast<std::uint8_t>(q > 255 ? 255 : q);
            if (x == x1) break;
            sum += column[x + hi] - column[x - lo];
        }
    }
    return out;
}

Gray8 BoxBlurDirect(const Gray8& src, int n) {
    Gray8 out = src;
    const int w = src.Width(), h = src.Height();
    const int lo = n / 2, hi = n - lo;
    if (n < 1) return out;
    for (int y = hi - 1; y <= h - lo - 2; ++y)
        for (int x = lo + 1; x <= w - hi; ++x) {
            int sum = 0;
            for (int r = y - hi + 1; r <= y + lo; ++r)
                for (int c = x - lo; c <= x + hi - 1; ++c) sum += src.Row(r)[c];
            out.Row(y)[x] = static_cast<std::uint8_t>(std::min(255, sum / (n * n)));
        }
    return out;
}

Bitmap24 MaskBlend(const Bitmap24& p, const Bitmap24& q, const Gray8& mask) {
    Bitmap24 out = q;
    for (int y = 0; y < out.Height(); ++y) BlendRun(p.Row(y), nullptr, out.Row(y), mask.Row(y), out.Width());
    return out;
}

void RenderBorder(const BorderSettings& settings, const Bitmap24& source, Bitmap24& destination,
                  const BorderRandom& randomIn, BoxBlurFunction blur) {
    const BorderRandom& random = randomIn ? randomIn : BorderRandom(&DefaultRandom);
    if (!blur) blur = &BoxBlur;
    const int w = source.Width(), h = source.Height();
    const int s = std::clamp(settings.ShadowSize, 0, kMaxBorderSize);
    const int b = std::clamp(settings.BackSize, 0, kMaxBorderSize);
    const int o = std::clamp(settings.OutlineSize, 0, kMaxBorderSize);
    const int e = std::clamp(settings.EffectSize, 1, kMaxEffectSize);
    const int g = s + b;
    CheckBorderSize(w, h, settings);
    const int ow = w + 2 * g, oh = h + 2 * g;
    const int workW = (ow + 3) / 4 * 4;

    try {
        // The masks are W4 wide, one contiguous W4-byte row each, as the blur wants them; the
        // 24-bit pictures need only the output width, the extra columns being cut anyway.
        Gray8 m(workW, oh, 255);
        const Rect inner{g + e, g + e, g + w - e, g + h - e};
        std::vector<Point> vertices;
        if (e == 1) {
            m.FillRect(Rect::FromSize(g, g, w, h), 0);
        } else if (settings.Zigzag) {
            vertices = BorderVertices(settings.Sides, e, g, w, h, random);
            gfx::FillPolygon(m, vertices, 0);
            m.FillRect(inner, 0);
        } else {
            m.FillRect(inner, 0);
            m = blur(m, e);
            SharpenUnselectedSides(m, settings.Sides, g, w, h);
        }

        Bitmap24 r(ow, oh);
        if (s >= 1)
            FillBlend(r, settings.ShadowColor, settings.BackColor, blur(m, s));
        else
            FillSolid(r, settings.BackColor);

        if (e == 1) {
            r.CopyFrom(source, source.Bounds(), b, b);
        } else if (settings.Zigzag) {
            BlendPictureLayer(r, source, Rect::FromSize(b, b, w, h), b, kWhite, m, s);
        } else if (o >= 1) {
            // The outline band: the source's outer pixels give way to the outline colour, one
            // more column of them at the left.
            BlendPictureLayer(r, source, Rect{b + o + 1, b + o, b + w - o, b + h - o}, b, settings.OutlineColor, m, s);
        } else {
            BlendPictureLayer(r, source, Rect::FromSize(b, b, w, h), b, settings.OutlineColor, m, s);
        }

        if (o >= 1) {
            const int half = o / 2;
            const int k = (o % 2 == 1) ? half : half - 2;
            if (e == 1) {
                gfx::FrameRect(r, Rect{b + half, b + half, b + w - k, b + h - k}, o, settings.OutlineColor);
            } else if (settings.Zigzag) {
                auto move = [&](int v) { return v > g ? v - s - k : v - s + half; };
                for (Point& p : vertices) p = {move(p.x), move(p.y)};
                gfx::FramePolygon(r, vertices, o, settings.OutlineColor);
            }
        }
        destination = std::move(r);
    } catch (const std::bad_alloc&) {
        throw BorderSizeError(TooLarge(ow, oh));
    }
}
