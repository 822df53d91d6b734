/*
 * Renders the output images on demand and keeps them for the process. OutputImage draws each
 * 32-pixel image once into a static array. OutputImageList builds one image list from those cached
 * pictures. OutputImageBitmap composites an image over a solid colour into a bitmap the caller
 * owns.
 */
#include "output/output_images.h"

#include <array>
#include <optional>

#include "ui/dib.h"

const IconPicture& OutputImage(int index) {
    static std::array<std::optional<IconPicture>, kOutputImageCount> cache;
    // An out-of-range index falls back to kImageAsk, so the returned reference always points into
    // the cache.
    if (index < 0 || index >= kOutputImageCount) index = kImageAsk;
    if (!cache[static_cast<size_t>(index)]) cache[static_cast<size_t>(index)] = DrawOutputImage(index, 32);
    return *cache[static_cast<size_t>(index)];
}

HIMAGELIST OutputImageList() {
    static HIMAGELIST list = [] {
        HIMAGELIST l = ImageList_Create(32, 32, ILC_COLOR32, kOutputImageCount, 0);
        for (int i = 0; i < kOutputImageCount; ++i) {
            const IconPicture& icon = OutputImage(i);
            BITMAPINFO bi{};
            bi.bmiHeader.biSize = sizeof bi.bmiHeader;
            bi.bmiHeader.biWidth = icon.size;
            // A negative height makes the DIB top-down, matching the row order of icon.bgra.
            bi.bmiHeader.biHeight = -icon.size;
            bi.bmiHeader.biPlanes = 1;
            bi.bmiHeader.biBitCount = 32;
            void* bits = nullptr;
            ui::BitmapHandle bitmap(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
            if (!bitmap) continue;
            // Image lists take premultiplied alpha.
            auto* out = static_cast<BYTE*>(bits);
            for (size_t p = 0; p < icon.bgra.size(); p += 4) {
                const int a = icon.bgra[p + 3];
                // Each colour channel is scaled by alpha with rounding: a value of 200 at alpha
                // 128 becomes (200*128+127)/255 = 100.
                for (int c = 0; c < 3; ++c) out[p + c] = static_cast<BYTE>((icon.bgra[p + c] * a + 127) / 255);
                out[p + 3] = static_cast<BYTE>(a);
            }
            ImageList_Add(l, bitmap.Get(), nullptr);
        }
        return l;
    }();
    return list;
}

HBITMAP OutputImageBitmap(int index, int size, COLORREF background) {
    gfx::Bitmap24 picture(size, size);
    picture.Fill(gfx::MakeColor(GetRValue(background), GetGValue(background), GetBValue(background)));
    // At 32 pixels the cached picture is reused; any other size is drawn afresh on each call.
    BlendIcon(picture, size == 32 ? OutputImage(index) : DrawOutputImage(index, size), 0, 0);
    ui::DibSection dib(picture);
    ui::WindowDc screen(nullptr);
    HBITMAP out = CreateCompatibleBitmap(screen.Get(), size, size);
    ui::MemoryDcHandle dc(CreateCompatibleDC(screen.Get()));
    {
        ui::SelectScope keep(dc.Get(), out);
        BitBlt(dc.Get(), 0, 0, size, size, dib.Dc(), 0, 0, SRCCOPY);
    }
    return out;
}
