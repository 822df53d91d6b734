/*
 * Holds a 24-bit picture whose pixels are stored as blue, green and red bytes, with each row
 * padded to a multiple of four bytes. The storage size is checked against kMaxPictureBytes before
 * allocating, and a failed allocation is reported as PictureTooLarge. Pixel reads outside the
 * picture give 0, and writes outside it are ignored. Fills, copies and crops clip to the picture's
 * bounds.
 */
#include "gfx/bitmap24.h"

#include <algorithm>
#include <cstring>

namespace gfx {

// Negative sizes count as zero. For example, width 10 gives 30 bytes, padded to a stride of 32,
// and height 5 then gives 160 bytes.
std::size_t CheckedPictureBytes(long long width, long long height) {
    width = std::max(0LL, width);
    height = std::max(0LL, height);
    // Each factor is checked first, so the product below cannot overflow.
    if (width > kMaxPictureBytes || height > kMaxPictureBytes) throw PictureTooLarge(width, height);
    const long long stride = ((width * 3) + 3) & ~3LL;
    // Tests stride * height > kMaxPictureBytes by division so the test itself cannot overflow, and
    // skips height 0 to avoid dividing by zero.
    if (height != 0 && stride > kMaxPictureBytes / height) throw PictureTooLarge(width, height);
    return static_cast<std::size_t>(stride * height);
}

Bitmap24::Bitmap24(int width, int height) { Resize(width, height); }

void Bitmap24::Resize(int width, int height) {
    const std::size_t bytes = CheckedPictureBytes(width, height);
    try {
        // The size fields are set only after the storage is in place, so a throw leaves the old
        // dimensions.
        data_.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        throw PictureTooLarge(width, height);
    }
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    stride_ = StrideFor(width_);
}

Color Bitmap24::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* p = Row(y) + x * 3;
    return MakeColor(p[2], p[1], p[0]);
}

void Bitmap24::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = Row(y) + x * 3;
    p[0] = static_cast<std::uint8_t>(BlueOf(c));
    p[1] = static_cast<std::uint8_t>(GreenOf(c));
    p[2] = static_cast<std::uint8_t>(RedOf(c));
}

void Bitmap24::Fill(Color c) { FillRect(Bounds(), c); }

void Bitmap24::FillRect(const Rect& r, Color c) {
    const Rect area = r.Intersect(Bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint8_t* p = Row(y) + area.left * 3;
        for (int x = area.left; x < area.right; ++x, p += 3) {
            p[0] = static_cast<std::uint8_t>(BlueOf(c));
            p[1] = static_cast<std::uint8_t>(GreenOf(c));
            p[2] = static_cast<std::uint8_t>(RedOf(c));
        }
    }
}

void Bitmap24::CopyFrom(const Bitmap24& src, const Rect& from, int dx, int dy) {
    // Clip the source to its picture, then the destination to ours, keeping both in step.
    Rect s = from.Intersect(src.Bounds());
    if (s.IsEmpty()) return;
    // Shifts the destination by however much the source was clipped. For example, from.left -5 and
    // dx 0 give s.left 0 and dx 5.
    dx += s.left - from.left;
    dy += s.top - from.top;
    const Rect d = Rect::FromSize(dx, dy, s.Width(), s.Height()).Intersect(Bounds());
    if (d.IsEmpty()) return;
    // Clipping the destination also advances the source start by the same amount.
    const int sx = s.left + (d.left - dx);
    const int sy = s.top + (d.top - dy);
    for (int y = 0; y < d.Height(); ++y)
        std::memmove(Row(d.top + y) + d.left * 3, src.Row(sy + y) + sx * 3,
                     static_cast<std::size_t>(d.Width()) * 3);
}

// A rectangle wholly outside the picture gives an empty picture.
Bitmap24 Bitmap24::Crop(const Rect& r) const {
    const Rect area = r.Intersect(Bounds());
    Bitmap24 out(area.Width(), area.Height());
    out.CopyFrom(*this, area, 0, 0);
    return out;
}

bool operator==(const Bitmap24& a, const Bitmap24& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) return false;
    // Only width * 3 bytes of each row are compared, so padding bytes never affect equality.
    for (int y = 0; y < a.height_; ++y)
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.width_) * 3) != 0) return false;
    return true;
}

}  // namespace gfx
