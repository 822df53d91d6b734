#pragma once
// An 8-bit grey picture (masks): top-down rows of one byte per pixel, each row padded to a
// multiple of 4 bytes like Bitmap24's, so a width that is already a multiple of 4 makes the
// whole picture one contiguous array of Width()-byte rows.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/bitmap24.h"
#include "gfx/geometry.h"

namespace gfx {

class Gray8 {
public:
    Gray8() = default;
    // A picture of the given size filled with `value`; a negative size counts as 0.
    Gray8(int width, int height, std::uint8_t value = 0);

    static int StrideFor(int width) { return (width + 3) & ~3; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    std::uint8_t* Row(int y) { return data_.data() + static_cast<std::size_t>(y) * stride_; }
    const std::uint8_t* Row(int y) const { return data_.data() + static_cast<std::size_t>(y) * stride_; }
    std::uint8_t* Data() { return data_.data(); }
    const std::uint8_t* Data() const { return data_.data(); }
    std::size_t ByteSize() const { return data_.size(); }

    // Pixel access; Get outside the picture gives 0, Set outside it does nothing.
    std::uint8_t Get(int x, int y) const;
    void Set(int x, int y, std::uint8_t v);
    // Resizes to the new size, every pixel (padding included) set to `value`.
    void Resize(int width, int height, std::uint8_t value = 0);
    void Fill(std::uint8_t v);
    void FillRect(const Rect& r, std::uint8_t v);
    // Copies src's `from` rectangle to (dx, dy) here, clipped to both pictures.
    void CopyFrom(const Gray8& src, const Rect& from, int dx, int dy);

    // The same picture in 24 bits: each grey byte repeated as blue, green and red.
    Bitmap24 ToBitmap24() const;

    friend bool operator==(const Gray8& a, const Gray8& b);
    friend bool operator!=(const Gray8& a, const Gray8& b) { return !(a == b); }

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace gfx
