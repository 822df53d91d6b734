/*
 * Converts Bitmap24 pictures to and from BMP bytes. EncodeBmp writes the two headers and then the
 * rows, bottom row first. DecodeBmp and ReadBmpFile both go through ReadLayout, which checks the
 * headers against the byte count before any pixel is read; ConvertRow then copies B,G,R from each
 * row. WriteBmpFile writes to path + ".part" and renames that file over path.
 */
#include "gfx/bmp_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace gfx {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Little-endian: Put32(out, 2, 0x12345678) stores 78 56 34 12 at bytes 2..5. The vector must
// already hold those bytes.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}
std::uint32_t Get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at] | (in[at + 1] << 8));
}
std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return Get16(in, at) | (Get16(in, at + 2) << 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Bitmap24& bitmap) {
    // Bitmap24 rows are already padded to 4 bytes, as BMP rows must be, so each row is copied
    // whole, padding included.
    const std::size_t imageSize = static_cast<std::size_t>(bitmap.Stride()) * bitmap.Height();
    // Zero-filled, so the fields not set below, such as compression at 30, stay 0 (uncompressed).
    std::vector<std::uint8_t> out(kFileHeaderSize + kInfoHeaderSize + imageSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, kFileHeaderSize + kInfoHeaderSize);
    Put32(out, 14, kInfoHeaderSize);
    Put32(out, 18, static_cast<std::uint32_t>(bitmap.Width()));
    Put32(out, 22, static_cast<std::uint32_t>(bitmap.Height()));  // positive: bottom-up
    Put16(out, 26, 1);
    Put16(out, 28, 24);
    Put32(out, 34, static_cast<std::uint32_t>(imageSize));
    Put32(out, 38, 3780);  // 96 dpi
    Put32(out, 42, 3780);
    std::uint8_t* pixels = out.data() + kFileHeaderSize + kInfoHeaderSize;
    for (int y = 0; y < bitmap.Height(); ++y)
        std::memcpy(pixels + static_cast<std::size_t>(bitmap.Height() - 1 - y) * bitmap.Stride(),
                    bitmap.Row(y), static_cast<std::size_t>(bitmap.Stride()));
    return out;
}

namespace {

// Where and how a BMP file keeps its pixels, checked against the file's size.
struct Layout {
    std::uint32_t offset;
    std::int32_t width, height;
    bool topDown;
    std::size_t bytesPerPixel, srcStride;
};

Layout ReadLayout(const std::vector<std::uint8_t>& in, std::uint64_t fileSize) {
    if (in.size() < kFileHeaderSize + kInfoHeaderSize || in[0] != 'B' || in[1] != 'M')
        throw BmpError("not a BMP file");
    Layout l{};
    l.offset = Get32(in, 10);
    const std::uint32_t headerSize = Get32(in, 14);
    // Larger information headers are accepted; their extra fields are ignored and the pixels are
    // found through offset.
    if (headerSize < kInfoHeaderSize) throw BmpError("unsupported BMP header");
    l.width = static_cast<std::int32_t>(Get32(in, 18));
    const auto rawHeight = static_cast<std::int32_t>(Get32(in, 22));
    const std::uint32_t bits = Get16(in, 28);
    const std::uint32_t compression = Get32(in, 30);
    if (bits != 24 && bits != 32) throw BmpError("unsupported BMP depth");
    // BI_RGB, or BI_BITFIELDS with the standard 32-bit layout.
    if (compression != 0 && !(compression == 3 && bits == 32)) throw BmpError("compressed BMP");
    // INT32_MIN is refused because negating it two lines below would overflow.
    if (l.width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || l.width > 65535)
        throw BmpError("bad BMP size");
    l.topDown = rawHeight < 0;
    l.height = l.topDown ? -rawHeight : rawHeight;
    if (l.height > 65535) throw BmpError("bad BMP size");
    l.bytesPerPixel = bits / 8;
    l.srcStride = ((static_cast<std::size_t>(l.width) * l.bytesPerPixel) + 3) & ~std::size_t{3};
    // The check divides so that no product can overflow, and srcStride is never 0 because width is
    // at least 1. For example, width 3 at 24 bits has a stride of 12, so 24 bytes after offset
    // hold 2 rows and a height of 3 is refused.
    if (l.offset > fileSize || (fileSize - l.offset) / l.srcStride < static_cast<std::uint64_t>(l.height))
        throw BmpError("truncated BMP file");
    return l;
}

void ConvertRow(const Layout& l, const std::uint8_t* s, std::uint8_t* d) {
    // Only the first three bytes of each pixel are taken, so the fourth byte of a 32-bit pixel is
    // dropped.
    for (int x = 0; x < l.width; ++x, s += l.bytesPerPixel, d += 3) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
    }
}

}  // namespace

Bitmap24 DecodeBmp(const std::vector<std::uint8_t>& in) {
    // Here the whole buffer is the file, so ReadLayout's check keeps every row read below inside
    // in. Sizes up to 65535 can still exceed kMaxPictureBytes, so the Bitmap24 constructor may
    // throw PictureTooLarge.
    const Layout l = ReadLayout(in, in.size());
    Bitmap24 out(l.width, l.height);
    for (int y = 0; y < l.height; ++y) {
        const int srcRow = l.topDown ? y : l.height - 1 - y;
        ConvertRow(l, in.data() + l.offset + static_cast<std::size_t>(srcRow) * l.srcStride, out.Row(y));
    }
    return out;
}

void WriteBmpFile(const std::string& path, const Bitmap24& bitmap) {
    const std::vector<std::uint8_t> bytes = EncodeBmp(bitmap);
    const std::string temp = path + ".part";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) throw BmpError("Cannot create file " + path);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        f.flush();
        if (!f) {
            f.close();
            std::remove(temp.c_str());
            throw BmpError("Cannot create file " + path);
        }
    }
    // One step that replaces the old file: it is never gone before the new one is in place.
    std::error_code renamed;
    // The error_code form reports failure instead of throwing, so the temporary file can be
    // removed before BmpError is raised.
    std::filesystem::rename(temp, path, renamed);
    if (renamed) {
        std::remove(temp.c_str());
        throw BmpError("Cannot create file " + path);
    }
}

// Row by row, so a tall picture is in memory once, not also as the file's bytes.
Bitmap24 ReadBmpFile(const std::string& path) {
    // Opened at the end so that tellg gives the file's size, which ReadLayout needs to check the
    // header's claims.
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) throw BmpError("Cannot open file " + path);
    const auto fileSize = static_cast<std::uint64_t>(f.tellg());
    std::vector<std::uint8_t> head(kFileHeaderSize + kInfoHeaderSize);
    f.seekg(0);
    // Only the two fixed headers are read here; the pixels are reached by seeking to offset.
    if (!f.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
        throw BmpError("not a BMP file");
    const Layout l = ReadLayout(head, fileSize);
    Bitmap24 out(l.width, l.height);
    std::vector<std::uint8_t> row(l.srcStride);
    f.seekg(static_cast<std::streamoff>(l.offset));
    for (int y = 0; y < l.height; ++y) {
        if (!f.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size())))
            throw BmpError("truncated BMP file");
        ConvertRow(l, row.data(), out.Row(l.topDown ? y : l.height - 1 - y));
    }
    return out;
}

}  // namespace gfx
