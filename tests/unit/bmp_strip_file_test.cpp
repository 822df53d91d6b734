/*
 * Tests the strip file that grows a picture band by band: WriteTopDownBmpFile starts a top-down
 * BMP, AppendBmpRows adds strips beneath the rows already there, and BmpFileRows reports how many
 * rows the file holds. The header fields are checked after every append, and refused appends,
 * uncreatable paths and cut-short files must leave the bytes exactly as they were.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/bmp_file.h"
#include "gfx/bmp_strip_file.h"
#include "tests/unit/temp_path.h"

using gfx::Bitmap24;

namespace {

std::string TempPath(const char* name) { return UnitTempPath(name); }

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
// Reads a little-endian signed 32-bit header field; the top byte is widened to unsigned first so
// shifting it by 24 cannot overflow an int.
std::int32_t Field(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                     (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

// Rows that tell where they came from: strip s, row y.
Bitmap24 Strip(int width, int height, int s) {
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.SetPixel(x, y, gfx::MakeColor(s * 17, y, x * 9));
    return b;
}

}  // namespace

TEST(BmpStripFile, FileGrownByManyStripsEqualsTheStripsJoinedWithConsistentHeaders) {
    const std::string path = TempPath("grown.bmp");
    const int width = 7;  // rows padded to 24 bytes
    // Heights of 1 and 0 cover a single-row strip and an empty strip.
    const std::vector<int> heights = {5, 1, 0, 13, 2, 40, 1, 8};
    // The expected result: every strip copied below the previous one.
    Bitmap24 joined(width, 0);
    int total = 0;
    for (int h : heights) total += h;
    joined.Resize(width, total);
    int y = 0;
    for (std::size_t s = 0; s < heights.size(); ++s) {
        const Bitmap24 strip = Strip(width, heights[s], static_cast<int>(s));
        // Only the first strip creates the file; every later one is appended.
        if (s == 0)
            gfx::WriteTopDownBmpFile(path, strip);
        else
            gfx::AppendBmpRows(path, strip);
        joined.CopyFrom(strip, strip.Bounds(), 0, y);
        y += heights[s];

        const std::vector<std::uint8_t> bytes = ReadAll(path);
        ASSERT_GE(bytes.size(), 54u);
        // Offset 2 is the file size; after the first two strips, 54 + 6 rows × 24 bytes = 198.
        EXPECT_EQ(Field(bytes, 2), static_cast<std::int32_t>(bytes.size())) << "file size after strip " << s;
        EXPECT_EQ(Field(bytes, 10), 54);
        EXPECT_EQ(Field(bytes, 22), -y) << "negative height: top row first";
        // Offset 34 is the image size: rows times the padded stride.
        EXPECT_EQ(Field(bytes, 34), y * Bitmap24::StrideFor(width)) << "image size";
        EXPECT_EQ(gfx::BmpFileRows(path), y);
    }
    EXPECT_EQ(gfx::ReadBmpFile(path), joined);
    std::remove(path.c_str());
}

TEST(BmpStripFile, RefusedAppendsLeaveTheFileAsItWas) {
    const std::string path = TempPath("refused.bmp");
    const std::string bottomUp = TempPath("bottom_up.bmp");
    gfx::WriteTopDownBmpFile(path, Strip(6, 4, 0));
    gfx::WriteBmpFile(bottomUp, Strip(6, 4, 0));
    const std::vector<std::uint8_t> before = ReadAll(path);

    // A 5-wide strip cannot join a 6-wide file.
    EXPECT_THROW(gfx::AppendBmpRows(path, Strip(5, 3, 1)), gfx::BmpError) << "another width";
    EXPECT_EQ(ReadAll(path), before);
    // A file written bottom-up by WriteBmpFile cannot be grown.
    EXPECT_THROW(gfx::AppendBmpRows(bottomUp, Strip(6, 3, 1)), gfx::BmpError) << "bottom-up file";
    EXPECT_THROW(gfx::AppendBmpRows(TempPath("missing.bmp"), Strip(6, 3, 1)), gfx::BmpError);
    std::remove(path.c_str());
    std::remove(bottomUp.c_str());
}

TEST(BmpStripFile, AFileThatCannotBeCreatedThrowsAndLeavesNothing) {
    // The folder does not exist, so the file cannot be created.
    const std::string path = TempPath("no_such_folder/scrolltmp.bmp");
    EXPECT_THROW(gfx::WriteTopDownBmpFile(path, Strip(4, 4, 0)), gfx::BmpError);
    // A missing file counts as holding 0 rows.
    EXPECT_EQ(gfx::BmpFileRows(path), 0);
}

TEST(BmpStripFile, WritingOverAFileReplacesItWholeAndLeavesNoPart) {
    const std::string path = TempPath("replaced.bmp");
    gfx::WriteBmpFile(path, Strip(9, 9, 1));
    gfx::WriteBmpFile(path, Strip(3, 2, 2));
    EXPECT_EQ(gfx::ReadBmpFile(path), Strip(3, 2, 2));
    // ReadAll gives an empty vector when nothing can be opened, so this passes only if no
    // non-empty .part file remains.
    EXPECT_TRUE(ReadAll(path + ".part").empty());
    std::remove(path.c_str());
}

TEST(BmpStripFile, AFileShorterThanItsHeaderClaimsRefusesTheAppend) {
    const std::string path = TempPath("cut_short.bmp");
    gfx::WriteTopDownBmpFile(path, Strip(6, 4, 0));
    std::vector<std::uint8_t> bytes = ReadAll(path);
    // A 6-wide row is 18 bytes; the header still claims 4 rows.
    bytes.resize(bytes.size() - 10);  // the last row cut
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_THROW(gfx::AppendBmpRows(path, Strip(6, 2, 1)), gfx::BmpError);
    // The refused append leaves the cut file byte for byte as it was.
    EXPECT_EQ(ReadAll(path), bytes);
    std::remove(path.c_str());
}
