/*
 * Maps a file extension to an ImageFormat after lowercasing it and dropping one leading dot, and
 * pulls the extension off the last component of a path.
 */
#include "gfx/image_format.h"

#include <cctype>

namespace gfx {

ImageFormat ImageFormatForExtension(const std::string& extension) {
    std::string e;
    for (char c : extension) e.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (!e.empty() && e.front() == '.') e.erase(0, 1);
    if (e == "jpg" || e == "jpeg" || e == "jpe") return ImageFormat::Jpeg;
    if (e == "png") return ImageFormat::Png;
    if (e == "gif") return ImageFormat::Gif;
    return ImageFormat::Bmp;
}

std::string ExtensionOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash or backslash belongs to a directory name, so "a.b/c" has no
    // extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return path.substr(dot);
}

}  // namespace gfx
