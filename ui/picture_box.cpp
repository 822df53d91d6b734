/*
 * Shows a Bitmap24 inside a framed static. The outer static carries the edge, and an inner bitmap
 * static, sized to the picture, displays a DIB copy made by CreateDibFrom. The frame holds the
 * current bitmap handle, and SetPicture replaces it.
 */
#include "ui/picture_box.h"

#include <cstring>

namespace ui {

HBITMAP CreateDibFrom(const gfx::Bitmap24& picture) {
    if (picture.IsEmpty()) return nullptr;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = picture.Width();
    bi.bmiHeader.biHeight = -picture.Height();  // top-down, like Bitmap24
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The pixels are copied only when the section was created and its bits are available.
    if (bitmap && bits) std::memcpy(bits, picture.Data(), picture.ByteSize());
    return bitmap;
}

PictureBox::PictureBox(const CreateArgs& args) {
    CreateArgs frame = args;
    frame.exStyle |= WS_EX_STATICEDGE;
    // The edge lies outside the given client area.
    const int edge = GetSystemMetrics(SM_CXEDGE);
    frame.rect = {args.rect.left - edge, args.rect.top - edge, args.rect.right + edge, args.rect.bottom + edge};
    CreateControl("STATIC", frame, WS_CLIPCHILDREN);
    CreateArgs inner;
    inner.parent = hwnd_;
    // A placeholder size; SetPicture resizes it to the picture.
    inner.rect = {0, 0, 1, 1};
    inner.style = SS_BITMAP;
    image_ = std::make_unique<Label>(inner);
}

void PictureBox::SetPicture(const gfx::Bitmap24& picture) {
    BitmapHandle next(CreateDibFrom(picture));
    // An empty picture gives a null bitmap, which clears the image.
    SendMessageA(image_->Handle(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(next.Get()));
    bitmap_ = std::move(next);  // the old bitmap goes only once the control has let it go
    size_ = {picture.Width(), picture.Height()};
    SetWindowPos(image_->Handle(), nullptr, 0, 0, size_.cx, size_.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace ui
