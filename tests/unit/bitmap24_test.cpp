/*
 * Tests the 24-bit picture and the BMP codec together: the pixel layout and row padding, clipped
 * copying and cropping, encode and decode round trips in memory and on disk, reading of top-down
 * and 32-bit files, rejection of malformed bytes with BmpError, and refusal of oversized resizes
 * with PictureTooLarge. Files go to paths from UnitTempPath and are removed before each test ends.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "gfx/bitmap24.h"
#include "gfx/bmp_file.h"
#include "tests/unit/temp_path.h"

using gfx::Bitmap24;
using gfx::MakeColor;
using gfx::Rect;

namespace {

// Every pixel's colour comes from its position, so a shifted, swapped or dropped pixel changes any
// comparison against it.
Bitmap24 Gradient(int w, int h) {
    Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, MakeColor(x * 7, y * 11, (x + y) * 3));
    return b;
}

}  // namespace

TEST(Bitmap24, RowsArePaddedToFourBytesAndPixelsAreBgr) {
    Bitmap24 b(5, 2);
    // Width 5 needs 5 × 3 = 15 bytes, rounded up to the next multiple of four: 16.
    EXPECT_EQ(b.Stride(), 16);
    b.SetPixel(1, 1, MakeColor(10, 20, 30));
    // Three bytes per pixel, so pixel x = 1 starts at byte 3 of its row.
    const std::uint8_t* p = b.Row(1) + 3;
    EXPECT_EQ(p[0], 30);  // blue first
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 10);
    EXPECT_EQ(b.GetPixel(1, 1), MakeColor(10, 20, 30));
    EXPECT_EQ(b.GetPixel(-1, 0), 0u);  // outside reads 0, writes are ignored
    // Column 5 is one past the last column of a width-5 picture; the test only requires the call
    // to return.
    b.SetPixel(5, 0, MakeColor(1, 1, 1));
}

TEST(Bitmap24, CopyFromClipsBothSides) {
    const Bitmap24 src = Gradient(10, 10);
    Bitmap24 dst(4, 4);
    // The rectangle reaches two pixels above and left of the source, and the target offset puts
    // part of it left of the destination; both sides are clipped.
    dst.CopyFrom(src, Rect{-2, -2, 3, 3}, -1, 0);
    // Source (0,0) lands at (-1+2, 0+2) = (1,2); destination pixels outside stay black.
    EXPECT_EQ(dst.GetPixel(1, 2), src.GetPixel(0, 0));
    // Destination (3,3) traces back to source (3 - 1, 3 - 2) = (2,1).
    EXPECT_EQ(dst.GetPixel(3, 3), src.GetPixel(2, 1));
    EXPECT_EQ(dst.GetPixel(0, 0), 0u);
    // Columns 8 to 20 clipped to a width of 10 leave 2.
    EXPECT_EQ(src.Crop(Rect{8, 8, 20, 20}).Width(), 2);
    EXPECT_TRUE(src.Crop(Rect{20, 20, 30, 30}).IsEmpty());
}

TEST(BmpFile, RoundTripKeepsEveryPixel) {
    // 3 × w mod 4 is 3, 2, 1, 0, 3 for widths 1 to 5, so every padding amount is covered; width 33
    // needs 99 bytes padded to 100.
    for (int w : {1, 2, 3, 4, 5, 33}) {
        const Bitmap24 b = Gradient(w, 7);
        EXPECT_EQ(gfx::DecodeBmp(gfx::EncodeBmp(b)), b) << "width " << w;
        const std::string path = UnitTempPath("round_trip.bmp");
        gfx::WriteBmpFile(path, b);
        EXPECT_EQ(gfx::ReadBmpFile(path), b) << "file, width " << w;
        std::remove(path.c_str());
    }
}

TEST(BmpFile, ReadsTopDownAndThirtyTwoBitFiles) {
    const Bitmap24 b = Gradient(3, 2);
    std::vector<std::uint8_t> bytes = gfx::EncodeBmp(b);
    // Turn the file into a top-down one: negate the height and flip the rows.
    const int stride = Bitmap24::StrideFor(3);
    std::vector<std::uint8_t> topDown = bytes;
    const std::int32_t negative = -2;
    // Offset 22 holds the signed 32-bit height of the 40-byte info header that follows the 14-byte
    // file header.
    std::memcpy(&topDown[22], &negative, 4);
    // Pixel data starts at byte 54; the bottom-up file stores picture row 1 first, so swapping the
    // two rows gives top-to-bottom order.
    std::memcpy(&topDown[54], &bytes[54 + stride], stride);
    std::memcpy(&topDown[54 + stride], &bytes[54], stride);
    EXPECT_EQ(gfx::DecodeBmp(topDown), b);

    // Four bytes per pixel keep every row aligned, so 3 pixels × 4 bytes × 2 rows need no padding.
    std::vector<std::uint8_t> b32(54 + 3 * 4 * 2, 0);
    std::memcpy(b32.data(), bytes.data(), 54);
    // Offset 28 is the bits-per-pixel field; the other header fields are copied from the 24-bit
    // file.
    b32[28] = 32;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // File row y holds picture row 1 - y, since the height stays positive (bottom-up).
            const gfx::Color c = b.GetPixel(x, 1 - y);
            std::uint8_t* p = &b32[54 + (y * 3 + x) * 4];
            p[0] = gfx::BlueOf(c), p[1] = gfx::GreenOf(c), p[2] = gfx::RedOf(c), p[3] = 255;
        }
    EXPECT_EQ(gfx::DecodeBmp(b32), b);
}

TEST(BmpFile, MalformedInputIsRejected) {
    const std::vector<std::uint8_t> good = gfx::EncodeBmp(Gradient(4, 4));
    struct Case { const char* what; std::vector<std::uint8_t> bytes; };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // One byte short of the last row.
    cases.push_back({"truncated pixels", std::vector<std::uint8_t>(good.begin(), good.end() - 1)});
    auto badDepth = good; badDepth[28] = 8; cases.push_back({"8-bit", badDepth});
    // Offset 30 is the compression field; any non-zero value here is refused.
    auto rle = good; rle[30] = 1; cases.push_back({"compressed", rle});
    // Offset 10 is the pixel-data offset; 0xFFFFFF is 16777215 bytes, far past the end of the
    // file.
    auto hugeOffset = good; hugeOffset[10] = 0xFF; hugeOffset[11] = 0xFF; hugeOffset[12] = 0xFF;
    cases.push_back({"offset past the end", hugeOffset});
    // Offset 18 is the width field.
    auto zeroWidth = good; std::memset(&zeroWidth[18], 0, 4); cases.push_back({"zero width", zeroWidth});
    const std::string path = UnitTempPath("malformed.bmp");
    for (const Case& c : cases) {
        EXPECT_THROW(gfx::DecodeBmp(c.bytes), gfx::BmpError) << c.what;
        // The same bytes go to disk, so ReadBmpFile is held to the same rejections as DecodeBmp.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                    static_cast<std::streamsize>(c.bytes.size()));
        EXPECT_THROW(gfx::ReadBmpFile(path), gfx::BmpError) << "file: " << c.what;
    }
    std::remove(path.c_str());
}

TEST(Bitmap24, SizesPastTheLimitAreRefusedBeforeAnythingIsAllocated) {
    struct Case { const char* name; int w, h; };
    // 65536 × 3 = 196608 bytes per row, times 65536 rows, is exactly 3 × 2^32, which wraps to 0 in
    // 32 bits.
    const Case cases[] = {
        {"stride times height wraps in 32 bits", 65536, 65536},
        {"width times three overflows int", 0x7FFFFFFF, 1},
        {"just over one GiB", 1 << 15, 1 << 14},
    };
    for (const Case& c : cases) {
        // A fresh 2 × 2 picture for each case, so a refused resize is checked against a known
        // size.
        Bitmap24 b(2, 2);
        try {
            b.Resize(c.w, c.h);
            ADD_FAILURE() << c.name;
        } catch (const gfx::PictureTooLarge& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The picture is too large (" + std::to_string(c.w) + " x " + std::to_string(c.h) + ")")
                << c.name;
        }
        EXPECT_EQ(b.Width(), 2) << c.name << ": a refused resize keeps the picture";
    }
    // 5760 bytes per row × 20000 rows = 115200000 bytes, which must still be accepted.
    EXPECT_NO_THROW(Bitmap24(1920, 20000));
}
