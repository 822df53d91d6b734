#pragma once
// The preview window's actions on its picture: "Save as" and "Copy".
#include <windows.h>

#include <string>

#include "gfx/bitmap24.h"

// What the save dialog remembers between uses in one run.
struct SaveDialogMemory {
    std::string folder;
    std::string name;
    int filterIndex = 1;
};

// Asks for a file name (filters BMP, JPG, PNG, GIF) and writes a copy of `image` there in
// the format the chosen filter names, whose extension replaces the typed one. Returns false
// when the user cancels. Throws ui::FileCreateError when the file cannot be written.
bool SaveImageAs(HWND owner, const gfx::Bitmap24& image, SaveDialogMemory& memory);

// Puts a copy of `image` on the clipboard as a bitmap. Throws when the clipboard cannot be
// opened.
void CopyImageToClipboard(HWND owner, const gfx::Bitmap24& image);
