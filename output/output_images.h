#pragma once
// The output images (see output/core/output_icons.h) as the windows use them.
#include <windows.h>
#include <commctrl.h>

#include "output/core/output_icons.h"

// Image `index` at 32 x 32, drawn once and kept for the run.
const IconPicture& OutputImage(int index);
// The same images as a 32-bit image list with alpha, created once and kept for the run
// (for tool bars and buttons that draw from an image list).
HIMAGELIST OutputImageList();
// A bitmap of image `index` at `size` pixels over a solid `background` (for BS_BITMAP
// buttons); the caller owns it.
HBITMAP OutputImageBitmap(int index, int size, COLORREF background);
