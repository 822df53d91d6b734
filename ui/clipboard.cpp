#include "ui/clipboard.h"

#include "ui/dib.h"

namespace ui {

bool CopyPictureToClipboard(const gfx::Bitmap24& picture, HWND owner) {
    if (picture.IsEmpty()) return false;
    // A device-dependent copy: the clipboard takes ownership of the handle.
    HBITMAP copy = nullptr;
    {
        DibSection dib(picture);
        WindowDc screen(nullptr);
        copy = CreateCompatibleBitmap(screen.Get(), picture.Width(), picture.Height());
        if (!copy) return false;
        MemoryDcHandle dc(CreateCompatibleDC(screen.Get()));
        SelectScope keep(dc.Get(), copy);
        BitBlt(dc.Get(), 0, 0, picture.Width(), picture.Height(), dib.Dc(), 0, 0, SRCCOPY);
    }
    // Another program may hold the clipboard for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 10 && !opened; ++attempt) {
        opened = OpenClipboard(owner) != FALSE;
        if (!opened) Sleep(20);
    }
    if (!opened) {
        DeleteObject(copy);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_BITMAP, copy) != nullptr;
    CloseClipboard();
    if (!placed) DeleteObject(copy);
    return placed;
}

}  // namespace ui
