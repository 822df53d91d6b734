#pragma once
// A 24-bit BMP file kept top row first (negative height) that grows downward in place: each
// strip of rows is written at the end and the header is brought up to date, so neither the
// file nor the picture so far is ever held in memory while it grows. Read it back with
// ReadBmpFile.
#include <string>

#include "gfx/bitmap24.h"
#include "gfx/bmp_file.h"

namespace gfx {

// Creates (or overwrites) the file with `bitmap` as its first rows. Throws BmpError ("Cannot
// create file ...") when the file cannot be written; a partly written file is removed.
void WriteTopDownBmpFile(const std::string& path, const Bitmap24& bitmap);

// Appends the strip's rows below the file's rows and updates the height, image size and file
// size fields. The strip must be as wide as the file; an empty strip changes nothing. The rows
// are written before the header, so a failure midway leaves the file as it was. Throws
// BmpError for a file that is missing, not a top-down 24-bit BMP, or of another width.
void AppendBmpRows(const std::string& path, const Bitmap24& strip);

// The number of rows a top-down file holds now (0 when it cannot be read).
int BmpFileRows(const std::string& path);

}  // namespace gfx
