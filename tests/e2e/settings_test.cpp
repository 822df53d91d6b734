// Settings files at start-up: first-run values, the image folder, malformed numbers and
// where the files live.
#include <gtest/gtest.h>

#include <shlobj.h>

#include "app/constants.h"
#include "tests/e2e/bench/bench.h"

using namespace e2e;

namespace {

// Builds the ImageDir value the program is expected to write by default, from the shell's
// Documents folder; the trailing backslash is part of it, because the tests compare the stored
// value as an exact string.
std::string DefaultImageFolder() {
    char path[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, path);
    return std::string(path) + "\\Valdrem\\Pixmoor\\";
}

// True only when the attribute query succeeds and the directory bit is set, so a plain file with
// that name counts as no folder.
bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// The ProgramFolder starts with no settings files, so every value read below was written by the
// program itself; a message box at this point would mean start-up reported an error.
TEST(Settings, FirstStartLaysDownHotkeysAndInterfaceDefaults) {
    ProgramFolder folder;
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    EXPECT_EQ(FindMessageBox(program.Proc().Id()), nullptr);

    EXPECT_EQ(folder.ReadIni("HotKey.ini", "HotKey", "Count"), "8");
    // keys[i] and masks[i] pair with HotKey<i> and CASKey<i>, eight of each to match Count; only
    // index 1 has a nonzero mask.
    const char* keys[] = {"44", "44", "123", "122", "121", "120", "119", "118"};
    const char* masks[] = {"0", "2", "0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(folder.ReadIni("HotKey.ini", "HotKey", "HotKey" + std::to_string(i)), keys[i]) << i;
        EXPECT_EQ(folder.ReadIni("HotKey.ini", "HotKey", "CASKey" + std::to_string(i)), masks[i]) << i;
    }
    // Runs 0 through 8 inclusive: nine buttons, each at its own index and each shown.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(folder.ReadIni("Config.ini", "Interface", "Button" + std::to_string(i)), std::to_string(i));
        EXPECT_EQ(folder.ReadIni("Config.ini", "Interface", "IsShow" + std::to_string(i)), "1");
    }
    struct Row { const char* section; const char* key; const char* value; };
    const Row rows[] = {{"OutPut", "ScrollTime", "200"},           {"OutPut", "DefaultFormat", "2"},
                        {"Interface", "FixedRegionWidth", "800"},  {"Interface", "FixedRegionHeight", "600"},
                        {"Interface", "ShowToolsBar", "1"},        {"Interface", "PlaySound", "1"},
                        {"Other", "MinitoTray", "1"},              {"Other", "TIFirst", "1"}};
    // Streaming r.key names the failing row, since all rows share one EXPECT.
    for (const Row& r : rows) EXPECT_EQ(folder.ReadIni("Config.ini", r.section, r.key), r.value) << r.key;
    EXPECT_EQ(folder.ReadIni("Config.ini", "OutPut", "ImageDir"), DefaultImageFolder());
    EXPECT_TRUE(IsFolder(DefaultImageFolder()));
    program.End();
}

// The files are written before Start, so the program reads them in place of its defaults.
TEST(Settings, HandWrittenFilesAreKeptAndTheImageFolderGainsItsBackslash) {
    ProgramFolder folder;
    const std::string shots = folder.Path() + "shots";
    CreateDirectoryA(shots.c_str(), nullptr);
    // ImageDir is written without a trailing backslash. ScrollTime 650 differs from the first-run
    // 200, so finding 650 afterwards shows that the key was kept.
    folder.WriteText("Config.ini", "[OutPut]\r\nImageDir=" + shots + "\r\nScrollTime=650\r\n");
    // Count=0 with no HotKey<i> keys must stay empty, not be filled with the eight defaults.
    folder.WriteText("HotKey.ini", "[HotKey]\r\nCount=0\r\n");
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    EXPECT_EQ(folder.ReadIni("Config.ini", "OutPut", "ImageDir"), shots + "\\");
    EXPECT_EQ(folder.ReadIni("Config.ini", "OutPut", "ScrollTime"), "650") << "an existing key is never replaced";
    EXPECT_EQ(folder.ReadIni("HotKey.ini", "HotKey", "Count"), "0") << "no hotkeys stays no hotkeys";
    EXPECT_EQ(folder.ReadIni("HotKey.ini", "HotKey", "HotKey0"), "<missing>");
    program.End();
}

TEST(Settings, MissingImageFolderIsReplacedByTheDefaultOne) {
    ProgramFolder folder;
    // None of the three levels exists. The program takes the default folder and does not create
    // this path, which the check on "a" confirms.
    const std::string missing = folder.Path() + "a\\b\\c";
    folder.WriteIni("Config.ini", "OutPut", "ImageDir", missing);
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    EXPECT_EQ(folder.ReadIni("Config.ini", "OutPut", "ImageDir"), DefaultImageFolder());
    EXPECT_TRUE(IsFolder(DefaultImageFolder()));
    EXPECT_FALSE(IsFolder(folder.Path() + "a"));
    program.End();
}

TEST(Settings, MalformedNumberIsReportedAndStartUpGoesOn) {
    ProgramFolder folder;
    const std::string shots = folder.Path() + "shots";
    CreateDirectoryA(shots.c_str(), nullptr);
    // ImageDir is refreshed before the delay is read, so it shows that earlier values apply.
    folder.WriteText("Config.ini",
                     "[OutPut]\r\nImageDir=" + shots + "\r\n[Interface]\r\nButton0=0\r\nDelayTimeIndex=abc\r\n");
    Program program(folder);
    program.Start();
    HWND box = nullptr;
    // The long timeout covers a box raised during start-up, before any main window shows; the
    // assignment inside the lambda keeps the handle that was found.
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(program.Proc().Id())) != nullptr; }, 20000))
        << SaveScreenshot("settings-no-error-box");
    EXPECT_NE(DialogText(box).find("'abc' is not a valid integer value"), std::string::npos) << DialogText(box);
    EXPECT_EQ(WindowCaption(box), ProductTitle);
    // Checked while the box is still up, so the backslash shows that ImageDir was already
    // processed before the bad value stopped start-up.
    EXPECT_EQ(folder.ReadIni("Config.ini", "OutPut", "ImageDir"), shots + "\\");
    ASSERT_TRUE(ClickDialogButton(box, "OK"));
    // After OK, start-up continues to a visible main window instead of the process ending.
    EXPECT_TRUE(program.WaitMainWindowVisible()) << SaveScreenshot("settings-after-error-box");
    EXPECT_TRUE(program.Proc().Running());
    EXPECT_EQ(folder.ReadIni("Config.ini", "Interface", "DelayTimeIndex"), "abc") << "the file is left as it was";
    program.End();
}

// With an upper-case exe name, the settings files are created in the program's own folder; a
// present ImageDir shows that Config.ini was really filled.
TEST(Settings, UpperCaseDevelopmentBuildKeepsItsSettingsBesideIt) {
    ProgramFolder folder("CORVANE.EXE");
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    EXPECT_TRUE(folder.Exists("Config.ini"));
    EXPECT_TRUE(folder.Exists("HotKey.ini"));
    EXPECT_NE(folder.ReadIni("Config.ini", "OutPut", "ImageDir"), "<missing>");
    program.End();
}
