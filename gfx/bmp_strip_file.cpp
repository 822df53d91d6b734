/*
 * Builds a top-down 24-bit BMP on disk one strip at a time. WriteTopDownBmpFile writes the 54
 * header bytes and the first rows. Each AppendBmpRows call reads those headers back through
 * ReadLayout, writes the new rows after the ones the header claims, and only then rewrites the
 * three size fields through FillSizes. BmpFileRows reads the same headers to report the current
 * row count.
 */
#include "gfx/bmp_strip_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace gfx {
namespace {

constexpr long kPixelOffset = 54;  // 14-byte file header + 40-byte information header

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void Put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t Get32(const std::uint8_t* at) {
    // at[3] is widened before the shift so that its top bit does not land in a signed int.
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// What the append needs from the headers, checked.
struct Layout {
    // All 54 bytes are kept so that the header can be written back with only its size fields
    // changed.
    std::uint8_t headers[kPixelOffset];
    std::uint32_t offset;
    std::int32_t width;
    std::int32_t rows;  // positive
    std::size_t rowSize;
};

bool ReadLayout(std::FILE* f, Layout& l) {
    if (std::fread(l.headers, 1, sizeof l.headers, f) != sizeof l.headers) return false;
    if (l.headers[0] != 'B' || l.headers[1] != 'M') return false;
    l.offset = Get32(l.headers + 10);
    l.width = static_cast<std::int32_t>(Get32(l.headers + 18));
    const auto height = static_cast<std::int32_t>(Get32(l.headers + 22));
    // Reads planes (bytes 26-27) and bit count (28-29) as one value: one plane and 24 bits give 24
    // << 16 | 1.
    const std::uint32_t bitsAndPlanes = Get32(l.headers + 26);
    const std::uint32_t compression = Get32(l.headers + 30);
    if (Get32(l.headers + 14) < 40 || bitsAndPlanes != (24u << 16 | 1u) || compression != 0) return false;
    // Only negative heights, that is top-down files, pass; INT32_MIN is refused because -height
    // would overflow.
    if (l.width <= 0 || height >= 0 || height == INT32_MIN || l.offset < kPixelOffset) return false;
    l.rows = -height;
    l.rowSize = static_cast<std::size_t>(Bitmap24::StrideFor(l.width));
    return true;
}

void FillSizes(std::uint8_t* headers, std::uint32_t offset, std::int32_t rows, std::size_t rowSize) {
    // Width 3 (rowSize 12) with 5 rows gives an image size of 60, a file size of 54 + 60 = 114 and
    // a height field of -5.
    const auto imageSize = static_cast<std::uint32_t>(rowSize * static_cast<std::size_t>(rows));
    Put32(headers + 2, offset + imageSize);
    Put32(headers + 22, static_cast<std::uint32_t>(-rows));
    Put32(headers + 34, imageSize);
}

bool WriteRows(std::FILE* f, const Bitmap24& b) {
    for (int y = 0; y < b.Height(); ++y)
        if (std::fwrite(b.Row(y), 1, static_cast<std::size_t>(b.Stride()), f) != static_cast<std::size_t>(b.Stride()))
            return false;
    return true;
}

}  // namespace

void WriteTopDownBmpFile(const std::string& path, const Bitmap24& bitmap) {
    // An empty picture would give a width or height of 0, which ReadLayout refuses, so no rows
    // could ever be appended to the file.
    if (bitmap.IsEmpty()) throw BmpError("bad BMP size");
    std::uint8_t headers[kPixelOffset] = {'B', 'M'};
    Put32(headers + 10, kPixelOffset);
    Put32(headers + 14, 40);
    Put32(headers + 18, static_cast<std::uint32_t>(bitmap.Width()));
    Put32(headers + 26, 24u << 16 | 1u);  // one plane, 24 bits
    Put32(headers + 38, 3780);            // 96 dpi
    Put32(headers + 42, 3780);
    FillSizes(headers, kPixelOffset, bitmap.Height(), static_cast<std::size_t>(bitmap.Stride()));
    bool written = false;
    {
        File f(std::fopen(path.c_str(), "wb"));
        if (!f) throw BmpError("Cannot create file " + path);
        // && stops at the first failure, and the file is closed at the end of the block before it
        // is removed.
        written = std::fwrite(headers, 1, sizeof headers, f.get()) == sizeof headers && WriteRows(f.get(), bitmap) &&
                  std::fflush(f.get()) == 0;
    }
    if (!written) {
        std::remove(path.c_str());
        throw BmpError("Cannot create file " + path);
    }
}

void AppendBmpRows(const std::string& path, const Bitmap24& strip) {
    // Returns before opening, so an empty strip succeeds even when the file is missing.
    if (strip.Height() == 0) return;
    File f(std::fopen(path.c_str(), "r+b"));
    if (!f) throw BmpError("Cannot open file " + path);
    Layout l;
    if (!ReadLayout(f.get(), l)) throw BmpError("not a top-down 24-bit BMP file: " + path);
    if (strip.Width() != l.width) throw BmpError("strip width differs from the file's");
    // Keeps the new row count within INT32_MAX / 4, so the sum and its negation in FillSizes stay
    // inside int32.
    if (strip.Height() > INT32_MAX / 4 - l.rows) throw BmpError("bad BMP size");
    // The rows the header claims must be in the file: appending after a file cut short would
    // leave a gap of rows that were never written (and the header can claim any size).
    const std::uint64_t claimed = l.offset + static_cast<std::uint64_t>(l.rowSize) * static_cast<std::uint64_t>(l.rows);
    if (std::fseek(f.get(), 0, SEEK_END) != 0) throw BmpError("Cannot open file " + path);
    const long size = std::ftell(f.get());
    if (size < 0 || claimed > static_cast<std::uint64_t>(size)) throw BmpError("BMP file shorter than its header: " + path);
    // Rows are written at the claimed end, not at the file's end, so any bytes past the claimed
    // rows, such as rows whose header update failed, are overwritten.
    const long end = static_cast<long>(claimed);
    if (std::fseek(f.get(), end, SEEK_SET) != 0 || !WriteRows(f.get(), strip) || std::fflush(f.get()) != 0)
        throw BmpError("Cannot write file " + path);
    // Only now that the rows are there does the header claim them.
    FillSizes(l.headers, l.offset, l.rows + strip.Height(), l.rowSize);
    if (std::fseek(f.get(), 0, SEEK_SET) != 0 || std::fwrite(l.headers, 1, sizeof l.headers, f.get()) != sizeof l.headers ||
        std::fflush(f.get()) != 0)
        throw BmpError("Cannot write file " + path);
}

int BmpFileRows(const std::string& path) {
    File f(std::fopen(path.c_str(), "rb"));
    Layout l;
    // Returns the header's count without checking that the file actually holds those rows.
    return f && ReadLayout(f.get(), l) ? l.rows : 0;
}

}  // namespace gfx
