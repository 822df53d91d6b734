/*
 * Bridges Bitmap24 pictures and GDI. DibSection owns a 24-bit top-down DIB section selected into a
 * memory DC, so GDI can draw into it or copy from it while its bits are copied directly.
 * DrawBitmapArea paints part of a picture straight to a DC, and CopyFromDc reads an area of a DC
 * into a new picture.
 */
#include "ui/dib.h"

#include <cstring>

namespace ui {

// Negative sizes become 0, yet a 1 by 1 DIB is still made so the DC and bitmap exist; CopyFrom
// treats a zero size as empty.
DibSection::DibSection(int width, int height) : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width_ > 0 ? width_ : 1;
    bi.bmiHeader.biHeight = -(height_ > 0 ? height_ : 1);  // top-down, like Bitmap24
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    WindowDc screen(nullptr);
    dc_.Reset(CreateCompatibleDC(screen.Get()));
    bitmap_.Reset(CreateDIBSection(screen.Get(), &bi, DIB_RGB_COLORS, &bits_, nullptr, 0));
    // The DC's first bitmap is kept so the destructor can select it back before the handles are
    // freed.
    if (dc_ && bitmap_) oldBitmap_ = SelectObject(dc_.Get(), bitmap_.Get());
}

DibSection::DibSection(const gfx::Bitmap24& from) : DibSection(from.Width(), from.Height()) { CopyFrom(from); }

DibSection::~DibSection() {
    if (oldBitmap_) SelectObject(dc_.Get(), oldBitmap_);
}

void DibSection::CopyFrom(const gfx::Bitmap24& from) {
    if (!bits_ || width_ == 0 || height_ == 0) return;
    // Finishes pending GDI drawing before the bits are touched directly.
    GdiFlush();
    const int stride = gfx::Bitmap24::StrideFor(width_);
    // Copies only the overlap: a 100 by 50 source into an 80 by 60 DIB copies 50 rows of 240
    // bytes.
    const int rows = from.Height() < height_ ? from.Height() : height_;
    const int bytes = (from.Width() < width_ ? from.Width() : width_) * 3;
    for (int y = 0; y < rows; ++y)
        std::memcpy(static_cast<BYTE*>(bits_) + static_cast<size_t>(y) * stride, from.Row(y), static_cast<size_t>(bytes));
}

void DibSection::CopyTo(gfx::Bitmap24& to) const {
    // The target takes the DIB's size first; the single block copy then relies on its rows
    // matching the DIB's layout.
    if (to.Width() != width_ || to.Height() != height_) to.Resize(width_, height_);
    if (!bits_ || to.IsEmpty()) return;
    GdiFlush();
    std::memcpy(to.Data(), bits_, to.ByteSize());
}

gfx::Bitmap24 DibSection::ToBitmap() const {
    gfx::Bitmap24 out(width_, height_);
    CopyTo(out);
    return out;
}

void DrawBitmapArea(HDC dc, const gfx::Bitmap24& picture, const gfx::Rect& area) {
    const gfx::Rect r = area.Intersect(picture.Bounds());
    if (r.IsEmpty()) return;
    // The rows of `r` alone, as a top-down picture of full row width: no source-row arithmetic
    // that differs between top-down and bottom-up pictures.
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = picture.Width();
    bi.bmiHeader.biHeight = -r.Height();
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, r.left, r.top, static_cast<DWORD>(r.Width()), static_cast<DWORD>(r.Height()), r.left, 0, 0,
                      static_cast<UINT>(r.Height()), picture.Row(r.top), &bi, DIB_RGB_COLORS);
}

gfx::Bitmap24 CopyFromDc(HDC source, int x, int y, int width, int height) {
    DibSection dib(width, height);
    // A zero or negative size skips the copy and gives an empty picture.
    if (width > 0 && height > 0) BitBlt(dib.Dc(), 0, 0, width, height, source, x, y, SRCCOPY);
    return dib.ToBitmap();
}

}  // namespace ui
