// Colour picker overlay: zoom, magnifier with its pixel marker, colour read-out, panel.
#include <gtest/gtest.h>

#include "capture/core/magnifier.h"
#include "capture/core/panel_dodge.h"
#include "capture/core/picker_model.h"

namespace {

using capture::PickerModel;

gfx::Bitmap24 Pattern(int w, int h) {
    gfx::Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, gfx::MakeColor(x * 7, y * 5, (x * y) & 0xFF));
    return b;
}

TEST(PickerModel, ZoomStartsAtEightStopsAtSixAndFourteenAndStaysForTheNextPick) {
    PickerModel m;
    m.Screen() = Pattern(400, 300);
    EXPECT_EQ(m.Zoom(), 8);
    for (int i = 0; i < 10; ++i) m.Wheel(120, 100, 100);
    EXPECT_EQ(m.Zoom(), 14);
    EXPECT_EQ(m.ZoomText(), "14 X");
    for (int i = 0; i < 10; ++i) m.Wheel(-120, 100, 100);
    EXPECT_EQ(m.Zoom(), 6);
    m.Wheel(0, 100, 100);  // a zero turn counts as towards the user
    EXPECT_EQ(m.Zoom(), 6);
    m.Wheel(120, 100, 100);
    m.Screen() = Pattern(400, 300);  // the next pick refills the screen; the zoom stays
    m.MouseMove(50, 50);
    EXPECT_EQ(m.Zoom(), 7);
}

TEST(PickerModel, MarkerBoxIsTheStretchedPointerPixel) {
    // Zoom -> block of the source's middle pixel in the 180 x 180 magnifier.
    const struct {
        int zoom;
        gfx::Rect box;
    } cases[] = {
        {6, {90, 90, 96, 96}},     // 30 source pixels, exactly 6 each
        {8, {90, 90, 99, 99}},     // 22 source pixels: blocks of 8 or 9
        {9, {90, 90, 99, 99}},     // 20 source pixels, exactly 9 each
        {14, {90, 90, 105, 105}},  // 12 source pixels, exactly 15 each
    };
    for (const auto& c : cases) EXPECT_EQ(PickerModel::MarkerBoxFor(c.zoom), c.box) << "zoom " << c.zoom;
}

TEST(PickerModel, MagnifierShowsTheStretchedScreenWithTheMarkerAndBlackOutside) {
    const gfx::Bitmap24 screen = Pattern(400, 300);
    PickerModel m;
    m.Screen() = screen;
    m.MouseMove(200, 150);
    EXPECT_EQ(m.Color(), screen.GetPixel(200, 150));
    EXPECT_EQ(m.Pointer(), (gfx::Point{200, 150}));
    const gfx::Rect box = m.MarkerBox();
    const gfx::Bitmap24& mag = m.Magnifier();
    // Inside the marker's frame: the pointer's own pixel. On the frame: inverted.
    EXPECT_EQ(mag.GetPixel(box.left + 2, box.top + 2), screen.GetPixel(200, 150));
    EXPECT_EQ(mag.GetPixel(box.left, box.top), screen.GetPixel(200, 150) ^ 0xFFFFFFu);
    // Cross-hair row at the box's middle, away from the box: inverted source pixels.
    const int midY = (box.top + box.bottom) / 2;
    EXPECT_EQ(mag.GetPixel(0, midY), screen.GetPixel(200 - 11, 150) ^ 0xFFFFFFu);
    // Elsewhere: the plain stretch (zoom 8: 22 source pixels over 180).
    EXPECT_EQ(mag.GetPixel(5, 5), screen.GetPixel(200 - 11, 150 - 11));
    EXPECT_EQ(mag.GetPixel(179, 5), screen.GetPixel(200 + 10, 150 - 11));

    // At the corner the magnifier samples past the screen: black.
    m.MouseMove(0, 0);
    EXPECT_EQ(m.Magnifier().GetPixel(5, 5), 0u);
    EXPECT_EQ(m.Magnifier().GetPixel(box.left + 2, box.top + 2), screen.GetPixel(0, 0));
}

TEST(PickerModel, PanelJumpsAwayFromThePointerAndBack) {
    PickerModel m;
    m.Screen() = gfx::Bitmap24(1920, 1080);
    EXPECT_EQ(m.Panel(), gfx::Rect::FromSize(24, 24, 201, 369));
    EXPECT_FALSE(m.MouseMove(300, 600));  // below the quarter line: stays
    EXPECT_TRUE(m.MouseMove(24 + 201 + 28, 100));
    EXPECT_EQ(m.Panel(), gfx::Rect::FromSize(1920 - 201 - 24, 1080 - 369 - 24, 201, 369));
    EXPECT_FALSE(m.MouseMove(1500, 300));  // upper half: the bottom-right panel stays
    EXPECT_TRUE(m.MouseMove(1920 - 201 - 24 - 28, 1080 - 369 - 24 - 28));
    EXPECT_EQ(m.Panel(), gfx::Rect::FromSize(24, 24, 201, 369));
}

TEST(Magnifier, APixelOutsideItsPictureHasNoBox) {
    EXPECT_TRUE(capture::StretchedPixelBox(3, 3, 5, 5, 9, 9).IsEmpty());
    EXPECT_EQ(capture::StretchedPixelBox(3, 3, 2, 0, 9, 9), (gfx::Rect{6, 0, 9, 3}));
}

}  // namespace
