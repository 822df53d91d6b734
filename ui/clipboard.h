#pragma once
// The clipboard: pictures as bitmap objects (CF_BITMAP; the system offers CF_DIB too) and
// plain text (CF_TEXT).
#include <windows.h>

#include <string>

#include "gfx/bitmap24.h"

namespace ui {

// Replaces the clipboard's contents with a copy of `picture`; false when the clipboard
// could not be opened (another program holds it) or the bitmap could not be made.
bool CopyPictureToClipboard(const gfx::Bitmap24& picture, HWND owner);

// Replaces the clipboard's contents with `text`, exactly; false when it could not be opened.
bool CopyTextToClipboard(const std::string& text, HWND owner);

}  // namespace ui
