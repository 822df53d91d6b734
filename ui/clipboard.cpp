/*
 * Puts a picture or text on the clipboard. Each function opens it with a few short retries,
 * empties it and hands its data over; the data passes to the clipboard only when SetClipboardData
 * succeeds, and is freed otherwise.
 */
#include "ui/clipboard.h"

#include <cstring>

#include "ui/dib.h"

namespace ui {

namespace {

// Another program may hold the clipboard for a moment.
bool OpenClipboardPatiently(HWND owner) {
    // At most 10 tries 20 ms apart, about 200 ms, before giving up.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(20);
    }
    return false;
}

}  // namespace

bool CopyPictureToClipboard(const gfx::Bitmap24& picture, HWND owner) {
    if (picture.IsEmpty()) return false;
    // A device-dependent copy: the clipboard takes ownership of the handle.
    BitmapHandle copy;
    {
        DibSection dib(picture);
        WindowDc screen(nullptr);
        copy.Reset(CreateCompatibleBitmap(screen.Get(), picture.Width(), picture.Height()));
        if (!copy) return false;
        MemoryDcHandle dc(CreateCompatibleDC(screen.Get()));
        SelectScope keep(dc.Get(), copy.Get());
        BitBlt(dc.Get(), 0, 0, picture.Width(), picture.Height(), dib.Dc(), 0, 0, SRCCOPY);
    }
    if (!OpenClipboardPatiently(owner)) return false;
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_BITMAP, copy.Get()) != nullptr;
    CloseClipboard();
    if (placed) copy.Release();  // the clipboard owns it now
    return placed;
}

bool CopyTextToClipboard(const std::string& text, HWND owner) {
    // One byte more for the terminating NUL, which the copy includes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory) return false;
    if (void* p = GlobalLock(memory)) {
        std::memcpy(p, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
    }
    if (!OpenClipboardPatiently(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    if (!placed) GlobalFree(memory);  // otherwise the clipboard owns it
    return placed;
}

}  // namespace ui
