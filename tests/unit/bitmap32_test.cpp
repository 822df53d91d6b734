/*
 * Tests the picture with an alpha channel: AlphaOver onto an opaque 24-bit target and onto a
 * transparent 32-bit one, bilinear scaling that weights colour by alpha, TileOver measured against
 * one AlphaOver per tile, and size refusal. Pattern and Gradient give every pixel a
 * position-dependent value, so any misplaced pixel breaks an equality.
 */
#include <gtest/gtest.h>

#include "gfx/bitmap32.h"

using gfx::Bitmap24;
using gfx::Bitmap32;
using gfx::MakeColor;

namespace {

// Each pixel's colour and alpha differ, so a misplaced pixel shows.
Bitmap32 Pattern(int w, int h) {
    Bitmap32 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, MakeColor(x * 40, y * 50, 200), (x * 37 + y * 91) % 256);
    return b;
}

Bitmap24 Gradient(int w, int h) {
    Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, MakeColor(x * 3, y * 5, 90));
    return b;
}

}  // namespace

TEST(Bitmap32, AlphaOverAnOpaquePictureBlendsByAlphaTimesOpacity) {
    Bitmap24 dst(3, 1);
    dst.Fill(MakeColor(0, 0, 0));
    Bitmap32 src(2, 1);
    src.SetPixel(0, 0, MakeColor(255, 255, 255), 255);
    src.SetPixel(1, 0, MakeColor(255, 255, 255), 128);
    // The source starts at x = 1, so destination column 0 is left alone.
    gfx::AlphaOver(dst, src, 1, 0, 255);
    EXPECT_EQ(dst.GetPixel(0, 0), MakeColor(0, 0, 0));  // outside the source
    EXPECT_EQ(dst.GetPixel(1, 0), MakeColor(255, 255, 255));
    // Alpha 128 of white over black at full opacity: 255 × 128 / 255 = 128 per channel.
    EXPECT_EQ(dst.GetPixel(2, 0), MakeColor(128, 128, 128));

    dst.Fill(MakeColor(0, 0, 0));
    gfx::AlphaOver(dst, src, 1, 0, 51);  // 20 % of opaque white: 51
    EXPECT_EQ(dst.GetPixel(1, 0), MakeColor(51, 51, 51));
    gfx::AlphaOver(dst, src, -1, 0, 0);  // nothing at opacity 0, and clipping on the left
    EXPECT_EQ(dst.GetPixel(0, 0), MakeColor(0, 0, 0));
}

TEST(Bitmap32, AlphaOverATransparentPictureTakesTheSourceAsItIs) {
    const Bitmap32 src = Pattern(5, 4);
    Bitmap32 dst(7, 6);
    // A new Bitmap32 is fully transparent (alpha 0, checked below), so the result takes the
    // source's alpha and colour.
    gfx::AlphaOver(dst, src, 1, 2, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            ASSERT_EQ(dst.GetAlpha(x + 1, y + 2), src.GetAlpha(x, y)) << x << "," << y;
            // Colour is compared only where the source alpha is non-zero; the colour of a fully
            // transparent result pixel is left open.
            if (src.GetAlpha(x, y) != 0) {
                ASSERT_EQ(dst.GetColor(x + 1, y + 2), src.GetColor(x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(dst.GetAlpha(0, 0), 0);
}

TEST(Bitmap32, AlphaOverAnOpaqueLayerStaysOpaque) {
    Bitmap32 dst(1, 1);
    dst.SetPixel(0, 0, MakeColor(0, 0, 255), 255);
    Bitmap32 src(1, 1);
    src.SetPixel(0, 0, MakeColor(255, 0, 0), 128);
    gfx::AlphaOver(dst, src, 0, 0, 255);
    EXPECT_EQ(dst.GetAlpha(0, 0), 255);
    // Red 128 over opaque blue: red 255 × 128 / 255 = 128, blue 255 × 127 / 255 = 127, and the
    // alpha stays 255.
    EXPECT_EQ(dst.GetColor(0, 0), MakeColor(128, 0, 127));
}

TEST(Bitmap32, ScalingLetsNoColourBleedFromTransparentPixels) {
    // Opaque red beside transparent green: the scaled edge is red with partial alpha.
    Bitmap32 src(2, 1);
    src.SetPixel(0, 0, MakeColor(255, 0, 0), 255);
    src.SetPixel(1, 0, MakeColor(0, 255, 0), 0);
    // Doubles both sides of a 2 × 1 picture.
    const Bitmap32 out = gfx::ScaleBilinear(src, 4, 2);
    ASSERT_EQ(out.Width(), 4);
    ASSERT_EQ(out.Height(), 2);
    EXPECT_EQ(out.GetAlpha(0, 0), 255);
    EXPECT_EQ(out.GetAlpha(3, 1), 0);
    EXPECT_GT(out.GetAlpha(1, 0), out.GetAlpha(2, 0));
    // Columns 0 to 2 stay pure red even where their alpha is partial, so the transparent green
    // adds no colour.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(out.GetColor(x, 1), MakeColor(255, 0, 0)) << x;

    const Bitmap32 same = Pattern(6, 5);
    // At the same size the scale returns the picture unchanged.
    EXPECT_EQ(gfx::ScaleBilinear(same, 6, 5), same);
    EXPECT_TRUE(gfx::ScaleBilinear(same, 0, 5).IsEmpty());
}

TEST(Bitmap32, TilingInOnePassMatchesEveryTileCompositedInTurn) {
    const Bitmap32 tile = Pattern(7, 5);
    struct Case {
        const char* name;
        int originX, originY;
    } cases[] = {{"origin inside", 3, 2}, {"origin left and above", -4, -3}, {"origin at a tile edge", -7, 0}};
    for (const Case& c : cases) {
        Bitmap24 fast = Gradient(23, 17);
        Bitmap24 slow = fast;
        gfx::TileOver(fast, tile, c.originX, c.originY, 200);
        // First tile corner at or left of 0 in step with the origin: origin -4 gives ((-4 % 7) +
        // 7) % 7 - 7 = -4, origin 3 gives 3 - 7 = -4, origin -7 gives -7.
        const int x0 = ((c.originX % 7) + 7) % 7 - 7, y0 = ((c.originY % 5) + 5) % 5 - 5;
        for (int y = y0; y < 17; y += 5)
            for (int x = x0; x < 23; x += 7) gfx::AlphaOver(slow, tile, x, y, 200);
        EXPECT_EQ(fast, slow) << c.name;
    }
}

TEST(Bitmap32, APictureTooLargeToHoldIsRefusedBeforeAllocating) {
    // 65536 × 16384 pixels × 4 bytes is 4 GiB.
    EXPECT_THROW(Bitmap32(1 << 16, 1 << 14), gfx::PictureTooLarge);  // 4 GiB
    EXPECT_THROW(Bitmap32(0x7FFFFFFF, 1), gfx::PictureTooLarge);
    // A negative width gives an empty picture rather than an exception.
    EXPECT_EQ(Bitmap32(-3, 5).Width(), 0);
}
