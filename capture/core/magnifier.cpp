#include "capture/core/magnifier.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace capture {

void StretchNearest(const gfx::Bitmap24& src, const gfx::Rect& from, gfx::Bitmap24& dst, gfx::Color background) {
    const int dw = dst.Width(), dh = dst.Height();
    const int sw = from.Width(), sh = from.Height();
    if (dw <= 0 || dh <= 0) return;
    if (sw <= 0 || sh <= 0) {
        dst.Fill(background);
        return;
    }
    // Source column of each destination column, or -1 outside the source picture.
    std::vector<int> column(dw);
    for (int x = 0; x < dw; ++x) {
        const int sx = from.left + static_cast<int>(static_cast<long long>(x) * sw / dw);
        column[x] = sx >= 0 && sx < src.Width() ? sx : -1;
    }
    const std::uint8_t bg[3] = {static_cast<std::uint8_t>(gfx::BlueOf(background)),
                                static_cast<std::uint8_t>(gfx::GreenOf(background)),
                                static_cast<std::uint8_t>(gfx::RedOf(background))};
    for (int y = 0; y < dh; ++y) {
        const int sy = from.top + static_cast<int>(static_cast<long long>(y) * sh / dh);
        std::uint8_t* out = dst.Row(y);
        const bool rowInside = sy >= 0 && sy < src.Height();
        const std::uint8_t* in = rowInside ? src.Row(sy) : nullptr;
        for (int x = 0; x < dw; ++x, out += 3) {
            const std::uint8_t* p = rowInside && column[x] >= 0 ? in + column[x] * 3 : bg;
            out[0] = p[0];
            out[1] = p[1];
            out[2] = p[2];
        }
    }
}

gfx::Rect StretchedPixelBox(int srcW, int srcH, int px, int py, int dstW, int dstH) {
    if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) return {};
    gfx::Bitmap24 probe(srcW, srcH);
    probe.Fill(gfx::MakeColor(255, 255, 255));
    probe.SetPixel(px, py, 0);
    gfx::Bitmap24 stretched(dstW, dstH);
    StretchNearest(probe, probe.Bounds(), stretched, gfx::MakeColor(255, 255, 255));
    int left = dstW, top = dstH, right = -1, bottom = -1;
    for (int y = 0; y < dstH; ++y)
        for (int x = 0; x < dstW; ++x)
            if (gfx::BlueOf(stretched.GetPixel(x, y)) != 255) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right + 1, bottom + 1};
}

}  // namespace capture
