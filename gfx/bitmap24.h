#pragma once
// A 24-bit picture: top-down rows of B,G,R bytes, each row padded to a multiple of 4 bytes,
// so the same memory layout can back a top-down DIB section and be blitted without copying.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/color.h"
#include "gfx/geometry.h"

namespace gfx {

// Raised when a picture of the asked size cannot be held: larger than kMaxPictureBytes, or
// refused by the allocator. Its message is "The picture is too large (W x H)".
class PictureTooLarge : public std::runtime_error {
public:
    PictureTooLarge(long long width, long long height)
        : std::runtime_error("The picture is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")") {}
};

// The largest picture the program makes: 1 GiB of pixels, far beyond any screen or scroll
// capture, and small enough that every size computation fits comfortably in 64 bits.
constexpr long long kMaxPictureBytes = 1LL << 30;

// Bytes of a picture of the given size (rows padded to 4 bytes), computed in 64 bits; throws
// PictureTooLarge past kMaxPictureBytes. Every picture allocation goes through it.
std::size_t CheckedPictureBytes(long long width, long long height);

class Bitmap24 {
public:
    Bitmap24() = default;
    // A black picture of the given size; a negative size counts as 0. Throws PictureTooLarge.
    Bitmap24(int width, int height);

    // Row length in bytes; only meaningful for widths a picture can have (see Resize).
    static int StrideFor(int width) { return static_cast<int>(((static_cast<long long>(width) * 3) + 3) & ~3LL); }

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

    // Pixel access; GetPixel outside the picture gives 0, SetPixel outside it does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Resizes to the new size; the content becomes black. Throws PictureTooLarge (and then
    // keeps the old size and content).
    void Resize(int width, int height);
    void Fill(Color c);
    void FillRect(const Rect& r, Color c);
    // Copies src's `from` rectangle to (dx, dy) here, clipped to both pictures.
    void CopyFrom(const Bitmap24& src, const Rect& from, int dx, int dy);
    // The part of this picture inside r (clipped); empty when r misses it.
    Bitmap24 Crop(const Rect& r) const;

    friend bool operator==(const Bitmap24& a, const Bitmap24& b);

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace gfx
