/*
 * Keeps a one-byte-per-pixel picture whose rows start stride_ bytes apart, with clipped fills and
 * copies and a conversion to a grey Bitmap24. Get, Set, FillRect and CopyFrom clip or ignore
 * positions outside the picture.
 */
#include "gfx/gray8.h"

#include <algorithm>
#include <cstring>

namespace gfx {

Gray8::Gray8(int width, int height, std::uint8_t value) { Resize(width, height, value); }

void Gray8::Resize(int width, int height, std::uint8_t value) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    stride_ = StrideFor(width_);
    // Every byte, padding included, takes value, so Resize also replaces the old content.
    data_.assign(static_cast<std::size_t>(stride_) * height_, value);
}

std::uint8_t Gray8::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return Row(y)[x];
}

void Gray8::Set(int x, int y, std::uint8_t v) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = v;
}

void Gray8::Fill(std::uint8_t v) { FillRect(Bounds(), v); }

void Gray8::FillRect(const Rect& r, std::uint8_t v) {
    const Rect area = r.Intersect(Bounds());
    for (int y = area.top; y < area.bottom; ++y)
        std::memset(Row(y) + area.left, v, static_cast<std::size_t>(area.Width()));
}

void Gray8::CopyFrom(const Gray8& src, const Rect& from, int dx, int dy) {
    Rect s = from.Intersect(src.Bounds());
    if (s.IsEmpty()) return;
    // Clipping the source moves its start, so the destination shifts by the same amount: a
    // from.left of -2 clipped to 0 adds 2 to dx.
    dx += s.left - from.left;
    dy += s.top - from.top;
    const Rect d = Rect::FromSize(dx, dy, s.Width(), s.Height()).Intersect(Bounds());
    if (d.IsEmpty()) return;
    // Clipping the destination then moves the source start by the same offset.
    const int sx = s.left + (d.left - dx);
    const int sy = s.top + (d.top - dy);
    for (int y = 0; y < d.Height(); ++y)
        std::memmove(Row(d.top + y) + d.left, src.Row(sy + y) + sx, static_cast<std::size_t>(d.Width()));
}

Bitmap24 Gray8::ToBitmap24() const {
    Bitmap24 out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* s = Row(y);
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < width_; ++x, d += 3) d[0] = d[1] = d[2] = s[x];
    }
    return out;
}

bool operator==(const Gray8& a, const Gray8& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) return false;
    for (int y = 0; y < a.height_; ++y)
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.width_)) != 0) return false;
    return true;
}

}  // namespace gfx
