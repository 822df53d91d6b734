#pragma once
// The image file formats the program writes, and how a file name's extension names one.
#include <string>

namespace gfx {

enum class ImageFormat { Bmp = 0, Jpeg = 1, Png = 2, Gif = 3 };

// The format an extension names (".bmp", ".jpg"/".jpeg", ".png", ".gif", any case, with or
// without the dot); Bmp for anything else, as the stored-file writer defaults to BMP.
ImageFormat ImageFormatForExtension(const std::string& extension);
// The extension of the last path component including its dot ("" when it has none).
std::string ExtensionOf(const std::string& path);

}  // namespace gfx
