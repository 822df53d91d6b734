/*
 * Checks the arithmetic that places a screen picture on printer paper. ComputePrintLayout takes
 * the page geometry in printer pixels and a request: placement, scale percent, margin in
 * millimetres, picture size and screen dpi. It returns the margin box, the full image rectangle
 * and the part of it that is visible, or an error together with an empty image. The helpers for
 * the on-screen preview sheet and for reading whole numbers from edit boxes are tested alongside.
 * Rectangles are given as left, top, right, bottom.
 */
#include <gtest/gtest.h>

#include "output/core/print_layout.h"

namespace {

// A4 at 600 dpi with a 100-pixel unprintable edge.
PrintPage A4At600() { return {4960, 7016, 100, 100, 4760, 6816, 600, 600}; }

// 960 x 480 screen pixels: 10 x 5 inches, 6000 x 3000 printer pixels.
PrintRequest Wide(PrintPlacement placement, int percent = 100, int marginMm = 10) {
    return {placement, percent, marginMm, 960, 480, 96};
}

}  // namespace

TEST(PrintLayout, PlacementsInTheMarginBox) {
    // 10 mm at 600 dpi is 236 pixels: the box is 236..4724 x 236..6780 (4488 x 6544).
    struct Row { const char* name; PrintRequest request; gfx::Rect image; gfx::Rect visible; };
    // Fit gives the 2:1 picture the full box width of 4488 and a height of 2244, centred at 236 +
    // (6544 - 2244) / 2 = 2386. Centred keeps 6000 pixels, which overhang the 4488 box by 756 on
    // each side, so left is 236 - 756 = -520. Custom 50 % gives 3000 x 1500, so left is 236 +
    // (4488 - 3000) / 2 = 980.
    const Row rows[] = {
        {"fit shrinks to the box width and centres vertically", Wide(PrintPlacement::FitToPage),
         {236, 2386, 4724, 4630}, {236, 2386, 4724, 4630}},
        {"original size sits in the top-left corner and is cut at the margin",
         Wide(PrintPlacement::OriginalSize), {236, 236, 6236, 3236}, {236, 236, 4724, 3236}},
        {"centred keeps the physical size and overhangs both sides evenly", Wide(PrintPlacement::Centered),
         {-520, 2008, 5480, 5008}, {236, 2008, 4724, 5008}},
        {"custom 50 % is centred", Wide(PrintPlacement::CustomScale, 50), {980, 2758, 3980, 4258},
         {980, 2758, 3980, 4258}},
        {"scale is ignored unless custom", Wide(PrintPlacement::OriginalSize, 5), {236, 236, 6236, 3236},
         {236, 236, 4724, 3236}},
    };
    for (const Row& r : rows) {
        const PrintLayout layout = ComputePrintLayout(A4At600(), r.request);
        ASSERT_TRUE(layout.Ok()) << r.name << ": " << layout.error;
        // The margin box is the same for every placement because it depends only on the page and
        // the margin.
        EXPECT_EQ(layout.area, (gfx::Rect{236, 236, 4724, 6780})) << r.name;
        EXPECT_EQ(layout.image, r.image) << r.name;
        EXPECT_EQ(layout.visible, r.visible) << r.name;
    }
}

TEST(PrintLayout, FitEnlargesASmallPictureAndKeepsItsAspect) {
    PrintRequest r = Wide(PrintPlacement::FitToPage);
    r.imageWidth = 10;
    r.imageHeight = 20;
    // A 10 x 20 picture is narrower than the box's 4488:6544 shape, so its height fills 6544 and
    // its width follows at half that.
    const PrintLayout layout = ComputePrintLayout(A4At600(), r);
    ASSERT_TRUE(layout.Ok());
    EXPECT_EQ(layout.image.Width(), 3272);  // 6544 / 2
    EXPECT_EQ(layout.image.Height(), 6544);
    // Equal gaps on the left and right show that the narrowed picture is centred horizontally.
    EXPECT_EQ(layout.image.left - layout.area.left, layout.area.right - layout.image.right);
}

TEST(PrintLayout, ZeroMarginStillKeepsOutOfTheUnprintableEdge) {
    // With no margin the box is the printable area itself: offset 100 plus printable width 4760
    // gives right 4860, and 100 + 6816 gives bottom 6916.
    const PrintLayout layout = ComputePrintLayout(A4At600(), Wide(PrintPlacement::FitToPage, 100, 0));
    ASSERT_TRUE(layout.Ok());
    EXPECT_EQ(layout.area, (gfx::Rect{100, 100, 4860, 6916}));
}

TEST(PrintLayout, DifferentHorizontalAndVerticalResolution) {
    const PrintPage page{2480, 7016, 0, 0, 2480, 7016, 300, 600};  // A4 at 300 x 600 dpi
    // Each axis converts inches with its own dpi, so a 2:1 picture becomes a square in printer
    // pixels.
    const PrintLayout layout = ComputePrintLayout(page, Wide(PrintPlacement::OriginalSize, 100, 0));
    ASSERT_TRUE(layout.Ok());
    EXPECT_EQ(layout.image, (gfx::Rect{0, 0, 3000, 3000}));  // 10 in x 300, 5 in x 600
}

TEST(PrintLayout, WhatCannotBePrintedIsRefusedWithAReason) {
    const PrintPage small{1200, 1800, 0, 0, 1200, 1800, 300, 300};  // 4 x 6 inches
    struct Row { const char* name; PrintPage page; PrintRequest request; };
    PrintRequest empty = Wide(PrintPlacement::FitToPage);
    empty.imageWidth = 0;
    // At 300 dpi, 51 mm is about 602 pixels per side, more than half of 1200, so no width is left.
    // 50 mm is about 590 per side and still leaves a strip, as the first check after the loop
    // shows. Scales from 1 to 1000 percent are accepted.
    const Row rows[] = {
        {"margins wider than the paper", small, Wide(PrintPlacement::FitToPage, 100, 51)},
        {"negative margin", small, Wide(PrintPlacement::FitToPage, 100, -1)},
        {"scale 0", small, Wide(PrintPlacement::CustomScale, 0)},
        {"scale above the limit", small, Wide(PrintPlacement::CustomScale, 1001)},
        {"empty picture", small, empty},
        {"printer without a page", PrintPage{}, Wide(PrintPlacement::FitToPage)},
    };
    for (const Row& r : rows) {
        const PrintLayout layout = ComputePrintLayout(r.page, r.request);
        EXPECT_FALSE(layout.Ok()) << r.name;
        // A refused layout carries an empty image as well as its reason.
        EXPECT_TRUE(layout.image.IsEmpty()) << r.name;
    }
    EXPECT_TRUE(ComputePrintLayout(small, Wide(PrintPlacement::FitToPage, 100, 50)).Ok());
    EXPECT_TRUE(ComputePrintLayout(small, Wide(PrintPlacement::CustomScale, 1000)).Ok());
}

TEST(PrintLayout, PreviewSheetKeepsThePaperShape) {
    // Fitting the 4960 x 7016 paper into 200 x 200 gives a sheet 200 tall and 4960 * 200 / 7016 =
    // 141 wide, centred at (200 - 141) / 2 = 29.
    const gfx::Rect sheet = FitPaperInBox(4960, 7016, {0, 0, 200, 200});
    EXPECT_EQ(sheet, (gfx::Rect{29, 0, 170, 200}));
    EXPECT_EQ(PaperToSheet({0, 0, 4960, 7016}, 4960, 7016, sheet), sheet);
    // The lower-right quarter of the paper maps to the lower-right quarter of the sheet: half of
    // 141 added to 29 rounds to 100.
    EXPECT_EQ(PaperToSheet({2480, 3508, 4960, 7016}, 4960, 7016, sheet), (gfx::Rect{100, 100, 170, 200}));
    // A zero paper dimension gives an empty sheet.
    EXPECT_TRUE(FitPaperInBox(0, 100, {0, 0, 10, 10}).IsEmpty());
}

TEST(PrintLayout, WholeNumbersFromEditText) {
    struct Row { const char* text; std::optional<int> expected; };
    const Row rows[] = {
        {"100", 100}, {" 25 ", 25}, {"0", 0}, {"", std::nullopt}, {"  ", std::nullopt}, {"-5", std::nullopt},
        {"12a", std::nullopt}, {"1000", 1000}, {"1001", std::nullopt}, {"99999999999", std::nullopt},
    };
    // Spaces around the number are trimmed. A sign, trailing letters, blank text, a value outside
    // 0..1000, or one too large for an int all give no value.
    for (const Row& r : rows) EXPECT_EQ(ParseWholeNumber(r.text, 0, 1000), r.expected) << '"' << r.text << '"';
}
