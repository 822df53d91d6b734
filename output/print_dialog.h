#pragma once
// The print action: our print preview dialog (printer, orientation, placement, margins, a live
// page preview) and the GDI print job.
#include <windows.h>

#include "gfx/bitmap24.h"

// Shows the print preview dialog for a copy of `image` over `owner`; returns when the user
// has printed or cancelled. With no printer installed the dialog says so and offers only
// "Close". A job the printer refuses throws std::runtime_error with the reason.
void PrintImage(HWND owner, const gfx::Bitmap24& image);

// The class name of the dialog's window (for tests and automation).
inline constexpr char kPrintPreviewClass[] = "PixmoorPrintPreview";
