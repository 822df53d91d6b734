/*
 * Loads and saves the border settings through an in-memory INI store, whose journal records every
 * write as "file:Section/Key=value". Load clamps each size into range, keeps only the colour bits,
 * and throws EConvertError on text that is not a plain integer. Save and a completed load also set
 * the global AppSettings.AutoBorder from the Enabled key, so the fixture resets that flag before
 * and after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/core/border_settings.h"
#include "settings/core/app_settings.h"
#include "settings/core/memory_ini_store.h"
#include "settings/core/strict_int.h"

namespace {

class BorderSettingsFile : public ::testing::Test {
protected:
    // AutoBorder is process-wide state that Load and Save write, so each test starts and ends with
    // it false.
    void SetUp() override { AppSettings.AutoBorder = false; }
    void TearDown() override { AppSettings.AutoBorder = false; }
    std::vector<std::string> journal;
    // Every write to this store is appended to the journal, which lets the tests check both the
    // order of the keys and that each key is written only once.
    MemoryIniStore frame{"frame", &journal};
};

}  // namespace

TEST_F(BorderSettingsFile, MissingFileGivesTheDefaults) {
    AppSettings.AutoBorder = true;
    const BorderSettings s = LoadBorderSettings(frame);
    EXPECT_EQ(s, BorderSettings{});
    EXPECT_EQ(s.EffectSize, 1);  // a missing key reads 0, clamped up
    EXPECT_FALSE(s.Zigzag);
    // A missing Enabled key loads as false, and the load copies that into AutoBorder even though
    // it was set to true beforehand.
    EXPECT_FALSE(AppSettings.AutoBorder);
}

TEST_F(BorderSettingsFile, SaveWritesEveryKeyOnceInTheFilesOrder) {
    BorderSettings s;
    s.Enabled = true;
    s.Zigzag = true;
    s.Sides = 13;
    s.EffectSize = 7;
    s.ShadowSize = 4;
    s.ShadowColor = 0x00FFFFFF;
    s.BackSize = 20;
    s.BackColor = 0x00123456;
    s.OutlineSize = 0;
    s.OutlineColor = 255;
    SaveBorderSettings(frame, s);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "frame:Other/Enabled=1", "frame:Bolder/Zigzag=1", "frame:Bolder/Position=13",
                           "frame:Bolder/Effect Size=7", "frame:Bolder/Shadow Size=4",
                           "frame:Bolder/Shadow Color=16777215", "frame:Bolder/Back Size=20",
                           "frame:Bolder/Back Color=1193046", "frame:Bolder/Outline Size=0",
                           "frame:Bolder/Outline Color=255"}));
    EXPECT_TRUE(AppSettings.AutoBorder);
    // The journal holds the values in decimal (0x00123456 is stored as 1193046), and they load
    // back into an equal struct.
    EXPECT_EQ(LoadBorderSettings(frame), s);
}

TEST_F(BorderSettingsFile, SideSetsComeBackExactly) {
    for (int sides : {0, 1, 2, 4, 8, 9, 13, 15}) {
        BorderSettings s;
        s.Sides = sides;
        SaveBorderSettings(frame, s);
        EXPECT_EQ(LoadBorderSettings(frame).Sides, sides);
    }
}

TEST_F(BorderSettingsFile, OutOfRangeValuesAreClampedOnLoad) {
    struct Case {
        const char* key;
        const char* stored;
        // A pointer to member lets one table check a different int field in each row.
        int BorderSettings::*field;
        int expected;
    };
    const Case cases[] = {
        {"Effect Size", "0", &BorderSettings::EffectSize, 1},
        {"Effect Size", "21", &BorderSettings::EffectSize, 20},
        {"Effect Size", "-5", &BorderSettings::EffectSize, 1},
        {"Shadow Size", "-1", &BorderSettings::ShadowSize, 0},
        {"Shadow Size", "999", &BorderSettings::ShadowSize, 20},
        {"Back Size", "2147483647", &BorderSettings::BackSize, 20},
        {"Outline Size", "-2147483648", &BorderSettings::OutlineSize, 0},
        {"Position", "16", &BorderSettings::Sides, 15},
        {"Position", "-1", &BorderSettings::Sides, 0},
    };
    for (const Case& c : cases) {
        MemoryIniStore file;
        file.Set("Bolder", c.key, c.stored);
        EXPECT_EQ(LoadBorderSettings(file).*(c.field), c.expected) << c.key << "=" << c.stored;
    }
    MemoryIniStore colours;
    colours.Set("Bolder", "Back Color", "-1");  // only the colour bits are kept
    // A stored -1 keeps only its low 24 bits, which is 0x00FFFFFF.
    EXPECT_EQ(LoadBorderSettings(colours).BackColor, 0x00FFFFFFu);
}

// Each malformed value throws with the text quoted back and leaves AutoBorder false, although
// Enabled is 1. Only a load that completes sets the flag, as the final valid load shows.
TEST_F(BorderSettingsFile, MalformedNumberStopsTheLoadAndKeepsAutoBorder) {
    frame.Set("Other", "Enabled", "1");
    AppSettings.AutoBorder = false;
    for (const char* bad : {"abc", "", " 5", "0x10", "12px"}) {
        frame.Set("Bolder", "Shadow Size", bad);
        try {
            LoadBorderSettings(frame);
            ADD_FAILURE() << "'" << bad << "' was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid integer value");
        }
        EXPECT_FALSE(AppSettings.AutoBorder);
    }
    frame.Set("Bolder", "Shadow Size", "3");
    EXPECT_EQ(LoadBorderSettings(frame).ShadowSize, 3);
    EXPECT_TRUE(AppSettings.AutoBorder);
}
