// Fixed region overlay: frame placement, panel, capture and the size dialog's presets.
#include <gtest/gtest.h>

#include "capture/core/region_model.h"

namespace {

gfx::Bitmap24 Pattern(int w, int h) {
    gfx::Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, gfx::MakeColor(x * 7, y * 5, (x + y) * 3));
    return b;
}

// Gives each test its own model over a copy of the screen at the given region size.
capture::RegionModel ModelOver(const gfx::Bitmap24& screen, capture::RegionSize size) {
    capture::RegionModel m;
    m.Screen() = screen;
    m.SetRegionSize(size);
    return m;
}

// The frame's left is x minus half the width rounded down, so the odd pixel lands right: 801 wide
// at 500 gives 100 to 901. The panel sits 144 left of the pointer and 20 below the frame's bottom,
// e.g. 700 + 20 = 720.
TEST(RegionModel, FrameIsCentredWithTheOddPixelRightAndBelowAndThePanelUnderIt) {
    struct Case {
        const char* name;
        capture::RegionSize size;
        int x, y;
        gfx::Rect frame;
        gfx::Point panel;
    } cases[] = {
        {"even size", {800, 600}, 500, 400, {100, 100, 900, 700}, {500 - 144, 720}},
        {"odd size", {801, 601}, 500, 400, {100, 100, 901, 701}, {500 - 144, 721}},
        {"past the top-left corner", {800, 600}, 10, 20, {-390, -280, 410, 320}, {10 - 144, 340}},
        {"one pixel", {1, 1}, 7, 9, {7, 9, 8, 10}, {7 - 144, 30}},
    };
    const gfx::Bitmap24 screen(1024, 768);
    for (const Case& c : cases) {
        capture::RegionModel m = ModelOver(screen, c.size);
        m.MouseMove(c.x, c.y);
        EXPECT_EQ(m.Frame(), c.frame) << c.name;
        EXPECT_EQ(m.PanelPos(), c.panel) << c.name;
    }
}

TEST(RegionModel, CaptureIsTheScreenBlockWithoutTheFrameAndBlackOutside) {
    const gfx::Bitmap24 screen = Pattern(120, 90);
    capture::RegionModel m = ModelOver(screen, {40, 30});
    m.MouseMove(60, 45);
    m.MouseMove(50, 40);  // the first frame must be gone too
    // While a frame is shown it is drawn into Screen itself, so Screen differs from the original.
    ASSERT_FALSE(m.Screen() == screen);
    const std::optional<gfx::Bitmap24> shot = m.Capture({0, 0});
    ASSERT_TRUE(shot.has_value());
    // The frame follows the last move, not the point passed to Capture: 40 by 30 at (50, 40) spans
    // 30 to 70 across and 25 to 55 down.
    EXPECT_EQ(*shot, screen.Crop(gfx::Rect{30, 25, 70, 55}));
    // Capturing takes the frame out of Screen and resets Frame to all -1.
    EXPECT_EQ(m.Screen(), screen);
    EXPECT_FALSE(m.HasFrame());
    EXPECT_EQ(m.Frame(), (gfx::Rect{-1, -1, -1, -1}));

    // Near the corner the frame runs off the screen: that part is black.
    capture::RegionModel edge = ModelOver(screen, {40, 30});
    // At (5, 3) the frame starts at (-15, -12), so capture pixel (15, 12) is screen (0, 0), (14,
    // 11) is off screen and black, and (39, 29) is screen (24, 17).
    edge.MouseMove(5, 3);
    const std::optional<gfx::Bitmap24> cut = edge.Capture({0, 0});
    ASSERT_TRUE(cut.has_value());
    ASSERT_EQ(cut->Width(), 40);
    ASSERT_EQ(cut->Height(), 30);
    EXPECT_EQ(cut->GetPixel(0, 0), 0u);
    EXPECT_EQ(cut->GetPixel(14, 11), 0u);
    EXPECT_EQ(cut->GetPixel(15, 12), screen.GetPixel(0, 0));
    EXPECT_EQ(cut->GetPixel(39, 29), screen.GetPixel(24, 17));
}

TEST(RegionModel, CaptureBeforeAnyMoveTakesTheFrameAroundThePointer) {
    const gfx::Bitmap24 screen = Pattern(120, 90);
    capture::RegionModel m = ModelOver(screen, {21, 11});
    // With no move the given point is used: 21 by 11 at (60, 40) gives 50 to 71 and 35 to 46, the
    // odd pixel again right and below.
    const std::optional<gfx::Bitmap24> shot = m.Capture({60, 40});
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(*shot, screen.Crop(gfx::Rect{50, 35, 71, 46}));
}

TEST(RegionModel, ZeroSidesCaptureNothingAndSizesAreClamped) {
    const gfx::Bitmap24 screen = Pattern(64, 48);
    for (capture::RegionSize size : {capture::RegionSize{0, 600}, capture::RegionSize{800, 0},
                                     capture::RegionSize{-5, 20}}) {
        capture::RegionModel m = ModelOver(screen, size);
        m.MouseMove(30, 20);
        EXPECT_FALSE(m.CanCapture());
        EXPECT_FALSE(m.Capture({30, 20}).has_value()) << size.width << " x " << size.height;
    }
    // Each side is clamped to 0 to 9999, so -1 becomes 0 and 123456 becomes 9999.
    capture::RegionModel m = ModelOver(screen, {-1, 123456});
    EXPECT_EQ(m.Size(), (capture::RegionSize{0, 9999}));
    EXPECT_EQ(m.LabelText(), "0 x 9999   Press \"Space\" to change Size");
}

TEST(RegionModel, EachMoveChangesOnlyTheEdgesOfTheOldAndNewFrame) {
    const gfx::Bitmap24 screen = Pattern(200, 150);
    capture::RegionModel m = ModelOver(screen, {50, 40});
    m.MouseMove(100, 75);
    const gfx::Bitmap24 before = m.Screen();
    const std::vector<gfx::Rect> changed = m.MouseMove(104, 77);
    int area = 0;
    for (const gfx::Rect& r : changed) area += r.Width() * r.Height();
    // 2 * 2 * (50 + 40) = 360 is two one-pixel perimeters of the frame, far below the 2000-pixel
    // area of one frame's box.
    EXPECT_LE(area, 2 * 2 * (50 + 40));  // thin strips, not the frames' boxes
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            // Every pixel that differs after the move must lie in one of the returned rectangles.
            if (before.GetPixel(x, y) == m.Screen().GetPixel(x, y)) continue;
            bool listed = false;
            for (const gfx::Rect& r : changed) listed = listed || r.Contains({x, y});
            ASSERT_TRUE(listed) << x << "," << y;
        }
}

TEST(RegionSize, PresetsParseAndOddTextIsRefused) {
    const std::vector<std::string>& presets = capture::RegionPresets();
    ASSERT_EQ(presets.size(), 14u);
    EXPECT_EQ(presets.front(), "");
    EXPECT_EQ(presets.back(), "1920 x 1200");
    // Index 0 is the empty preset and is skipped; every other preset must parse.
    for (std::size_t i = 1; i < presets.size(); ++i) EXPECT_TRUE(capture::ParsePreset(presets[i])) << presets[i];

    EXPECT_EQ(capture::ParsePreset("1366 x 768"), (capture::RegionSize{1366, 768}));
    EXPECT_EQ(capture::ParsePreset("320x240"), (capture::RegionSize{320, 240}));
    // Refused: missing numbers, letters, a five-digit side, a negative side and three parts;
    // "320x240" above shows the spaces are optional.
    for (const char* bad : {"", "x", "1366 x", "x 768", "13a6 x 768", "12345 x 1", "-3 x 4", "1 x 2 x 3"})
        EXPECT_FALSE(capture::ParsePreset(bad)) << '"' << bad << '"';
    EXPECT_EQ(capture::RegionLabelText({800, 600}), "800 x 600   Press \"Space\" to change Size");
}

}  // namespace
