/*
 * Exercises TSettingsIO, which moves settings between four INI stores, the in-memory TAppSettings,
 * the settings dialog's state and the main window view. The fixture wires it to in-memory stores
 * that append each write to one shared journal, to a fake system that records folder, shortcut and
 * key-list calls, and to a view that records what it is shown. A load reads the stores into
 * settings and dialog and pushes output mode, flags, toolbar layout and hotkey hints to the view,
 * and a save goes the other way from the dialog. The tests also pin the order in which keys are
 * read and written, because a malformed value stops a load part way and the journal lists writes
 * in sequence.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "settings/core/memory_ini_store.h"
#include "settings/core/settings_io.h"
#include "settings/core/strict_int.h"

namespace {

// The folder DefaultImageFolder reports, given without a trailing backslash so the tests can see
// where one gets appended.
const char kDefaultFolder[] = "C:\\Users\\u\\Documents\\Valdrem\\Pixmoor";

// Stands in for the operating system. Existing folders are a set of paths and the auto-start
// shortcut is a flag. Each changing call is appended to calls, so a test can check which calls
// happened and in what order.
class FakeSystem : public ISettingsSystem {
public:
    std::set<std::string> folders;  // existing folders, without trailing backslash
    bool shortcut = false;
    std::vector<std::string> calls;
    // The flattened key list from the last SetKeyList, holding code then mask for each entry, so
    // it holds twice the count.
    std::vector<int> keyList;

    bool DirectoryExists(const std::string& path) const override {
        std::string p = path;
        // One trailing backslash is dropped before the lookup, so "D:\shots" and "D:\shots\" both
        // count as existing.
        if (!p.empty() && p.back() == '\\') p.pop_back();
        return folders.count(p) > 0;
    }
    std::string DefaultImageFolder() const override { return kDefaultFolder; }
    // Creates the folder by adding it to folders and returns it with exactly one trailing
    // backslash. For example, "D:\shots\" is stored as "D:\shots" and returned as "D:\shots\",
    // while the call is recorded with the path as passed.
    std::string SetImageDir(const std::string& path) override {
        calls.push_back("SetImageDir " + path);
        std::string p = path;
        if (!p.empty() && p.back() == '\\') p.pop_back();
        folders.insert(p);
        return p + "\\";
    }
    bool AutoStartShortcutExists() const override { return shortcut; }
    void CreateAutoStartShortcut() override { calls.push_back("CreateShortcut"); shortcut = true; }
    void DeleteAutoStartShortcut() override { calls.push_back("DeleteShortcut"); shortcut = false; }
    void SetKeyList(const int* keys, const int* masks, int count) override {
        calls.push_back("SetKeyList " + std::to_string(count));
        keyList.clear();
        for (int i = 0; i < count; ++i) keyList.insert(keyList.end(), {keys[i], masks[i]});
    }
    // Names only codes 112 to 123, as F1 to F12 (code minus 111), and gives an empty name
    // otherwise, so 122 gives "F11".
    std::string SystemKeyName(int code) const override {
        return code >= 112 && code <= 123 ? "F" + std::to_string(code - 111) : "";
    }
};

// Records each call TSettingsIO makes on the main window. ApplyToolbarLayout also replaces
// toolbar, so a later CurrentToolbarLayout returns what was applied, and hints keeps only the last
// text for each tag.
class RecordingView : public IMainWindowView {
public:
    std::vector<int> modes;
    std::vector<std::vector<bool>> flags;
    std::vector<TToolbarLayout> applied;
    TToolbarLayout toolbar;  // what CurrentToolbarLayout gives
    std::map<int, std::string> hints;

    void ShowOutputMode(int mode) override { modes.push_back(mode); }
    void ShowOutputFlags(bool a, bool b, bool c) override { flags.push_back({a, b, c}); }
    void ApplyToolbarLayout(const TToolbarLayout& bars) override { applied.push_back(bars); toolbar = bars; }
    TToolbarLayout CurrentToolbarLayout() const override { return toolbar; }
    void SetToolHint(int tag, const std::string& hint) override { hints[tag] = hint; }
};

class SettingsIO : public ::testing::Test {
protected:
    // Declared before the stores, which keep its address. All members come before io because
    // members are built in declaration order and io is handed references to them.
    std::vector<std::string> journal;
    // Named stores whose writes append "Name:Section/Key=value" lines to journal, which is what
    // the order checks compare.
    MemoryIniStore config{"Config", &journal}, hotKey{"HotKey", &journal}, frame{"Frame", &journal},
        mark{"Mark", &journal};
    FakeSystem system;
    RecordingView view;
    TSettingsDialogState dialog;
    TAppSettings settings;
    TSettingsIO io{{config, hotKey, frame, mark}, system, &view, dialog, settings};

    // The eight tools in order, all shown, as a first run leaves them.
    void WriteAllShownLayout() {
        for (int i = 0; i <= 8; ++i) {
            config.Set("Interface", "Button" + std::to_string(i), std::to_string(i));
            config.Set("Interface", "IsShow" + std::to_string(i), "1");
        }
    }
    // Count is written as given, but entries are written only for indexes below both count and
    // kToolCount, so a larger Count leaves later indexes without entries.
    void WriteDefaultHotkeys(int count) {
        hotKey.Set("HotKey", "Count", std::to_string(count));
        for (int i = 0; i < count && i < kToolCount; ++i) {
            hotKey.Set("HotKey", "HotKey" + std::to_string(i), std::to_string(DefaultHotkeys[i].KeyCode));
            hotKey.Set("HotKey", "CASKey" + std::to_string(i), std::to_string(DefaultHotkeys[i].Mask));
        }
    }
};

using Layout = TToolbarLayout;

}  // namespace

// Pins the member values of a TAppSettings that no load has touched; several of these differ from
// what a load yields for missing keys.
TEST(AppSettingsInitial, BeforeTheFirstLoad) {
    const TAppSettings s;
    EXPECT_TRUE(s.MinitoTray && s.CheckUpdateOnStart && s.ShowToolsBar && s.PlaySound);
    EXPECT_FALSE(s.NotCloseAsk || s.TIFirst || s.CaptureMouse || s.AutoBorder || s.AutoWatermark);
    EXPECT_EQ(s.OutputMode + s.ScrollTime + s.FixedRegionWidth + s.FixedRegionHeight + s.CaptureDelay, 0);
    EXPECT_EQ(s.DefaultExtension, ".bmp");
    EXPECT_EQ(s.Hotkeys.Count, 0);
    for (int i = 0; i < kMaxHotkeys; ++i) EXPECT_EQ(s.Hotkeys.KeyCodes[i] | s.Hotkeys.Masks[i], 0);
}

// Loads from four empty stores, where every flag reads false and every number reads zero. Settings
// and dialog are first seeded with other values to show each one is overwritten rather than left
// as it was.
TEST_F(SettingsIO, MissingFilesGiveTheWhenMissingValues) {
    // Start from values that differ from every "missing" value, so each one must be replaced.
    settings.NotCloseAsk = settings.CaptureMouse = settings.AutoBorder = settings.AutoWatermark = true;
    settings.OutputMode = 5;
    settings.ScrollTime = settings.FixedRegionWidth = settings.FixedRegionHeight = settings.CaptureDelay = 123;
    settings.Hotkeys.Count = 4;
    dialog.HotkeyFields[0] = "F5";
    dialog.JpgSlider = 80;
    settings.TIFirst = true;

    io.LoadSettings();

    // These flags start true in a fresh TAppSettings, yet read false here because a missing flag
    // reads as 0.
    EXPECT_FALSE(settings.MinitoTray || settings.CheckUpdateOnStart || settings.ShowToolsBar || settings.PlaySound);
    EXPECT_FALSE(settings.NotCloseAsk || settings.CaptureMouse || settings.AutoBorder || settings.AutoWatermark);
    EXPECT_TRUE(settings.TIFirst) << "not LoadSettings' to touch";
    EXPECT_EQ(settings.OutputMode, 0);
    EXPECT_EQ(settings.ScrollTime, 0);
    EXPECT_EQ(dialog.RefreshTime, 50) << "the refresh-time control shows the value clamped";
    EXPECT_EQ(settings.FixedRegionWidth + settings.FixedRegionHeight + settings.CaptureDelay, 0);
    EXPECT_EQ(settings.DefaultExtension, ".bmp");
    EXPECT_EQ(settings.Hotkeys.Count, 0);
    // Count reads 0, so every hotkey row from index 0 is blanked.
    EXPECT_EQ(dialog.HotkeyFields[0], "");
    EXPECT_EQ(dialog.JpgSlider, 0);
    // MinitoTray read as false selects the exit radio rather than minimize-to-tray.
    EXPECT_TRUE(dialog.ExitRadio);
    EXPECT_FALSE(dialog.MinimizeToTrayRadio);
    EXPECT_EQ(dialog.OutputButton, 0);
    EXPECT_EQ(view.modes, std::vector<int>{0});
    // The flags go in the order CaptureMouse, AutoBorder, AutoWatermark.
    EXPECT_EQ(view.flags, (std::vector<std::vector<bool>>{{false, false, false}}));
    // The image folder: "0" is no folder, so the default one is made and written back.
    EXPECT_EQ(config.Get("OutPut", "ImageDir"), std::string(kDefaultFolder) + "\\");
    EXPECT_EQ(dialog.ImageFolderField, std::string(kDefaultFolder) + "\\");
    // Every Button/IsShow reads 0: the Full tool goes to the hidden bar.
    EXPECT_EQ(dialog.Bars, (Layout{{1, 2, 3, 4, 5, 6, 7}, {0}}));
    // The derived layout goes to the view exactly once per load.
    ASSERT_EQ(view.applied.size(), 1u);
    EXPECT_EQ(view.applied[0], dialog.Bars);
    // Nothing but the image folder is written by a load.
    EXPECT_EQ(journal, std::vector<std::string>{"Config:OutPut/ImageDir=" + std::string(kDefaultFolder) + "\\"});
}

// Builds Config from Button/IsShow pairs at positions 0 to 9 and checks the bars a load derives. A
// tool takes its place and visibility from the lowest position naming it, and named shown tools
// keep position order. Tools no position names stay shown after them, while Options (8) and
// indexes outside 0 to 7 are dropped.
TEST_F(SettingsIO, ToolbarLayoutFromPositions) {
    struct Row {
        const char* name;
        std::map<int, std::pair<int, int>> positions;  // i -> (Button i, IsShow i)
        Layout expected;
    };
    std::map<int, std::pair<int, int>> allShown;
    for (int i = 0; i <= 8; ++i) allShown[i] = {i, 1};
    // Copies the map and replaces one position, so each row starts from the all-shown layout.
    auto with = [](std::map<int, std::pair<int, int>> m, int i, std::pair<int, int> v) { m[i] = v; return m; };
    // In the last row, positions 0, 1, 7, 8 and 9 give shown tools 5, 2, 1, 3, 4, and positions 3
    // and 4 hide 0 and 6. Options at position 2 and images 42 and -1 are skipped, and unnamed 7 is
    // appended shown, giving {5,2,1,3,4,7} and {0,6}.
    const Row rows[] = {
        {"first-run layout shows every tool in order", allShown, {{0, 1, 2, 3, 4, 5, 6, 7}, {}}},
        {"position 9 is read first and overridden by a lower one", with(allShown, 9, {2, 0}),
         {{0, 1, 2, 3, 4, 5, 6, 7}, {}}},
        {"position 9 alone decides a tool no lower position names",
         {{0, {3, 1}}, {1, {0, 1}}, {2, {1, 1}}, {3, {2, 1}}, {4, {4, 1}}, {5, {5, 1}}, {6, {6, 1}},
          {7, {8, 1}}, {8, {8, 1}}, {9, {7, 0}}},
         {{3, 0, 1, 2, 4, 5, 6}, {7}}},
        {"hidden tools keep their order; Options and unknown images are skipped",
         {{0, {5, 1}}, {1, {2, 1}}, {2, {8, 1}}, {3, {0, 0}}, {4, {6, 0}}, {5, {42, 1}}, {6, {-1, 1}},
          {7, {1, 1}}, {8, {3, 1}}, {9, {4, 1}}},
         {{5, 2, 1, 3, 4, 7}, {0, 6}}},
    };
    for (const Row& r : rows) {
        // A fresh Config store for each row, so no position leaks from an earlier row; the other
        // stores are the fixture's.
        MemoryIniStore c;
        for (const auto& [i, v] : r.positions) {
            c.Set("Interface", "Button" + std::to_string(i), std::to_string(v.first));
            c.Set("Interface", "IsShow" + std::to_string(i), std::to_string(v.second));
        }
        TSettingsDialogState d;
        d.Bars = {{6}, {7, 0, 1, 2, 3, 4, 5}};  // a previous arrangement: the load starts from all shown
        RecordingView v;
        // A temporary TSettingsIO over this row's store, loading into this row's dialog state and
        // view.
        TSettingsIO{{c, hotKey, frame, mark}, system, &v, d, settings}.LoadSettings();
        EXPECT_EQ(d.Bars, r.expected) << r.name;
        ASSERT_EQ(v.applied.size(), 1u) << r.name;
        EXPECT_EQ(v.applied[0], r.expected) << r.name;
    }
}

TEST_F(SettingsIO, OutputModeRule) {
    struct Row { const char* stored; int mode; int button; };
    // Stored 3 and 8 become both the mode and the pressed button, 9 and 11 are kept as the mode
    // with no button (-1), and 12 and 50 fall back to mode 0 with button 0.
    const Row rows[] = {{"3", 3, 3}, {"8", 8, 8}, {"9", 9, -1}, {"11", 11, -1}, {"12", 0, 0}, {"50", 0, 0}};
    for (const Row& r : rows) {
        config.Set("OutPut", "OutPut", r.stored);
        // Cleared each row so the check sees only this load's single ShowOutputMode call.
        view.modes.clear();
        io.LoadSettings();
        EXPECT_EQ(settings.OutputMode, r.mode) << r.stored;
        EXPECT_EQ(dialog.OutputButton, r.button) << r.stored;
        EXPECT_EQ(view.modes, std::vector<int>{r.mode}) << r.stored;
    }
    // OK with no button pressed keeps the mode as read.
    config.Set("OutPut", "OutPut", "9");
    io.LoadSettings();
    // The load left OutputButton at -1, so the save writes back 9 rather than any button's number.
    io.SaveSettings();
    EXPECT_EQ(config.Get("OutPut", "OutPut"), "9");
}

// Seeds one value per setting and checks where each lands: in TAppSettings, in a dialog control,
// or in both.
TEST_F(SettingsIO, ValuesReadIntoSettingsDialogAndMainWindow) {
    config.Set("Other", "CheckUpdateOnStart", "1");
    // 7 reads as true, since a flag is any non-zero value.
    config.Set("Other", "MinitoTray", "7");
    config.Set("OutPut", "CaptureMouse", "1");
    // The watermark flag lives in the Mark store; its lower-case section and key still match
    // because lookups ignore case.
    mark.Set("other", "watermark", "1");
    config.Set("OutPut", "ScrollTime", "3000");
    config.Set("OutPut", "DefaultFormat", "1");
    config.Set("OutPut", "Jpg", "250");
    config.Set("Interface", "PlaySound", "1");
    config.Set("Interface", "FixedRegionWidth", "1366");
    config.Set("Interface", "FixedRegionHeight", "768");
    config.Set("Interface", "DelayTimeIndex", "8");
    // The existing shortcut is what ticks the auto-start box; no Config key controls it.
    system.shortcut = true;

    io.LoadSettings();

    EXPECT_TRUE(settings.CheckUpdateOnStart && dialog.CheckUpdateBox);
    EXPECT_TRUE(settings.MinitoTray && dialog.MinimizeToTrayRadio && !dialog.ExitRadio);
    EXPECT_EQ(view.flags, (std::vector<std::vector<bool>>{{true, false, true}}));
    EXPECT_TRUE(settings.CaptureMouse && !settings.AutoBorder && settings.AutoWatermark);
    EXPECT_TRUE(dialog.CaptureMouseBox && !dialog.AutoBorderBox && dialog.AutoWatermarkBox);
    EXPECT_EQ(settings.ScrollTime, 3000) << "kept as read";
    // The control is capped at 2000 while settings keep 3000; together with 0 being raised to 50
    // in the missing-files test, the control's range is 50 to 2000.
    EXPECT_EQ(dialog.RefreshTime, 2000);
    // DefaultFormat 1 gives ".jpg"; elsewhere 2 gives ".png" and 3 gives ".gif".
    EXPECT_EQ(settings.DefaultExtension, ".jpg");
    // Jpg 250 is capped at 100 for the slider.
    EXPECT_EQ(dialog.JpgSlider, 100);
    // ShowToolsBar is absent, so it reads false.
    EXPECT_TRUE(settings.PlaySound && dialog.PlaySoundBox && !settings.ShowToolsBar);
    EXPECT_EQ(settings.FixedRegionWidth, 1366);
    EXPECT_EQ(dialog.FixedHeight, 768);
    EXPECT_EQ(dialog.DelayIndex, 8);
    // Delay index 8 maps to 1500 ms, while the save test pairs index 7 with 1000 and the next test
    // pairs index 9 with 2000.
    EXPECT_EQ(settings.CaptureDelay, 1500);
    EXPECT_TRUE(dialog.AutoStartBox);
}

// The rows share the fixture, so the later rows also show that an out-of-range delay index resets
// both index and delay to 0 rather than keeping the previous row's 9 and 2000.
TEST_F(SettingsIO, OutOfRangeIndexesAreGuarded) {
    struct Row { const char* delay; int index; int ms; const char* format; const char* extension; };
    const Row rows[] = {
        {"9", 9, 2000, "3", ".gif"},
        {"10", 0, 0, "4", ".png"},   // a format outside 0-3 leaves the extension as it was
        {"-1", 0, 0, "-1", ".png"},
    };
    for (const Row& r : rows) {
        // Reset each row, since an out-of-range format must leave this value as it was.
        settings.DefaultExtension = ".png";
        config.Set("Interface", "DelayTimeIndex", r.delay);
        config.Set("OutPut", "DefaultFormat", r.format);
        io.LoadSettings();
        EXPECT_EQ(dialog.DelayIndex, r.index) << r.delay;
        EXPECT_EQ(settings.CaptureDelay, r.ms) << r.delay;
        EXPECT_EQ(settings.DefaultExtension, r.extension) << r.format;
        io.SaveSettings();
        // The dialog keeps the format index as read, even 4 or -1, so the save writes back the
        // original text.
        EXPECT_EQ(config.Get("OutPut", "DefaultFormat"), r.format) << "stored back as read";
    }
}

// Each load throws at DelayTimeIndex. Values read before that key were applied and those after it
// were not, so reads run in a fixed order and nothing already applied is undone.
TEST_F(SettingsIO, MalformedValueStopsTheLoadAtItsKey) {
    struct Row { const char* section; const char* key; const char* text; };
    const Row rows[] = {{"Interface", "DelayTimeIndex", "abc"}, {"Interface", "DelayTimeIndex", ""},
                        {"Interface", "DelayTimeIndex", "1.5"}};
    for (const Row& r : rows) {
        // Fresh Config and HotKey stores for each row; Frame, Mark and the system are the
        // fixture's.
        MemoryIniStore c, h;
        c.Set("OutPut", "OutPut", "3");              // before
        c.Set("Interface", "FixedRegionWidth", "640");  // before
        c.Set("Interface", "Button0", "4");             // before
        // An empty value is a present key, so it is parsed and rejected rather than read as a
        // missing zero.
        c.Set(r.section, r.key, r.text);
        c.Set("OutPut", "Jpg", "55");                   // after
        h.Set("HotKey", "Count", "1");                  // after
        h.Set("HotKey", "HotKey0", "120");
        TSettingsDialogState d;
        TAppSettings s;
        s.CaptureDelay = 777;
        RecordingView v;
        TSettingsIO load{{c, h, frame, mark}, system, &v, d, s};
        try {
            load.LoadSettings();
            ADD_FAILURE() << "no error for '" << r.text << "'";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(r.text) + "' is not a valid integer value");
        }
        EXPECT_EQ(s.OutputMode, 3);
        EXPECT_EQ(s.FixedRegionWidth, 640);
        EXPECT_EQ(v.applied.size(), 1u) << "the toolbar layout came before the bad key";
        EXPECT_EQ(s.CaptureDelay, 777) << "the bad key's own value stays as it was";
        // 80 is what a fresh dialog state already holds, so Jpg 55 was never read.
        EXPECT_EQ(d.JpgSlider, 80);
        // The hotkeys come after the bad key too, so Count stays 0 and no hint is set.
        EXPECT_EQ(s.Hotkeys.Count, 0);
        EXPECT_TRUE(v.hints.empty());
    }
}

// Entries are read index by index, key code before mask, and each entry's field and hint are set
// as it is read. Count 8 is read first, entry 2's code is read before its bad mask throws, its
// field stays empty, and only hints 0 and 1 exist.
TEST_F(SettingsIO, MalformedHotkeyEntryKeepsTheEntriesBeforeIt) {
    WriteDefaultHotkeys(8);
    hotKey.Set("HotKey", "CASKey2", "x");
    EXPECT_THROW(io.LoadSettings(), EConvertError);
    EXPECT_EQ(settings.Hotkeys.Count, 8);
    EXPECT_EQ(settings.Hotkeys.KeyCodes[2], 123) << "read just before the bad mask";
    EXPECT_EQ(dialog.HotkeyFields[1], "Alt + Print Screen");
    EXPECT_EQ(dialog.HotkeyFields[2], "");
    EXPECT_EQ(view.hints.size(), 2u);
}

// Entry 2 holds -1 for both code and mask, so its field shows "(none)", its hint has empty
// brackets, and the -1 mask is kept in settings.
TEST_F(SettingsIO, HotkeysIntoTableFieldsAndHints) {
    WriteDefaultHotkeys(8);
    hotKey.Set("HotKey", "HotKey2", "-1");
    hotKey.Set("HotKey", "CASKey2", "-1");
    io.LoadSettings();
    // The F-key names come from FakeSystem::SystemKeyName.
    const char* fields[kToolCount] = {"Print Screen", "Alt + Print Screen", "(none)", "F11", "F10", "F9", "F8", "F7"};
    for (int i = 0; i < kToolCount; ++i) EXPECT_EQ(dialog.HotkeyFields[i], fields[i]) << i;
    EXPECT_EQ(view.hints[0], "Full Screen Capture <Print Screen>");
    EXPECT_EQ(view.hints[1], "Active Screen Capture <Alt + Print Screen>");
    EXPECT_EQ(view.hints[2], "Window Capture <>");
    EXPECT_EQ(view.hints[7], "Color Picker Capture <F7>");
    EXPECT_EQ(settings.Hotkeys.Masks[2], -1);

    // Fewer entries: the rows from Count on show nothing, even after an earlier load.
    hotKey.Set("HotKey", "Count", "3");
    // Rows 3 to 7 are blanked even though the store still holds their entries and the first load
    // filled them.
    io.LoadSettings();
    EXPECT_EQ(dialog.HotkeyFields[2], "(none)");
    for (int i = 3; i < kToolCount; ++i) EXPECT_EQ(dialog.HotkeyFields[i], "") << i;
}

// Count is clamped into 0..kMaxHotkeys on load. The save writes the clamped Count and passes that
// many code/mask pairs to SetKeyList, two ints each, so -3 leaves the key list empty.
TEST_F(SettingsIO, HotkeyCountIsBoundedByTheTable) {
    struct Row { const char* count; int expected; };
    const Row rows[] = {{"5000", kMaxHotkeys}, {"100", kMaxHotkeys}, {"-3", 0}, {"99", 99}};
    for (const Row& r : rows) {
        hotKey.Set("HotKey", "Count", r.count);
        // Entry 98 is written every row, so the last row, with Count 99, has a value at its last
        // index.
        hotKey.Set("HotKey", "HotKey98", "65");
        io.LoadSettings();
        EXPECT_EQ(settings.Hotkeys.Count, r.expected) << r.count;
        io.SaveSettings();
        EXPECT_EQ(hotKey.Get("HotKey", "Count"), std::to_string(r.expected)) << r.count;
        EXPECT_EQ(system.keyList.size(), 2u * r.expected) << r.count;
    }
    // No save wrote an entry at index 99, not even for the clamped counts, and entry 98 survived
    // every load and save.
    EXPECT_FALSE(hotKey.Get("HotKey", "HotKey99").has_value());
    EXPECT_EQ(settings.Hotkeys.KeyCodes[98], 65);
}

// RefreshImageFolder keeps a folder that exists, appending the trailing backslash and writing it
// back to Config and the dialog field. A folder that does not exist is replaced by the default
// one, created through SetImageDir.
TEST_F(SettingsIO, RefreshImageFolderKeepsAnExistingFolderAndAddsTheBackslash) {
    system.folders.insert("D:\\shots");
    config.Set("OutPut", "ImageDir", "D:\\shots");
    io.RefreshImageFolder();
    EXPECT_EQ(config.Get("OutPut", "ImageDir"), "D:\\shots\\");
    EXPECT_EQ(dialog.ImageFolderField, "D:\\shots\\");

    // The trailing backslash makes no difference, because the fake strips it and "D:\gone" is not
    // among the folders.
    config.Set("OutPut", "ImageDir", "D:\\gone\\");
    io.RefreshImageFolder();
    EXPECT_EQ(config.Get("OutPut", "ImageDir"), std::string(kDefaultFolder) + "\\");
    // The default folder is passed without a trailing backslash yet stored with one.
    EXPECT_EQ(system.calls.back(), std::string("SetImageDir ") + kDefaultFolder);
}

// Fills every dialog control and compares the full write sequence. Config's Other and OutPut keys
// come first, with AutoBorder going to Frame and AutoWatermark to Mark between them. The layout,
// the remaining Interface values and then the HotKey store follow, after which settings and the
// view are updated from the dialog.
TEST_F(SettingsIO, SaveWritesEveryValueInItsOrder) {
    dialog.CheckUpdateBox = true;
    dialog.NotCloseAskBox = false;
    dialog.MinimizeToTrayRadio = true;
    dialog.OutputButton = 3;
    dialog.CaptureMouseBox = true;
    dialog.AutoBorderBox = false;
    dialog.AutoWatermarkBox = true;
    dialog.ImageFolderField = "D:\\shots\\";
    dialog.FormatIndex = 2;
    dialog.JpgSlider = 75;
    dialog.RefreshTime = 350;
    // Options is not among the dialog's bars. The journal shows it saved at position 8, shown,
    // after the shown tools and after the hidden ones with IsShow 0.
    dialog.Bars = {{4, 0, 7}, {1, 2, 3, 5, 6}};
    view.toolbar = {{4, 0, 7, 8}, {1, 2, 3, 5, 6}};  // the main toolbar lists its Options button
    dialog.ShowToolsBarBox = true;
    dialog.PlaySoundBox = false;
    dialog.FixedWidth = 640;
    dialog.FixedHeight = 480;
    dialog.DelayIndex = 7;
    dialog.AutoStartBox = true;
    // Masks[0] keeps its default 0, hence CASKey0=0, and entry 1 is a cleared -1/-1 entry that is
    // written and passed on unchanged.
    settings.Hotkeys.Count = 2;
    settings.Hotkeys.KeyCodes[0] = 44;
    settings.Hotkeys.KeyCodes[1] = -1;
    settings.Hotkeys.Masks[1] = -1;

    io.SaveSettings();

    const std::vector<std::string> expected = {
        "Config:Other/CheckUpdateOnStart=1", "Config:Other/NotCloseAsk=0", "Config:Other/MinitoTray=1",
        "Config:OutPut/OutPut=3",
        "Config:OutPut/CaptureMouse=1", "Frame:Other/Enabled=0", "Mark:Other/WaterMark=1",
        "Config:OutPut/ImageDir=D:\\shots\\",
        "Config:OutPut/DefaultFormat=2", "Config:OutPut/Jpg=75", "Config:OutPut/ScrollTime=350",
        "Config:Interface/Button0=4", "Config:Interface/IsShow0=1", "Config:Interface/Button1=0",
        "Config:Interface/IsShow1=1", "Config:Interface/Button2=7", "Config:Interface/IsShow2=1",
        "Config:Interface/Button3=1", "Config:Interface/IsShow3=0", "Config:Interface/Button4=2",
        "Config:Interface/IsShow4=0", "Config:Interface/Button5=3", "Config:Interface/IsShow5=0",
        "Config:Interface/Button6=5", "Config:Interface/IsShow6=0", "Config:Interface/Button7=6",
        "Config:Interface/IsShow7=0", "Config:Interface/Button8=8", "Config:Interface/IsShow8=1",
        "Config:Interface/ShowToolsBar=1", "Config:Interface/PlaySound=0",
        "Config:Interface/FixedRegionWidth=640", "Config:Interface/FixedRegionHeight=480",
        "Config:Interface/DelayTimeIndex=7",
        "HotKey:HotKey/Count=2", "HotKey:HotKey/HotKey0=44", "HotKey:HotKey/CASKey0=0",
        "HotKey:HotKey/HotKey1=-1", "HotKey:HotKey/CASKey1=-1",
    };
    EXPECT_EQ(journal, expected);
    // The shortcut is created because the box is ticked and the fake has none; SetImageDir
    // receives the folder field as it is.
    EXPECT_EQ(system.calls, (std::vector<std::string>{"SetImageDir D:\\shots\\", "CreateShortcut", "SetKeyList 2"}));
    // The pairs are flattened as code then mask: {44, 0}, then {-1, -1}.
    EXPECT_EQ(system.keyList, (std::vector<int>{44, 0, -1, -1}));

    EXPECT_TRUE(settings.CheckUpdateOnStart && settings.MinitoTray && !settings.NotCloseAsk);
    EXPECT_EQ(settings.OutputMode, 3);
    EXPECT_TRUE(settings.CaptureMouse && !settings.AutoBorder && settings.AutoWatermark);
    // FormatIndex 2 gives ".png", RefreshTime becomes ScrollTime, and delay index 7 gives 1000 ms.
    EXPECT_EQ(settings.DefaultExtension, ".png");
    EXPECT_EQ(settings.ScrollTime, 350);
    EXPECT_EQ(settings.CaptureDelay, 1000);
    EXPECT_EQ(settings.FixedRegionWidth, 640);
    EXPECT_EQ(view.modes, std::vector<int>{3});
    EXPECT_EQ(view.flags, (std::vector<std::vector<bool>>{{true, false, true}}));
    // The dialog's bars are applied to the view once, as given.
    EXPECT_EQ(view.applied, std::vector<Layout>{dialog.Bars});
    EXPECT_EQ(view.hints[0], "Full Screen Capture <Print Screen>");
    // Entry 1's -1 code has no name, so the brackets are empty.
    EXPECT_EQ(view.hints[1], "Active Screen Capture <>");
}

// A save followed by a load into a fresh dialog state, through a new TSettingsIO over the same
// stores, reproduces the bars, so the load reads the written positions back in the same order.
TEST_F(SettingsIO, SavedLayoutLoadsBackTheSameBars) {
    dialog.Bars = {{6, 2, 0}, {7, 1, 5, 3, 4}};
    view.toolbar = dialog.Bars;  // the main toolbar after the dialog's layout was applied
    io.SaveSettings();

    TSettingsDialogState reloaded;
    RecordingView v;
    TSettingsIO{{config, hotKey, frame, mark}, system, &v, reloaded, settings}.LoadSettings();
    EXPECT_EQ(reloaded.Bars, dialog.Bars);
}

// For each pairing of box and existing shortcut, a save creates the shortcut only when the box is
// ticked and none exists, and deletes it only when the box is clear and one exists. The filter
// ignores the SetImageDir and SetKeyList calls that are also recorded.
TEST_F(SettingsIO, AutoStartShortcutFollowsTheBox) {
    struct Row { bool box; bool exists; std::vector<std::string> calls; };
    const Row rows[] = {{true, false, {"CreateShortcut"}}, {true, true, {}}, {false, true, {"DeleteShortcut"}},
                        {false, false, {}}};
    for (const Row& r : rows) {
        system.shortcut = r.exists;
        dialog.AutoStartBox = r.box;
        system.calls.clear();
        io.SaveSettings();
        std::vector<std::string> shortcutCalls;
        for (const std::string& c : system.calls)
            if (c.find("Shortcut") != std::string::npos) shortcutCalls.push_back(c);
        EXPECT_EQ(shortcutCalls, r.calls) << r.box << r.exists;
    }
}

// On empty stores, WriteFirstRunSettings writes the default hotkey table under Count 8, the nine
// layout positions in order and all shown, and the listed Config values, including the default
// image folder with its backslash.
TEST_F(SettingsIO, FirstRunLaysDownDefaultsOnce) {
    io.WriteFirstRunSettings();
    EXPECT_EQ(hotKey.Get("HotKey", "Count"), "8");
    for (int i = 0; i < kToolCount; ++i) {
        EXPECT_EQ(hotKey.Get("HotKey", "HotKey" + std::to_string(i)), std::to_string(DefaultHotkeys[i].KeyCode));
        EXPECT_EQ(hotKey.Get("HotKey", "CASKey" + std::to_string(i)), std::to_string(DefaultHotkeys[i].Mask));
    }
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(config.Get("Interface", "Button" + std::to_string(i)), std::to_string(i));
        EXPECT_EQ(config.Get("Interface", "IsShow" + std::to_string(i)), "1");
    }
    const std::map<std::pair<std::string, std::string>, std::string> values = {
        {{"OutPut", "ScrollTime"}, "200"},        {{"OutPut", "DefaultFormat"}, "2"},
        {{"Interface", "FixedRegionWidth"}, "800"}, {{"Interface", "FixedRegionHeight"}, "600"},
        {{"Interface", "ShowToolsBar"}, "1"},     {{"Interface", "PlaySound"}, "1"},
        {{"Other", "MinitoTray"}, "1"},           {{"Other", "TIFirst"}, "1"},
        {{"OutPut", "ImageDir"}, std::string(kDefaultFolder) + "\\"}};
    for (const auto& [key, value] : values) EXPECT_EQ(config.Get(key.first, key.second), value) << key.second;

    // The load that follows gets the whole tool bar and the hotkeys.
    io.LoadSettings();
    EXPECT_EQ(dialog.Bars, Layout::AllTools());
    // DefaultFormat 2 loads as ".png", and entry 5's default code is named F9 by the fake.
    EXPECT_EQ(settings.DefaultExtension, ".png");
    EXPECT_EQ(view.hints[5], "Fixed Region Capture <F9>");

    // A second start writes nothing.
    journal.clear();
    // Every key now exists, so the call writes nothing.
    io.WriteFirstRunSettings();
    EXPECT_TRUE(journal.empty());
}

// With Count present in the HotKey store, even as 0, no hotkey entry is written. Config without
// Button0 still gets its missing keys added, while present ones such as ScrollTime 500 and TIFirst
// 0 are kept.
TEST_F(SettingsIO, FirstRunNeverOverwritesAKey) {
    hotKey.Set("HotKey", "Count", "0");          // the user wants no hotkeys
    config.Set("OutPut", "ScrollTime", "500");   // hand-written, without a layout
    config.Set("Other", "TIFirst", "0");
    io.WriteFirstRunSettings();
    EXPECT_EQ(hotKey.Get("HotKey", "Count"), "0");
    EXPECT_FALSE(hotKey.Get("HotKey", "HotKey0").has_value());
    EXPECT_EQ(config.Get("OutPut", "ScrollTime"), "500");
    EXPECT_EQ(config.Get("Other", "TIFirst"), "0");
    EXPECT_EQ(config.Get("Interface", "Button3"), "3");

    // With a layout present, Config.ini is left entirely alone.
    MemoryIniStore c;
    c.Set("Interface", "Button0", "5");
    // This TSettingsIO shares the fixture's HotKey store, which already has Count, and with
    // Button0 present it writes nothing to Config.
    TSettingsIO{{c, hotKey, frame, mark}, system, &view, dialog, settings}.WriteFirstRunSettings();
    EXPECT_FALSE(c.Get("OutPut", "ScrollTime").has_value());
    EXPECT_FALSE(c.Get("Interface", "Button1").has_value());
}
