#pragma once
// PNG encoding of a 24-bit picture, fast enough to sit between a key press and a stored file.
// Rows are filtered one by one (None, Sub, Up or Paeth, whichever leaves the smallest sum of
// magnitudes) and deflated in bands on several threads: each band is primed with the 32 KiB
// before it and ends on a byte boundary, so the bands join into one valid zlib stream.
#include <cstdint>
#include <vector>

#include "gfx/bitmap24.h"

namespace gfx {

struct PngOptions {
    int level = 3;     // zlib level 1-9: 3 compresses screen content about as well as 6, much faster
    int threads = 0;   // 0: one per processor; bands are never smaller than a few rows
};

// The whole PNG file (signature, IHDR, IDAT chunks, IEND), 8-bit RGB, not interlaced.
// Throws std::runtime_error when the picture is empty or the compressor fails.
std::vector<std::uint8_t> EncodePng(const Bitmap24& picture, const PngOptions& options = {});

}  // namespace gfx
