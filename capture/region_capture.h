#pragma once
// The two front-ends of this folder as the capture controller runs them.
#include <windows.h>

#include <functional>

#include "gfx/bitmap24.h"

// Fixed region capture: the delay, the overlay over a fresh copy of the screen with the
// configured size, shown modally and destroyed afterwards. A capture goes to `deliver`.
void RunRegionCapture(HWND owner, const std::function<void(gfx::Bitmap24&)>& deliver);

// Colour picker: the delay, the picker over a fresh copy of the screen, its colour dialog.
// The picker and the dialog live for the program's run.
void RunPickerCapture();
