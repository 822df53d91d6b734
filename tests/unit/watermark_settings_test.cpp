/*
 * Tests for reading and writing watermark settings through an in-memory INI store. They cover the
 * defaults on an empty store, the exact order and form of saved keys, clamping of out-of-range
 * values, the error on a malformed number, and font faces stored as indexes into a face list. The
 * Load helper gives LoadWatermarkSettings a fixed list of three faces and an existence check that
 * accepts a single path, so any other picture file reads as missing. Both saving and loading set
 * the global AppSettings.AutoWatermark flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/core/watermark_settings.h"
#include "settings/core/app_settings.h"
#include "settings/core/memory_ini_store.h"
#include "settings/core/strict_int.h"

namespace {

const std::vector<std::string> kFaces = {"Arial", "Courier New", "Tahoma"};

bool Exists(const std::string& path) { return path == "C:\\pictures\\mark.png"; }

// Takes the starting settings by value, so a test can see which fields a load keeps from them.
WatermarkSettings Load(const MemoryIniStore& mark, WatermarkSettings s = {}) {
    LoadWatermarkSettings(mark, kFaces, &Exists, s);
    return s;
}

}  // namespace

TEST(WatermarkSettings, NoFileGivesTheDefaults) {
    // Set beforehand to show that loading without a WaterMark key clears the global flag.
    AppSettings.AutoWatermark = true;
    WatermarkSettings previous;
    previous.Anchor = 5;
    // Every value checked here matches a missing key read as 0. That gives anchor 0, text "0",
    // face index 0 (Arial) and side 0 (Left), and picture size 0 is raised to the minimum of 10.
    // The picture file "0" does not exist, so it reads as Default.
    const WatermarkSettings s = Load(MemoryIniStore(), previous);
    EXPECT_FALSE(s.Enabled);
    EXPECT_FALSE(AppSettings.AutoWatermark);
    EXPECT_EQ(s.Anchor, 0);  // "0" is a valid anchor
    EXPECT_FALSE(s.Single);  // tiled
    EXPECT_EQ(s.StepX, 0);
    EXPECT_EQ(s.StepY, 0);
    EXPECT_EQ(s.Text, "0");
    EXPECT_EQ(s.FontName, "Arial");
    EXPECT_EQ(s.Align, TextAlign::None);
    EXPECT_EQ(s.TextOpacity, 0);
    EXPECT_EQ(s.ImageOpacity, 0);
    EXPECT_EQ(s.FrameOpacity, 0);
    EXPECT_EQ(s.ImageSize, 10);
    EXPECT_EQ(s.ImageFile, "Default");
    EXPECT_EQ(s.Side, TextSide::Left);
}

TEST(WatermarkSettings, SaveWritesEveryKeyInOrderAndLoadReadsItBack) {
    WatermarkSettings s;
    s.Enabled = true;
    s.Anchor = 7;
    s.Single = true;
    s.StepX = -12;
    s.StepY = 30;
    s.TextEnabled = true;
    s.Text = "Hello";
    s.FontName = "Tahoma";
    s.FontSize = 24;
    s.Bold = true;
    s.Underline = true;
    s.Align = TextAlign::Center;
    s.FontColor = 0x123456;
    s.TextOpacity = 70;
    s.ImageEnabled = true;
    s.ImageFile = "C:\\pictures\\mark.png";
    s.ImageSize = 150;
    s.Side = TextSide::Bottom;
    s.ImageOpacity = 40;
    s.FrameEnabled = true;
    s.BorderSize = 3;
    s.BorderColor = 0xFF;
    s.Background = 0xFFFFFF;
    s.FrameOpacity = 55;

    std::vector<std::string> journal;
    MemoryIniStore mark("Mark", &journal);
    AppSettings.AutoWatermark = false;
    // The journal records each write as store name, group, key and value. Saving with Enabled set
    // also sets AutoWatermark.
    SaveWatermarkSettings(mark, kFaces, s);
    EXPECT_TRUE(AppSettings.AutoWatermark);
    // The face is saved as its index in kFaces (Tahoma is 2), and colours are written in decimal
    // (0x123456 as 1193046). FontStyle 5 holds Bold and Underline and reads back without Italic.
    // Side Bottom is saved as 3 and Center alignment as 2.
    const std::vector<std::string> expected = {
        "Mark:Other/WaterMark=1",      "Mark:Position/Position=7", "Mark:Position/Single=1",
        "Mark:Position/X=-12",         "Mark:Position/Y=30",       "Mark:Text/Enabled=1",
        "Mark:Text/Text=Hello",        "Mark:Text/FontName=2",     "Mark:Text/FontSize=24",
        "Mark:Text/FontStyle=5",       "Mark:Text/FontAlign=2",    "Mark:Text/FontColor=1193046",
        "Mark:Text/Opacity=70",        "Mark:Image/Enabled=1",     "Mark:Image/FileName=C:\\pictures\\mark.png",
        "Mark:Image/Size=150",         "Mark:Image/Position=3",    "Mark:Image/Opacity=40",
        "Mark:Frame/Enabled=1",        "Mark:Frame/BorderSize=3",  "Mark:Frame/BorderColor=255",
        "Mark:Frame/Background=16777215", "Mark:Frame/Opacity=55",
    };
    EXPECT_EQ(journal, expected);

    const WatermarkSettings back = Load(mark);
    EXPECT_EQ(back.Anchor, 7);
    EXPECT_TRUE(back.Single);
    EXPECT_EQ(back.StepX, -12);
    EXPECT_EQ(back.FontName, "Tahoma");
    EXPECT_TRUE(back.Bold);
    EXPECT_FALSE(back.Italic);
    EXPECT_TRUE(back.Underline);
    EXPECT_EQ(back.Align, TextAlign::Center);
    EXPECT_EQ(back.FontColor, 0x123456u);
    EXPECT_EQ(back.ImageFile, "C:\\pictures\\mark.png");
    EXPECT_EQ(back.Side, TextSide::Bottom);
    EXPECT_EQ(back.Background, 0xFFFFFFu);
    EXPECT_EQ(back.FrameOpacity, 55);
}

TEST(WatermarkSettings, OnlyTheFirstLineOfATextSurvivesASave) {
    WatermarkSettings s;
    s.Text = "first line\r\nsecond line";
    MemoryIniStore mark;
    SaveWatermarkSettings(mark, kFaces, s);
    EXPECT_EQ(Load(mark).Text, "first line");
}

TEST(WatermarkSettings, OutOfRangeValuesAreClampedOrKeepAChoice) {
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        std::function<bool(const WatermarkSettings&)> check;
    } cases[] = {
        {"opacity above 100", "Text", "Opacity", "250", [](auto& s) { return s.TextOpacity == 100; }},
        {"opacity below 0", "Image", "Opacity", "-3", [](auto& s) { return s.ImageOpacity == 0; }},
        {"frame opacity above 100", "Frame", "Opacity", "101", [](auto& s) { return s.FrameOpacity == 100; }},
        {"picture size below 10", "Image", "Size", "2", [](auto& s) { return s.ImageSize == 10; }},
        {"picture size above 300", "Image", "Size", "900", [](auto& s) { return s.ImageSize == 300; }},
        {"font size above 100", "Text", "FontSize", "400", [](auto& s) { return s.FontSize == 100; }},
        {"steps used as stored", "Position", "X", "-250", [](auto& s) { return s.StepX == -250; }},
        {"border size used as stored", "Frame", "BorderSize", "180", [](auto& s) { return s.BorderSize == 180; }},
        {"anchor beyond 8 keeps the previous", "Position", "Position", "9", [](auto& s) { return s.Anchor == 4; }},
        {"negative anchor keeps the previous", "Position", "Position", "-1", [](auto& s) { return s.Anchor == 4; }},
        {"text side beyond 3 chooses none", "Image", "Position", "4", [](auto& s) { return s.Side == TextSide::None; }},
        {"align beyond 3 presses none", "Text", "FontAlign", "7", [](auto& s) { return s.Align == TextAlign::None; }},
        {"font index beyond the list takes the first face", "Text", "FontName", "3",
         [](auto& s) { return s.FontName == "Arial"; }},
        {"negative font index takes the first face", "Text", "FontName", "-1",
         [](auto& s) { return s.FontName == "Arial"; }},
        {"a missing picture file reads as Default", "Image", "FileName", "C:\\gone.png",
         [](auto& s) { return s.ImageFile == "Default"; }},
    };
    // Each case starts from a fresh store holding only its key and from settings with Anchor 4, so
    // "keeps the previous" means 4 survives. Opacities are clamped to 0..100, picture size to
    // 10..300 and font size to at most 100. Steps and border size are used exactly as stored.
    for (const Case& c : cases) {
        MemoryIniStore mark;
        mark.Set(c.section, c.key, c.value);
        WatermarkSettings previous;
        previous.Anchor = 4;
        EXPECT_TRUE(c.check(Load(mark, previous))) << c.name;
    }
}

TEST(WatermarkSettings, AMalformedNumberStopsTheLoadAtItsKey) {
    MemoryIniStore mark;
    mark.Set("Other", "WaterMark", "1");
    mark.Set("Position", "X", "7");
    mark.Set("Position", "Y", "12px");
    mark.Set("Text", "Enabled", "1");
    WatermarkSettings s;
    try {
        // Keys are applied in order. Fields before the bad Y value are already set when
        // EConvertError is thrown, and later fields keep their earlier values.
        LoadWatermarkSettings(mark, kFaces, &Exists, s);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12px' is not a valid integer value");
    }
    EXPECT_TRUE(s.Enabled);
    EXPECT_EQ(s.StepX, 7);
    EXPECT_FALSE(s.TextEnabled);  // after the failing key: not read
}

TEST(WatermarkSettings, AFaceMissingFromTheListIsStoredAsNoChoice) {
    WatermarkSettings s;
    s.FontName = "Gone Sans";
    MemoryIniStore mark;
    SaveWatermarkSettings(mark, kFaces, s);
    // A face missing from the list is saved as index -1, and loading -1 falls back to the first
    // face. With an empty list there is no face to fall back to, so the name is empty.
    EXPECT_EQ(mark.Get("Text", "FontName"), "-1");
    EXPECT_EQ(Load(mark).FontName, "Arial");
    WatermarkSettings none;
    LoadWatermarkSettings(mark, {}, &Exists, none);  // no fonts at all: no face, no crash
    EXPECT_EQ(none.FontName, "");
}
