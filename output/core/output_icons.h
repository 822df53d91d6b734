#pragma once
// The output images, drawn in code: the pictures of the output actions, "Delete", and the
// folder of "Open"/show-in-folder. Shared by the preview window's tool bar and the options
// dialog's output buttons; the numbering is the image list's.
#include <cstdint>
#include <vector>

#include "gfx/bitmap24.h"

enum OutputImage {
    kImageAsk = 0,
    kImageSaveAs = 1,
    kImageSave = 2,
    kImageCopy = 3,
    kImagePaint = 4,
    kImageMail = 5,
    kImagePrint = 6,
    kImageWord = 7,
    kImagePowerPoint = 8,
    kImageDelete = 9,
    kImageFolder = 10,
    kOutputImageCount = 11,
};

// A square picture with straight (not premultiplied) alpha: rows of B,G,R,A, no padding.
struct IconPicture {
    int size = 0;
    std::vector<std::uint8_t> bgra;
};

// Draws output image `index` at `size` x `size` pixels (anti-aliased).
IconPicture DrawOutputImage(int index, int size = 32);

// Blends an icon over a background picture with its top-left corner at (x, y), clipped.
void BlendIcon(gfx::Bitmap24& dst, const IconPicture& icon, int x, int y);
