/*
 * Holds pictures with straight alpha in B,G,R,A rows and composites them. Conversions to and from
 * Bitmap24 copy the channels pixel by pixel, because Bitmap24 rows are padded and these are not.
 * ScaleBilinear resamples with 16.16 fixed-point positions and alpha-weighted colour. The two
 * AlphaOver overloads and TileOver blend through Div255, which rounds to nearest, and each one
 * clips its area before touching a pixel; TileOver premultiplies its tile once so that each
 * destination pixel costs only three blends.
 */
#include "gfx/bitmap32.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace gfx {
namespace {

// v / 255 rounded to nearest, for 0 <= v <= 255 * 255 * 2.
inline int Div255(int v) {
    // Adding 128 makes the result round; the two shifts then divide by about 255. For 255 * 255 =
    // 65025, v becomes 65153, 65153 >> 8 = 254, and (65153 + 254) >> 8 = 255.
    v += 128;
    return (v + (v >> 8)) >> 8;
}

inline int Mod(int a, int m) {
    // In C++ the % of a negative number is negative or zero, so the result is moved into 0..m-1:
    // Mod(-3, 5) is -3 + 5 = 2.
    const int r = a % m;
    return r < 0 ? r + m : r;
}

}  // namespace

Bitmap32::Bitmap32(int width, int height) {
    CheckedPictureBytes(width, height);  // each side within bounds
    // Four bytes a pixel can pass the padded 24-bit size checked above and still be over the
    // limit, so the limit is checked again on this 64-bit product.
    const long long bytes = 4LL * std::max(0, width) * std::max(0, height);
    if (bytes > kMaxPictureBytes) throw PictureTooLarge(width, height);
    try {
        data_.assign(static_cast<std::size_t>(bytes), 0);
    } catch (const std::bad_alloc&) {
        // An allocator refusal reaches callers as the same PictureTooLarge as an oversize request.
        throw PictureTooLarge(width, height);
    }
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

Bitmap32 Bitmap32::FromBitmap24(const Bitmap24& color, int alpha) {
    Bitmap32 out(color.Width(), color.Height());
    // Out-of-range alpha is clamped, so 300 gives 255 and -5 gives 0.
    const auto a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
    for (int y = 0; y < out.height_; ++y) {
        const std::uint8_t* s = color.Row(y);
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < out.width_; ++x, s += 3, d += 4) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = a;
        }
    }
    return out;
}

Color Bitmap32::GetColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* p = Row(y) + x * 4;
    // Bytes are stored B,G,R, so they go to MakeColor in reverse order to give 0x00BBGGRR.
    return MakeColor(p[2], p[1], p[0]);
}

int Bitmap32::GetAlpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return Row(y)[x * 4 + 3];
}

void Bitmap32::SetPixel(int x, int y, Color c, int alpha) { FillRect(Rect{x, y, x + 1, y + 1}, c, alpha); }

void Bitmap32::FillRect(const Rect& r, Color c, int alpha) {
    const Rect area = r.Intersect(Bounds());
    const std::uint8_t px[4] = {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                                static_cast<std::uint8_t>(RedOf(c)),
                                static_cast<std::uint8_t>(std::clamp(alpha, 0, 255))};
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint8_t* p = Row(y) + area.left * 4;
        for (int x = area.left; x < area.right; ++x, p += 4) std::memcpy(p, px, 4);
    }
}

Bitmap24 Bitmap32::ToBitmap24() const {
    Bitmap24 out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* s = Row(y);
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < width_; ++x, s += 4, d += 3) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
    return out;
}

Bitmap32 ScaleBilinear(const Bitmap32& src, int width, int height) {
    if (src.IsEmpty() || width <= 0 || height <= 0) return {};
    if (width == src.Width() && height == src.Height()) return src;
    Bitmap32 out(width, height);
    const int sw = src.Width();
    const int sh = src.Height();
    // Source positions in 16.16 fixed point: the centre of destination pixel i maps to
    // (i + 0.5) * s / d - 0.5, clamped to the picture.
    auto positions = [](int d, int s) {
        std::vector<int> pos(static_cast<std::size_t>(d));
        for (int i = 0; i < d; ++i) {
            // Shrinking 4 pixels to 2, i = 0 gives 4 * 65536 / 4 - 32768 = 32768 (source x 0.5)
            // and i = 1 gives 163840 (2.5), the centres of each pair. Enlarging 2 to 4, i = 0
            // gives 16384 - 32768, below 0, and the clamp makes it 0.
            const long long p = ((2LL * i + 1) * s * 65536) / (2LL * d) - 32768;
            pos[static_cast<std::size_t>(i)] = static_cast<int>(std::clamp<long long>(p, 0, (s - 1) * 65536LL));
        }
        return pos;
    };
    const std::vector<int> xs = positions(width, sw);
    const std::vector<int> ys = positions(height, sh);
    for (int y = 0; y < height; ++y) {
        const int py = ys[static_cast<std::size_t>(y)];
        const int y0 = py >> 16;
        // At the last row y0 + 1 would leave the picture, so y0 is reused; positions are clamped
        // to (s - 1) * 65536, so the fraction there is 0.
        const int y1 = std::min(y0 + 1, sh - 1);
        const int fy = (py & 0xFFFF) >> 8;  // 0..255
        const std::uint8_t* r0 = src.Row(y0);
        const std::uint8_t* r1 = src.Row(y1);
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < width; ++x, d += 4) {
            const int px = xs[static_cast<std::size_t>(x)];
            const int x0 = px >> 16;
            const int x1 = std::min(x0 + 1, sw - 1);
            const int fx = (px & 0xFFFF) >> 8;
            const std::uint8_t* p[4] = {r0 + x0 * 4, r0 + x1 * 4, r1 + x0 * 4, r1 + x1 * 4};
            const int w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};  // sum 65536
            // Each weight is scaled by that neighbour's alpha, and the colour is divided by the
            // sum, so a fully transparent neighbour adds no colour. The products reach about 65536
            // * 255 * 255, beyond int, hence long long.
            long long alpha = 0;
            long long sum[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const long long wa = static_cast<long long>(w[k]) * p[k][3];
                alpha += wa;
                for (int c = 0; c < 3; ++c) sum[c] += wa * p[k][c];
            }
            // Skipping here also avoids dividing by zero on the next line.
            if (alpha == 0) continue;  // stays transparent black
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((sum[c] + alpha / 2) / alpha);
            d[3] = static_cast<std::uint8_t>((alpha + 32768) >> 16);
        }
    }
    return out;
}

void AlphaOver(Bitmap32& dst, const Bitmap32& src, int x, int y, int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    const Rect area = Rect::FromSize(x, y, src.Width(), src.Height()).Intersect(dst.Bounds());
    for (int dy = area.top; dy < area.bottom; ++dy) {
        const std::uint8_t* s = src.Row(dy - y) + (area.left - x) * 4;
        std::uint8_t* d = dst.Row(dy) + area.left * 4;
        for (int dx = area.left; dx < area.right; ++dx, s += 4, d += 4) {
            // The pixel's effective alpha: 200 at opacity 128 gives Div255(25600) = 100.
            const int sa = Div255(s[3] * opacity);
            if (sa == 0) continue;
            const int da = d[3];
            const int rest = da * (255 - sa);  // the part of dst showing through, times 255
            const int total = sa * 255 + rest;  // resulting alpha, times 255
            // Each channel is (src * sa * 255 + dst * rest) / total, rounded. With da 255 and sa
            // 128, rest = 32385 and total = 65025 (alpha 255), which is the usual blend. With da
            // 0, rest is 0 and src's colour is taken unchanged.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * sa * 255 + d[c] * rest + total / 2) / total);
            d[3] = static_cast<std::uint8_t>(Div255(total));
        }
    }
}

void AlphaOver(Bitmap24& dst, const Bitmap32& src, int x, int y, int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    const Rect area = Rect::FromSize(x, y, src.Width(), src.Height()).Intersect(dst.Bounds());
    for (int dy = area.top; dy < area.bottom; ++dy) {
        const std::uint8_t* s = src.Row(dy - y) + (area.left - x) * 4;
        std::uint8_t* d = dst.Row(dy) + area.left * 3;
        for (int dx = area.left; dx < area.right; ++dx, s += 4, d += 3) {
            // dst has no alpha, so it counts as opaque and each channel is a plain blend; s[c] * a
            // + d[c] * (255 - a) stays within Div255's range.
            const int a = Div255(s[3] * opacity);
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(Div255(s[c] * a + d[c] * (255 - a)));
        }
    }
}

void TileOver(Bitmap24& dst, const Bitmap32& tile, int originX, int originY, int opacity) {
    if (tile.IsEmpty() || dst.IsEmpty()) return;
    opacity = std::clamp(opacity, 0, 255);
    const int tw = tile.Width();
    const int th = tile.Height();
    // The tile premultiplied once: per pixel the three colour products and 255 - alpha.
    struct Pre {
        // Each product s * a is at most 255 * 255 = 65025, which fits these 16-bit fields.
        std::uint16_t b, g, r, keep;
    };
    std::vector<Pre> pre(static_cast<std::size_t>(tw) * th);
    bool anyVisible = false;
    for (int y = 0; y < th; ++y) {
        const std::uint8_t* s = tile.Row(y);
        for (int x = 0; x < tw; ++x, s += 4) {
            const int a = Div255(s[3] * opacity);
            anyVisible |= a != 0;
            pre[static_cast<std::size_t>(y) * tw + x] = {static_cast<std::uint16_t>(s[0] * a),
                                                         static_cast<std::uint16_t>(s[1] * a),
                                                         static_cast<std::uint16_t>(s[2] * a),
                                                         static_cast<std::uint16_t>(255 - a)};
        }
    }
    // When the whole tile is transparent at this opacity, dst is left as it is and the pass is
    // skipped.
    if (!anyVisible) return;
    // The tile column under x = 0: originX 3 and width 5 give Mod(-3, 5) = 2. From there tx
    // advances and wraps with one comparison per pixel and no division.
    const int firstX = Mod(-originX, tw);
    for (int y = 0; y < dst.Height(); ++y) {
        const Pre* row = &pre[static_cast<std::size_t>(Mod(y - originY, th)) * tw];
        std::uint8_t* d = dst.Row(y);
        int tx = firstX;
        for (int x = 0; x < dst.Width(); ++x, d += 3) {
            const Pre& p = row[tx];
            if (++tx == tw) tx = 0;
            // keep 255 means the effective alpha was 0, so this pixel is left unchanged.
            if (p.keep == 255) continue;
            d[0] = static_cast<std::uint8_t>(Div255(p.b + d[0] * p.keep));
            d[1] = static_cast<std::uint8_t>(Div255(p.g + d[1] * p.keep));
            d[2] = static_cast<std::uint8_t>(Div255(p.r + d[2] * p.keep));
        }
    }
}

}  // namespace gfx
