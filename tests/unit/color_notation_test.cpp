// Colour notations of the picker and the hue/saturation/value conversions of its colour box.
#include <gtest/gtest.h>

#include "capture/core/color_notation.h"
#include "capture/core/hsv_box_model.h"

namespace {

struct NotationCase {
    const char* name;
    int r, g, b;
    const char* hex;
    const char* rgb;
    const char* dec;
};

TEST(ColorNotation, WritesHexRgbAndDec) {
    const NotationCase cases[] = {
        {"pure red", 255, 0, 0, "FF0000", "255, 0, 0", "255"},
        {"pure blue", 0, 0, 255, "0000FF", "0, 0, 255", "16711680"},
        {"orange", 255, 128, 0, "FF8000", "255, 128, 0", "33023"},
        {"small components keep two digits", 18, 52, 86, "123456", "18, 52, 86", "5649426"},
        {"black", 0, 0, 0, "000000", "0, 0, 0", "0"},
        {"white", 255, 255, 255, "FFFFFF", "255, 255, 255", "16777215"},
        {"lower-case digits never", 171, 205, 239, "ABCDEF", "171, 205, 239", "15715755"},
    };
    for (const NotationCase& c : cases) {
        const gfx::Color color = gfx::MakeColor(c.r, c.g, c.b);
        EXPECT_EQ(capture::HexText(color), c.hex) << c.name;
        EXPECT_EQ(capture::RgbText(color), c.rgb) << c.name;
        EXPECT_EQ(capture::DecText(color), c.dec) << c.name;
    }
}

TEST(ColorNotation, RgbToHsvAndBackIsExactOverADenseSample) {
    // Every colour whose components are multiples of 3, plus each channel's neighbours of the
    // extremes, where rounding is most likely to slip.
    std::vector<int> levels;
    for (int v = 0; v < 256; v += 3) levels.push_back(v);
    for (int v : {1, 2, 4, 127, 128, 253, 254}) levels.push_back(v);
    int mismatches = 0;
    for (int r : levels)
        for (int g : levels)
            for (int b : levels) {
                const gfx::Color c = gfx::MakeColor(r, g, b);
                if (capture::HsvToRgb(capture::RgbToHsv(c)) != c && ++mismatches < 5)
                    ADD_FAILURE() << r << ", " << g << ", " << b;
            }
    EXPECT_EQ(mismatches, 0);
}

TEST(ColorNotation, HsvOfKnownColoursAndOutOfRangeInput) {
    const capture::Hsv red = capture::RgbToHsv(gfx::MakeColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(red.h, 0);
    EXPECT_DOUBLE_EQ(red.s, 1);
    EXPECT_DOUBLE_EQ(red.v, 1);
    EXPECT_DOUBLE_EQ(capture::RgbToHsv(gfx::MakeColor(0, 0, 255)).h, 240);
    EXPECT_DOUBLE_EQ(capture::RgbToHsv(gfx::MakeColor(255, 0, 255)).h, 300);
    EXPECT_EQ(capture::HsvToRgb({360, 1, 1}), gfx::MakeColor(255, 0, 0));
    EXPECT_EQ(capture::HsvToRgb({-120, 2, 1}), gfx::MakeColor(0, 0, 255));
    EXPECT_EQ(capture::HsvToRgb({0, 0, -1}), gfx::MakeColor(0, 0, 0));
}

TEST(HsvBox, KeepsAnExactColourAndPicksFromFieldAndBar) {
    capture::HsvBoxModel box;
    box.SetColor(gfx::MakeColor(18, 52, 86));
    EXPECT_EQ(box.Color(), gfx::MakeColor(18, 52, 86));

    // Top-right of the field is the hue at full saturation and value; bottom is black.
    const gfx::Rect field = capture::HsvBoxModel::Field();
    ASSERT_TRUE(box.Press(field.right - 1, 0));
    EXPECT_EQ(box.Color(), gfx::MakeColor(0, 128, 255));
    ASSERT_TRUE(box.Drag(field.right + 50, 1000));  // held inside the field while dragging
    EXPECT_EQ(box.Color(), gfx::MakeColor(0, 0, 0));
    box.Release();
    EXPECT_FALSE(box.Drag(5, 5));

    // The bar's top is red; the gap between field and bar picks nothing.
    ASSERT_TRUE(box.Press(capture::HsvBoxModel::HueBar().left + 3, 0));
    box.Release();
    box.Press(field.right - 1, 0);
    EXPECT_EQ(box.Color(), gfx::MakeColor(255, 0, 0));
    EXPECT_FALSE(box.Press(field.right + 1, 10));

    // A grey keeps the hue shown, and the picture shows the colour under its marker's ring.
    box.SetColor(gfx::MakeColor(128, 128, 128));
    EXPECT_EQ(box.Color(), gfx::MakeColor(128, 128, 128));
    EXPECT_DOUBLE_EQ(box.Value().h, 0);
    const gfx::Bitmap24 picture = box.Render();
    EXPECT_EQ(picture.Width(), capture::HsvBoxModel::kWidth);
    EXPECT_EQ(picture.GetPixel(field.right - 1, 0), gfx::MakeColor(255, 0, 0));
    EXPECT_EQ(picture.GetPixel(0, capture::HsvBoxModel::kHeight - 1), 0u);
}

}  // namespace
