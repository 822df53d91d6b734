#pragma once
// PNG encoding of a 24-bit picture, fast enough to sit between a key press and a stored file.
// Rows are filtered one by one (None, Sub, Up, Average or Paeth, whichever leaves the smallest sum of
// magnitudes) and deflated in bands on several threads: each band is primed with the 32 KiB
// before it and ends on a byte boundary, so the bands join into one valid zlib stream.
#include <cstdint>
#include <vector>

#include "gfx/bitmap24.h"

namespace gfx {

struct PngOptions {
    // zlib level 1-9. Measured on a busy 1080p screen: 7 is within 0.2 % of the smallest file
    // at a third of level 9's time; 8 is 0.2 % smaller again for half as much time more.
    int level = 7;
    int threads = 0;   // 0: one per processor; bands are never smaller than a few rows
};

// The whole PNG file (signature, IHDR, IDAT chunks, IEND), 8-bit RGB, not interlaced.
// Throws std::runtime_error when the picture is empty or the compressor fails.
std::vector<std::uint8_t> EncodePng(const Bitmap24& picture, const PngOptions& options = {});

// The filtered rows the writer compresses (a filter byte, then the row as R,G,B), all bands
// filtered at once; for measuring compressors against the same data.
std::vector<std::uint8_t> FilterPngRows(const Bitmap24& picture);

}  // namespace gfx
