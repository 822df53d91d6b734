#pragma once
// DibSection: a top-down 24-bit DIB section selected into its own memory DC, laid out exactly
// like gfx::Bitmap24, so GDI can draw on a capture and pixels move with one memcpy.
#include <windows.h>

#include "gfx/bitmap24.h"
#include "ui/handles.h"

namespace ui {

class DibSection {
public:
    DibSection(int width, int height);
    explicit DibSection(const gfx::Bitmap24& from);
    ~DibSection();
    DibSection(const DibSection&) = delete;
    DibSection& operator=(const DibSection&) = delete;

    HDC Dc() const { return dc_.Get(); }
    HBITMAP Bitmap() const { return bitmap_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void CopyFrom(const gfx::Bitmap24& from);  // same size required; extra is clipped
    gfx::Bitmap24 ToBitmap() const;
    void CopyTo(gfx::Bitmap24& to) const;       // resizes `to` when needed

private:
    int width_;
    int height_;
    MemoryDcHandle dc_;
    BitmapHandle bitmap_;
    HGDIOBJ oldBitmap_ = nullptr;
    void* bits_ = nullptr;
};

// Draws the `area` of a picture (clipped to it) onto a DC with its top-left at the same
// coordinates, straight from the picture's memory: no DIB section, no copy.
void DrawBitmapArea(HDC dc, const gfx::Bitmap24& picture, const gfx::Rect& area);

// Copies a rectangle of a DC (the screen's, a window's) into a new 24-bit picture.
gfx::Bitmap24 CopyFromDc(HDC source, int x, int y, int width, int height);

}  // namespace ui
