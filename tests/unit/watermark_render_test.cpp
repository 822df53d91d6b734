/*
 * Tests for putting a watermark on a capture. MakeTextPart cuts rendered text down to its lit
 * pixels, and MakeWatermarkBlock joins text, picture and frame into one block. AnchorPosition and
 * TileStart place that block, and DrawWatermark either stamps it once or tiles it over the whole
 * capture. FakeTextDrawer draws fixed block letters instead of a font, so every expected size and
 * pixel can be worked out by hand from the cell sizes. The helpers build plain 24-bit captures,
 * opaque 32-bit pictures and text-only settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/core/watermark_render.h"

using gfx::Bitmap24;
using gfx::Bitmap32;
using gfx::MakeColor;
using gfx::Point;

namespace {

// Block letters: every character takes an 8 x 12 cell, a non-blank one fills 6 x 10 of it at
// (1, 1). Lines break at line breaks and, by whole cells, at the canvas width.
class FakeTextDrawer : public ITextDrawer {
public:
    // Counts RenderText calls, so a test can check that no text was drawn.
    int calls = 0;
    void RenderText(Bitmap24& canvas, const std::string& text, const TextFont&, gfx::Color color,
                    TextAlign align) override {
        ++calls;
        // Wraps at the canvas width, so a wider canvas fits more letters on each row.
        const std::vector<std::string> lines = Lines(text, canvas.Width());
        for (size_t row = 0; row < lines.size(); ++row) {
            const int width = static_cast<int>(lines[row].size()) * 8;
            // Each line is placed on its own. A centred line starts at half the spare width,
            // rounded toward zero, and a right-aligned line ends at the canvas edge. Any other
            // alignment starts at 0. Example: a two-letter line (16 wide) on a 100-wide canvas
            // starts at 42 when centred and at 84 when right-aligned.
            const int left = align == TextAlign::Center ? (canvas.Width() - width) / 2
                             : align == TextAlign::Right ? canvas.Width() - width
                                                         : 0;
            // Spaces leave their cell empty but still use its 8 pixels of width.
            for (size_t i = 0; i < lines[row].size(); ++i)
                if (lines[row][i] != ' ')
                    canvas.FillRect(gfx::Rect::FromSize(left + static_cast<int>(i) * 8 + 1, static_cast<int>(row) * 12 + 1, 6, 10),
                                    color);
        }
    }
    int TextHeight(const std::string& text, const TextFont&, int width) override {
        // Twelve pixels per line, and the last line counts even when it is empty, so empty text
        // still reports 12.
        return static_cast<int>(Lines(text, width).size()) * 12;
    }

private:
    static std::vector<std::string> Lines(const std::string& text, int width) {
        // At least one character per line, even when the width is under 8.
        const int perLine = std::max(1, width / 8);
        std::vector<std::string> lines;
        std::string line;
        for (char c : text) {
            // Carriage returns are dropped, so a CRLF break counts as one break.
            if (c == '\r') continue;
            // A full line is flushed before the next character is added, so a line never holds
            // more than perLine characters. The newline that breaks a line is not kept. Example:
            // width 16 with "abc" gives "ab" and then "c".
            if (c == '\n' || static_cast<int>(line.size()) == perLine) {
                lines.push_back(line);
                line.clear();
                if (c == '\n') continue;
            }
            line += c;
        }
        // The last line is always pushed, even when empty, so the result never has zero lines.
        lines.push_back(line);
        return lines;
    }
};

constexpr gfx::Color kRed = MakeColor(255, 0, 0);
constexpr gfx::Color kBlue = MakeColor(0, 0, 255);
constexpr gfx::Color kGrey = MakeColor(100, 100, 100);

Bitmap24 Plain(int w, int h, gfx::Color c = kGrey) {
    Bitmap24 b(w, h);
    b.Fill(c);
    return b;
}

// Every pixel is fully opaque (alpha 255).
Bitmap32 Solid(int w, int h, gfx::Color c) {
    Bitmap32 b(w, h);
    b.FillRect(b.Bounds(), c, 255);
    return b;
}

// ImageOpacity is set as well because tiled text takes its opacity from it (see the last test).
WatermarkSettings TextOnly(const std::string& text) {
    WatermarkSettings s;
    s.TextEnabled = true;
    s.Text = text;
    s.FontColor = kBlue;
    s.TextOpacity = 100;
    s.ImageOpacity = 100;
    return s;
}

}  // namespace

// With neither text nor picture enabled, the output is an exact copy of the source and the drawer
// is never called. This holds even with a frame, single placement and a negative step.
TEST(WatermarkRender, NeitherPartGivesACopyEvenWithTheFrameOn) {
    WatermarkSettings s;
    s.FrameEnabled = true;
    s.Single = true;
    s.StepX = -30;
    FakeTextDrawer drawer;
    const Bitmap24 source = Plain(40, 30);
    Bitmap24 out;
    DrawWatermark(s, Solid(10, 10, kRed), drawer, source, out);
    EXPECT_EQ(out, source);
    EXPECT_EQ(drawer.calls, 0);
}

TEST(WatermarkRender, TextIsCutToItsLitPixels) {
    FakeTextDrawer drawer;
    WatermarkSettings s = TextOnly("ab\r\nc");
    s.TextOpacity = 40;
    // The lines are "ab" and "c". Lit boxes lie at x 1..6 and 9..14 in rows 1..10, and at x 1..6
    // in rows 13..22, so the cut box starts at (1, 1). Opacity maps from percent to 0..255: 40 *
    // 255 / 100 = 102.
    const WatermarkPart part = MakeTextPart(s, drawer, 100, 80);
    EXPECT_EQ(part.Image.Width(), 14);   // two cells less the margins: 1..14
    EXPECT_EQ(part.Image.Height(), 22);  // two rows: 1..22
    EXPECT_EQ(part.Opacity, 102);
    EXPECT_EQ(part.Image.GetAlpha(0, 0), 255);
    EXPECT_EQ(part.Image.GetColor(0, 0), kBlue);
    EXPECT_EQ(part.Image.GetAlpha(6, 0), 0);  // the gap between the letters
    EXPECT_EQ(part.Image.GetAlpha(8, 12), 0);  // the second line has one letter

    // Right-aligned, the lines start at W-16 and W-8. The box stays 14 wide, but "c" now covers
    // cut x 8..13.
    s.Align = TextAlign::Right;  // the second line moves right: same box, other pixels
    const WatermarkPart right = MakeTextPart(s, drawer, 100, 80);
    EXPECT_EQ(right.Image.GetAlpha(8, 12), 255);
    EXPECT_EQ(right.Image.GetAlpha(0, 12), 0);
}

TEST(WatermarkRender, EmptyTextIsOneTransparentPixelPlusTheFrame) {
    FakeTextDrawer drawer;
    WatermarkSettings s = TextOnly("");
    // Empty text still gives one empty line, and the part comes out as a single transparent pixel
    // rather than an empty image.
    auto block = MakeWatermarkBlock(s, Bitmap32(), drawer, 50, 40);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Image.Width(), 1);
    EXPECT_EQ(block->Image.Height(), 1);
    EXPECT_EQ(block->Image.GetAlpha(0, 0), 0);

    s.FrameEnabled = true;
    s.BorderSize = 2;
    s.FrameOpacity = 100;
    block = MakeWatermarkBlock(s, Bitmap32(), drawer, 50, 40);
    ASSERT_TRUE(block);
    // The frame adds the border plus 5 pixels of padding on each side: 1 + 2*2 + 10 = 15.
    EXPECT_EQ(block->Image.Width(), 1 + 2 * 2 + 10);
    EXPECT_EQ(block->Image.Height(), 1 + 2 * 2 + 10);
}

TEST(WatermarkRender, PictureSitsOnTheChosenSideOfTheText) {
    // Text "A": a 6 x 10 lit box. Picture 40 x 20 red (ImageSize 100).
    struct Case {
        const char* name;
        TextSide side;
        Point picture;  // picture's top-left inside the block
        Point text;     // text's top-left inside the block
        int width, height;
    } cases[] = {
        {"text left of the picture", TextSide::Left, {6, 0}, {0, 5}, 46, 20},
        {"text above the picture", TextSide::Top, {0, 10}, {17, 0}, 40, 30},
        {"text right of the picture", TextSide::Right, {0, 0}, {40, 5}, 46, 20},
        {"text below the picture", TextSide::Bottom, {0, 0}, {17, 20}, 40, 30},
        {"no side: picture over the text", TextSide::None, {0, 0}, {0, 0}, 40, 20},
    };
    // Text and picture touch with no gap. Along the chosen side the block spans both; across it,
    // the block is as large as the larger one, with the smaller centred. Examples: Top puts the
    // text at x (40 - 6) / 2 = 17, and Left puts it at y (20 - 10) / 2 = 5. With None the block is
    // just the picture's size.
    for (const Case& c : cases) {
        FakeTextDrawer drawer;
        WatermarkSettings s = TextOnly("A");
        s.ImageEnabled = true;
        s.ImageSize = 100;
        s.Side = c.side;
        const auto block = MakeWatermarkBlock(s, Solid(40, 20, kRed), drawer, 200, 100);
        ASSERT_TRUE(block) << c.name;
        EXPECT_EQ(block->Image.Width(), c.width) << c.name;
        EXPECT_EQ(block->Image.Height(), c.height) << c.name;
        // Both opacities at 100 give a fully opaque block.
        EXPECT_EQ(block->Opacity, 255) << c.name;
        EXPECT_EQ(block->Image.GetColor(c.picture.x, c.picture.y), kRed) << c.name;
        EXPECT_EQ(block->Image.GetColor(c.picture.x + 39, c.picture.y + 19), kRed) << c.name;
        // With None the picture is drawn over the text, so the text pixels are not checked.
        if (c.side != TextSide::None) {
            EXPECT_EQ(block->Image.GetColor(c.text.x, c.text.y), kBlue) << c.name;
            EXPECT_EQ(block->Image.GetColor(c.text.x + 5, c.text.y + 9), kBlue) << c.name;
        }
    }
}

TEST(WatermarkRender, PictureScalesByImageSizeKeepingItsAspect) {
    FakeTextDrawer drawer;
    WatermarkSettings s;
    s.ImageEnabled = true;
    s.ImageSize = 50;
    s.ImageOpacity = 60;
    // 50 % of 330 x 50 is 165 x 25, because both sides scale by the same factor. ImageOpacity 60
    // maps to 60 * 255 / 100 = 153.
    const auto block = MakeWatermarkBlock(s, Solid(330, 50, kRed), drawer, 10, 10);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Image.Width(), 165);
    EXPECT_EQ(block->Image.Height(), 25);
    EXPECT_EQ(block->Opacity, 153);  // a single part keeps its own opacity
}

TEST(WatermarkRender, FrameWithBorderZeroHasAOnePixelOutline) {
    FakeTextDrawer drawer;
    WatermarkSettings s;
    s.ImageEnabled = true;
    s.ImageSize = 100;
    s.ImageOpacity = 100;
    s.FrameEnabled = true;
    s.FrameOpacity = 100;
    s.BorderSize = 0;
    s.BorderColor = kBlue;
    s.Background = MakeColor(0, 255, 0);
    // The size is the 20 x 10 picture plus 5 padding and BorderSize on each side, so 30 x 20 at
    // border 0. Even a zero border draws a 1-pixel outline, which lies inside the padding, so (1,
    // 1) already shows the background.
    const auto block = MakeWatermarkBlock(s, Solid(20, 10, kRed), drawer, 100, 100);
    ASSERT_TRUE(block);
    ASSERT_EQ(block->Image.Width(), 30);
    ASSERT_EQ(block->Image.Height(), 20);
    for (Point p : {Point{0, 0}, Point{29, 19}, Point{15, 0}, Point{0, 10}}) EXPECT_EQ(block->Image.GetColor(p.x, p.y), kBlue);
    EXPECT_EQ(block->Image.GetColor(1, 1), MakeColor(0, 255, 0));
    EXPECT_EQ(block->Image.GetColor(4, 4), MakeColor(0, 255, 0));
    EXPECT_EQ(block->Image.GetColor(5, 5), kRed);  // the picture starts 5 pixels inside
    EXPECT_EQ(block->Image.GetColor(24, 14), kRed);
    EXPECT_EQ(block->Image.GetColor(25, 15), MakeColor(0, 255, 0));

    // With border 3 the block is 20 + 2*3 + 10 = 36 wide. The outline covers 0..2 and the picture
    // starts at 3 + 5 = 8.
    s.BorderSize = 3;  // a wider pen, the picture moved in by as much
    const auto wide = MakeWatermarkBlock(s, Solid(20, 10, kRed), drawer, 100, 100);
    EXPECT_EQ(wide->Image.Width(), 36);
    EXPECT_EQ(wide->Image.GetColor(2, 2), kBlue);
    EXPECT_EQ(wide->Image.GetColor(3, 3), MakeColor(0, 255, 0));
    EXPECT_EQ(wide->Image.GetColor(8, 8), kRed);
}

TEST(WatermarkRender, AnchorsMoveInwardFromEdgesAndOnFromCentres) {
    struct Case {
        const char* name;
        int anchor, stepX, stepY;
        Point expected;
    } cases[] = {
        {"top-left", 0, 15, 15, {15, 15}},
        {"top-centre", 1, 15, 15, {125, 15}},
        {"top-right", 2, 15, 15, {205, 15}},
        {"middle-left", 3, 15, 15, {15, 110}},
        {"centre", 4, 15, 15, {125, 110}},
        {"middle-right", 5, 15, 15, {205, 110}},
        {"bottom-left", 6, 15, 15, {15, 175}},
        {"bottom-centre", 7, -5, 0, {105, 190}},
        {"bottom-right", 8, 0, 0, {220, 190}},
    };
    // Anchors are numbered 0..8 row by row: column 0/1/2 is left/centre/right and row 0/1/2 is
    // top/middle/bottom. At an edge the step moves inward, e.g. 320 - 100 - 15 = 205. At a centre
    // it is added, e.g. (320 - 100) / 2 + 15 = 125 and (240 - 50) / 2 + 15 = 110, so -5 moves
    // bottom-centre left to 105.
    for (const Case& c : cases)
        EXPECT_EQ(AnchorPosition(c.anchor, c.stepX, c.stepY, 320, 240, 100, 50), c.expected) << c.name;
}

TEST(WatermarkRender, SingleGrowsTheOutputWhenTheBlockReachesOutside) {
    FakeTextDrawer drawer;
    WatermarkSettings s;
    s.ImageEnabled = true;
    s.ImageSize = 100;
    s.ImageOpacity = 100;
    s.Single = true;
    s.Anchor = 0;
    s.StepX = -20;
    s.StepY = 5;
    const Bitmap24 source = Plain(60, 40);
    Bitmap24 out = source;
    // Anchor 0 with step (-20, 5) puts the 30 x 10 block at x -20..9, y 5..14. The output grows to
    // the union of block and capture, x -20..59, which makes it 80 wide and still 40 high, so
    // everything shifts right by 20. The same bitmap is passed as both source and output.
    DrawWatermark(s, Solid(30, 10, kRed), drawer, out, out);  // source and destination the same
    ASSERT_EQ(out.Width(), 80);
    ASSERT_EQ(out.Height(), 40);
    EXPECT_EQ(out.GetPixel(0, 5), kRed);        // the part of the block left of the capture
    EXPECT_EQ(out.GetPixel(29, 14), kRed);
    EXPECT_EQ(out.GetPixel(0, 0), MakeColor(255, 255, 255));  // outside both: white
    EXPECT_EQ(out.GetPixel(0, 15), MakeColor(255, 255, 255));
    EXPECT_EQ(out.GetPixel(20, 0), kGrey);      // the capture keeps its pixels, moved right
    EXPECT_EQ(out.GetPixel(79, 39), kGrey);

    // Anchor 8 with step (0, 5) puts the block at (30, 25), ending at row 34. That is fully
    // inside, so the size is kept.
    s.Anchor = 8;  // inside: the size stays
    s.StepX = 0;
    Bitmap24 inside;
    DrawWatermark(s, Solid(30, 10, kRed), drawer, source, inside);
    EXPECT_EQ(inside.Width(), 60);
    EXPECT_EQ(inside.Height(), 40);
    EXPECT_EQ(inside.GetPixel(59, 34), kRed);
    EXPECT_EQ(inside.GetPixel(59, 35), kGrey);  // StepY 5 up from the bottom
}

TEST(WatermarkRender, TileStartIsTheLastStepNotBelowMinusTheSize) {
    struct Case {
        int p, size, expected;
    } cases[] = {{15, 100, -85}, {15, 50, -35}, {0, 50, -50}, {-50, 50, -50}, {-51, 50, 0}, {260, 100, -40}};
    // Steps back from p by whole sizes to the last value not below -size. Examples: 15 goes to
    // -85, and 260 goes to -40 after three steps. With size 50, 0 steps once to -50 and -50 stays.
    // A start below -size, such as -51, gives 0.
    for (const Case& c : cases) EXPECT_EQ(TileStart(c.p, c.size), c.expected) << c.p << " / " << c.size;
}

TEST(WatermarkRender, TilesCoverTheCaptureWithoutGapsAndKeepItsSize) {
    FakeTextDrawer drawer;
    WatermarkSettings s;
    s.ImageEnabled = true;
    s.ImageSize = 100;
    s.ImageOpacity = 100;
    s.Anchor = 0;
    s.StepX = 15;
    s.StepY = 15;
    // A block whose every pixel differs: (i, j) has colour (i, j, 7).
    Bitmap32 block(100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) block.SetPixel(x, y, MakeColor(x, y, 7), 255);
    const Bitmap24 source = Plain(320, 240);
    Bitmap24 out;
    // The block origin lands at (15, 15), and TileStart puts the first tile at (-85, -35). Output
    // pixel (x, y) should therefore show block pixel ((x + 85) % 100, (y + 35) % 50); any gap or
    // overlap would show a wrong colour. Tiling keeps the capture size.
    DrawWatermark(s, block, drawer, source, out);
    ASSERT_EQ(out.Width(), 320);
    ASSERT_EQ(out.Height(), 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(out.GetPixel(x, y), MakeColor((x + 85) % 100, (y + 35) % 50, 7)) << x << "," << y;
}

TEST(WatermarkRender, TilesOfTextTakeThePictureOpacity) {
    FakeTextDrawer drawer;
    WatermarkSettings s = TextOnly("X");
    s.TextOpacity = 100;
    s.ImageOpacity = 0;
    const Bitmap24 source = Plain(64, 48);
    Bitmap24 out;
    // When tiled, the text part is drawn at ImageOpacity, here 0, so nothing changes even with
    // TextOpacity at 100.
    DrawWatermark(s, Bitmap32(), drawer, source, out);
    EXPECT_EQ(out, source);

    s.TextOpacity = 0;
    s.ImageOpacity = 100;
    // The "X" part is its 6 x 10 lit box. With anchor 0 and zero steps, tiles start at (0, 0) and
    // repeat every 6 x 10, so (63, 47) falls at (3, 7) inside a letter.
    DrawWatermark(s, Bitmap32(), drawer, source, out);
    EXPECT_EQ(out.GetPixel(0, 0), kBlue);  // tile origin (0, 0): the letter fills its tile
    EXPECT_EQ(out.GetPixel(6, 10), kBlue);  // and the next tiles go on without a gap
    EXPECT_EQ(out.GetPixel(63, 47), kBlue);

    // Single placement uses TextOpacity again, which is 0 here. The result equals the source, so
    // out is rewritten rather than drawn over the previous result.
    s.Single = true;  // placed once, the text's own opacity counts again
    DrawWatermark(s, Bitmap32(), drawer, source, out);
    EXPECT_EQ(out, source);
}
