// Zoomed drawing of the preview: exact copy at 100 %, filtered scaling otherwise.
#include <gtest/gtest.h>

#include "gfx/zoom_render.h"

namespace {

// Each pixel's colour comes from its coordinates, so a copied pixel shows where it was read from.
gfx::Bitmap24 Pattern(int w, int h) {
    gfx::Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, gfx::MakeColor(x * 5, y * 3, x ^ y));
    return b;
}

}  // namespace

TEST(ZoomRender, FullSizeAtWholePixelsIsAnExactCopyClippedToTheView) {
    const gfx::Bitmap24 src = Pattern(37, 23);
    gfx::Bitmap24 dst(30, 20);
    dst.Fill(gfx::MakeColor(1, 2, 3));
    // At zoom 1.0 the picture's top-left sits at (-5, 4) in the view. Rows 0..3 keep the fill,
    // view pixel (x, y) shows source (x + 5, y - 4), and anything past the view is clipped.
    gfx::DrawZoomed(dst, dst.Bounds(), gfx::ZoomSource(src), 1.0, -5, 4);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const gfx::Color expected = y < 4 ? gfx::MakeColor(1, 2, 3) : src.GetPixel(x + 5, y - 4);
            ASSERT_EQ(dst.GetPixel(x, y), expected) << x << "," << y;
        }
}

TEST(ZoomRender, HalvingAveragesBlocksAndRepeatsTheOddEdge) {
    gfx::Bitmap24 src(3, 1);
    src.SetPixel(0, 0, gfx::MakeColor(10, 0, 0));
    src.SetPixel(1, 0, gfx::MakeColor(20, 0, 0));
    src.SetPixel(2, 0, gfx::MakeColor(100, 0, 0));
    // Each output pixel averages a 2 x 2 block, and the odd last column is paired with itself. So
    // (10 + 20) / 2 = 15 and (100 + 100) / 2 = 100, and a 3-wide picture halves to 2.
    const gfx::Bitmap24 half = gfx::HalveBox(src);
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    EXPECT_EQ(gfx::RedOf(half.GetPixel(0, 0)), 15);
    EXPECT_EQ(gfx::RedOf(half.GetPixel(1, 0)), 100);
}

TEST(ZoomRender, ScaledPicturesAreFilteredNotSampled) {
    // A one-pixel checkerboard shrunk to a quarter is an even grey, not black or white.
    gfx::Bitmap24 checker(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checker.SetPixel(x, y, ((x + y) & 1) ? gfx::MakeColor(255, 255, 255) : 0);
    gfx::Bitmap24 small(16, 16);
    // Point sampling would give pure 0 or 255 here; averaging each 4 x 4 block gives about 128.
    gfx::DrawZoomed(small, small.Bounds(), gfx::ZoomSource(checker), 0.25, 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_NEAR(gfx::RedOf(small.GetPixel(x, y)), 128, 2) << x << "," << y;

    // Enlarged 4x, a step between two pixels becomes a ramp.
    gfx::Bitmap24 step(2, 1);
    step.SetPixel(1, 0, gfx::MakeColor(200, 200, 200));
    gfx::Bitmap24 big(8, 4);
    // Row 1 must rise steadily, never dropping back, from 0 at the left edge to 200 at the right,
    // with the middle pixels in between.
    gfx::DrawZoomed(big, big.Bounds(), gfx::ZoomSource(step), 4.0, 0, 0);
    int previous = -1;
    for (int x = 0; x < 8; ++x) {
        const int r = gfx::RedOf(big.GetPixel(x, 1));
        EXPECT_GE(r, previous);
        previous = r;
    }
    EXPECT_EQ(gfx::RedOf(big.GetPixel(0, 1)), 0);
    EXPECT_EQ(gfx::RedOf(big.GetPixel(7, 1)), 200);
    EXPECT_GT(gfx::RedOf(big.GetPixel(4, 1)), 50);
    EXPECT_LT(gfx::RedOf(big.GetPixel(3, 1)), 150);
}

TEST(ZoomRender, ChessboardAlternatesCells) {
    gfx::Bitmap24 b(20, 10);
    // Cells are 8 pixels. Cell (cx, cy) takes the first colour when cx + cy is even, so (7, 7) and
    // (8, 8) are white and (8, 7) is grey.
    gfx::FillChessboard(b, {0, 0, 20, 10}, 8, gfx::MakeColor(255, 255, 255), gfx::MakeColor(228, 228, 228));
    EXPECT_EQ(b.GetPixel(7, 7), gfx::MakeColor(255, 255, 255));
    EXPECT_EQ(b.GetPixel(8, 7), gfx::MakeColor(228, 228, 228));
    EXPECT_EQ(b.GetPixel(8, 8), gfx::MakeColor(255, 255, 255));
}

TEST(ZoomRender, TallPicturesSampleTheRightRowsFarPastThe16BitRange) {
    // Each row's colour names its row, so a sampled colour shows which row was read.
    const int height = 100000;
    gfx::Bitmap24 tall(3, height);
    // The row number is spread over red, green and blue, low byte first; 100000 rows fit in 24
    // bits.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3; ++x) tall.SetPixel(x, y, gfx::MakeColor(y & 255, (y >> 8) & 255, (y >> 16) & 255));
    const gfx::ZoomSource source(std::move(tall));
    auto rowOf = [](gfx::Color c) { return static_cast<int>(gfx::RedOf(c) | (gfx::GreenOf(c) << 8) | (gfx::BlueOf(c) << 16)); };
    struct Case { const char* name; double zoom; int viewRow; int expectedRow; };
    const Case cases[] = {
        {"1:1 near the end", 1.0, 0, 99990},
        {"enlarged, past 32767 rows", 4.0, 2, 70000},
        {"enlarged at the last row", 8.0, 7, 99999},
    };
    for (const Case& c : cases) {
        gfx::Bitmap24 view(3, 10);
        // Place the picture so the expected row's top lands on the view's first row.
        const double top = -c.expectedRow * c.zoom;
        gfx::DrawZoomed(view, view.Bounds(), source, c.zoom, 0.0, top);
        EXPECT_EQ(rowOf(view.GetPixel(1, c.viewRow)), c.expectedRow + (c.zoom == 1.0 ? c.viewRow : 0)) << c.name;
    }
}
