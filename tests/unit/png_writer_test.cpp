/*
 * Round-trips pictures through the PNG writer and decodes the result with a separate zlib-based
 * reader, so the bytes are checked against the format rather than against the writer's own code.
 * Noise builds reproducible pictures that mix smooth gradients with random patches. The tests vary
 * size and thread count, compare output size between one and four threads, and check that an empty
 * picture throws.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "gfx/bitmap24.h"
#include "gfx/png_writer.h"

using gfx::Bitmap24;

namespace {

// Reads a big-endian 32-bit value, the byte order PNG uses for chunk lengths, image sizes and
// CRCs.
std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// An independent reader for what the writer produces (8-bit RGB, any filter type), checking
// every chunk's CRC and the zlib stream's own checks on the way.
Bitmap24 DecodePng(const std::vector<std::uint8_t>& png) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(0, std::memcmp(png.data(), kSignature, 8));
    int width = 0, height = 0;
    std::vector<std::uint8_t> idat;
    bool ended = false;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so the smallest chunk
    // is 12 bytes. The loop stops at IEND or when no whole empty chunk fits in the remaining
    // bytes.
    for (std::size_t at = 8; at + 12 <= png.size() && !ended;) {
        const std::uint32_t size = Be32(&png[at]);
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const std::uint8_t* data = &png[at + 8];
        // The CRC covers the type and the data but not the length.
        EXPECT_EQ(Be32(data + size), crc32(0, &png[at + 4], size + 4)) << type;
        if (type == "IHDR") {
            width = static_cast<int>(Be32(data));
            height = static_cast<int>(Be32(data + 4));
            // Bit depth 8 and colour type 2 (RGB without alpha) are the only layout this reader
            // handles.
            EXPECT_EQ(data[8], 8);
            EXPECT_EQ(data[9], 2);
        } else if (type == "IDAT") {
            // Image data may be split over several IDAT chunks, which together form one zlib
            // stream.
            idat.insert(idat.end(), data, data + size);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + size;
    }
    EXPECT_TRUE(ended);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    // Each row is preceded by one filter-type byte, so a row takes rowBytes + 1 bytes.
    std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<std::size_t>(height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    EXPECT_EQ(Z_OK, uncompress(raw.data(), &rawSize, idat.data(), static_cast<uLong>(idat.size())));
    // The inflated size must match exactly, so extra or missing bytes fail the test.
    EXPECT_EQ(rawSize, raw.size());

    Bitmap24 out(width, height);
    // prev holds the previously decoded row and starts as zeros, because the filters treat the row
    // above the first as zeros.
    std::vector<std::uint8_t> prev(rowBytes, 0), cur(rowBytes);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &raw[(rowBytes + 1) * static_cast<std::size_t>(y)];
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // a is the same channel one pixel to the left, b the byte above and c the byte
            // above-left. Each is 0 outside the picture.
            const int a = i >= 3 ? cur[i - 3] : 0, b = prev[i], c = i >= 3 ? prev[i - 3] : 0;
            int predicted = 0;
            switch (row[0]) {
                case 0: break;
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) / 2; break;
                case 4: {
                    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    // Paeth picks the neighbour closest to a + b - c, preferring a and then b when
                    // distances tie.
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default: ADD_FAILURE() << "filter " << int{row[0]};
            }
            // The sum wraps modulo 256 through the cast, undoing the filter's byte-wise
            // subtraction.
            cur[i] = static_cast<std::uint8_t>(row[1 + i] + predicted);
        }
        for (int x = 0; x < width; ++x)
            out.SetPixel(x, y, gfx::MakeColor(cur[3 * x], cur[3 * x + 1], cur[3 * x + 2]));
        std::swap(prev, cur);
    }
    return out;
}

Bitmap24 Noise(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Mostly smooth with noisy patches, so every filter type wins somewhere.
            const bool noisy = ((x / 16) + (y / 8)) % 3 == 0;
            const unsigned r = noisy ? rng() : static_cast<unsigned>(x * 3 + y * 5);
            b.SetPixel(x, y, gfx::MakeColor(r & 255, (r >> 8) & 255, (x ^ y) & 255));
        }
    return b;
}

}  // namespace

TEST(PngWriter, RoundTripsExactlyAtOddSizesAndBandCounts) {
    struct Case { const char* name; int w, h, threads; };
    const Case cases[] = {
        {"single pixel", 1, 1, 0},
        {"small odd block", 3, 7, 0},
        {"one wide row", 1921, 1, 0},
        {"one tall column", 1, 1500, 4},
        {"tall enough for several bands", 700, 900, 3},
        {"more bands than cores", 257, 1029, 16},
    };
    for (const Case& c : cases) {
        // The seed is derived from the size, so each case is reproducible.
        const Bitmap24 picture = Noise(c.w, c.h, static_cast<unsigned>(c.w * 31 + c.h));
        const Bitmap24 back = DecodePng(gfx::EncodePng(picture, {.threads = c.threads}));
        EXPECT_TRUE(back == picture) << c.name;
    }
}

TEST(PngWriter, BandsCompressNearlyAsWellAsOneStream) {
    const Bitmap24 picture = Noise(800, 1200, 7);
    const std::size_t one = gfx::EncodePng(picture, {.threads = 1}).size();
    const std::size_t four = gfx::EncodePng(picture, {.threads = 4}).size();
    // Each band starts with the window before it, so splitting costs only block overhead.
    EXPECT_LT(static_cast<double>(four), static_cast<double>(one) * 1.01);
}

TEST(PngWriter, RefusesAnEmptyPicture) {
    EXPECT_THROW(gfx::EncodePng(Bitmap24()), std::runtime_error);
}
