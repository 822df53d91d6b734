#pragma once
// Image files through WIC: BMP (24-bit), JPEG (the encoder's default quality), PNG and GIF
// (reduced to an optimal 256-colour palette) written from a 24-bit picture; any file WIC
// reads decoded to a 24-bit picture, or with its alpha.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "gfx/bitmap24.h"
#include "gfx/bitmap32.h"
#include "gfx/image_format.h"

namespace ui {

// Thrown when a file cannot be written; the message is "Cannot create file <path>".
class FileCreateError : public std::runtime_error {
public:
    explicit FileCreateError(const std::string& path) : std::runtime_error("Cannot create file " + path) {}
};

// Writes `picture` to `path` in `format`. The file appears complete or not at all: it is
// written under a temporary name beside it and then renamed over `path` (replacing a file
// of that name). Throws FileCreateError when any step fails, leaving nothing behind.
void SaveImageFile(const gfx::Bitmap24& picture, const std::string& path, gfx::ImageFormat format);
// The same, choosing the format by the extension of `path` (BMP when it names none).
void SaveImageFile(const gfx::Bitmap24& picture, const std::string& path);

// Decodes the first frame of an image file; an empty picture when it cannot be read.
gfx::Bitmap24 LoadImageFile(const std::string& path);
// The same with its alpha (255 everywhere for a file without transparency).
gfx::Bitmap32 LoadImageFileWithAlpha(const std::string& path);
// An image file held in memory (a resource), decoded with its alpha; empty when unreadable.
gfx::Bitmap32 DecodeImageWithAlpha(const void* bytes, std::size_t size);

}  // namespace ui
