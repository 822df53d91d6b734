#pragma once
// A picture with alpha: top-down rows of B,G,R,A bytes (straight, not premultiplied alpha;
// 255 = opaque), no row padding. Also the alpha compositing that the watermark is built from.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/bitmap24.h"
#include "gfx/color.h"
#include "gfx/geometry.h"

namespace gfx {

class Bitmap32 {
public:
    Bitmap32() = default;
    // A fully transparent (all zero) picture; a negative size counts as 0. Throws
    // PictureTooLarge past kMaxPictureBytes.
    Bitmap32(int width, int height);
    // The colours of `color`, every pixel with the given alpha.
    static Bitmap32 FromBitmap24(const Bitmap24& color, int alpha = 255);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return width_ * 4; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    std::uint8_t* Row(int y) { return data_.data() + static_cast<std::size_t>(y) * Stride(); }
    const std::uint8_t* Row(int y) const { return data_.data() + static_cast<std::size_t>(y) * Stride(); }
    std::uint8_t* Data() { return data_.data(); }
    const std::uint8_t* Data() const { return data_.data(); }
    std::size_t ByteSize() const { return data_.size(); }

    // Outside the picture: GetColor/GetAlpha give 0, SetPixel does nothing.
    Color GetColor(int x, int y) const;
    int GetAlpha(int x, int y) const;
    void SetPixel(int x, int y, Color c, int alpha);
    void FillRect(const Rect& r, Color c, int alpha);
    // The colour channels without the alpha.
    Bitmap24 ToBitmap24() const;

    friend bool operator==(const Bitmap32& a, const Bitmap32& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.data_ == b.data_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> data_;
};

// Scales colour and alpha together to width x height with a bilinear filter at pixel centres
// (edges clamped). Colours are weighted by their alpha, so transparent pixels lend no colour.
// The same size gives an exact copy.
// An empty source or size gives an empty picture.
Bitmap32 ScaleBilinear(const Bitmap32& src, int width, int height);

// Alpha-over: `src` with its alpha times opacity/255 composited onto `dst` with its top-left
// corner at (x, y), clipped to `dst`. Onto a picture with alpha, the result's alpha grows as
// paint layers do (a + b - ab), so a transparent `dst` takes `src` as it is.
void AlphaOver(Bitmap32& dst, const Bitmap32& src, int x, int y, int opacity);
void AlphaOver(Bitmap24& dst, const Bitmap32& src, int x, int y, int opacity);

// Repeats `tile` over all of `dst` in one pass: destination pixel (x, y) gets tile pixel
// ((x - originX) mod w, (y - originY) mod h), composited with opacity/255.
void TileOver(Bitmap24& dst, const Bitmap32& tile, int originX, int originY, int opacity);

}  // namespace gfx
