/*
 * Tests the Gray8 one-byte-per-pixel picture. It covers rows padded to a four-byte stride, zero
 * reads and ignored writes outside the picture, and fills and copies clipped to both pictures. It
 * also covers equality that ignores padding bytes and conversion to a 24-bit bitmap through
 * ToBitmap24.
 */
#include <gtest/gtest.h>

#include "gfx/gray8.h"

using gfx::Gray8;
using gfx::Rect;

TEST(Gray8, RowsArePaddedToFourBytesAndMultiplesOfFourAreContiguous) {
    // Five one-byte pixels round up to an eight-byte stride, while eight need no padding, so an 8
    // x 3 picture is exactly 24 bytes.
    EXPECT_EQ(Gray8(5, 2).Stride(), 8);
    Gray8 m(8, 3, 255);
    EXPECT_EQ(m.Stride(), 8);
    EXPECT_EQ(m.ByteSize(), 24u);
    m.Set(2, 1, 7);
    EXPECT_EQ(m.Data()[8 + 2], 7);
    EXPECT_EQ(m.Get(-1, 0), 0);  // outside reads 0, writes are ignored
    m.Set(8, 0, 1);
    EXPECT_EQ(m.Get(7, 0), 255);
}

TEST(Gray8, FillCopyAndCompareStayInsideThePicture) {
    Gray8 src(6, 4, 10);
    // Clipped to the 6x4 picture, the rectangle {-3, 1, 3, 99} fills columns 0 to 2 of rows 1 to
    // 3, so (3, 3) keeps its 10.
    src.FillRect(Rect{-3, 1, 3, 99}, 20);
    EXPECT_EQ(src.Get(0, 0), 10);
    EXPECT_EQ(src.Get(2, 3), 20);
    EXPECT_EQ(src.Get(3, 3), 10);

    Gray8 dst(3, 3, 0);
    dst.CopyFrom(src, Rect{1, 0, 9, 9}, 1, -1);  // src (1,1) lands at (1,0)
    EXPECT_EQ(dst.Get(1, 0), 20);
    EXPECT_EQ(dst.Get(2, 0), 20);
    EXPECT_EQ(dst.Get(0, 0), 0);
    EXPECT_EQ(dst.Get(2, 2), 20);

    Gray8 a(5, 1, 3), b(5, 1, 3);
    a.Row(0)[5] = 99;  // padding does not count
    EXPECT_EQ(a, b);
    b.Set(4, 0, 4);
    EXPECT_NE(a, b);
}

TEST(Gray8, ToBitmap24RepeatsEachGreyByteAsBlueGreenRed) {
    Gray8 m(3, 2, 0);
    m.Set(0, 0, 0x12);
    m.Set(2, 1, 0xFE);
    const gfx::Bitmap24 b = m.ToBitmap24();
    ASSERT_EQ(b.Width(), 3);
    ASSERT_EQ(b.Height(), 2);
    EXPECT_EQ(b.GetPixel(0, 0), gfx::MakeColor(0x12, 0x12, 0x12));
    EXPECT_EQ(b.GetPixel(2, 1), gfx::MakeColor(0xFE, 0xFE, 0xFE));
    EXPECT_EQ(b.GetPixel(1, 0), 0u);
}
