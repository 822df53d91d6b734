// Start-up: the single instance, "-close", and the data folder.
#include <gtest/gtest.h>

#include <shlobj.h>

#include "app/constants.h"
#include "tests/e2e/bench/bench.h"

using namespace e2e;

namespace {

// Local AppData from the shell; the release-named test builds its data folder path on it.
std::string LocalAppDataFolder() {
    char path[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, path);
    return path;
}

}  // namespace

TEST(Startup, MainWindowIsTopMostUnownedAndCentred) {
    ProgramFolder folder;
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    HWND main = program.MainWindow();
    EXPECT_EQ(WindowCaption(main), ProductTitle);
    EXPECT_TRUE(GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(main, GW_OWNER), nullptr);
    const LONG style = GetWindowLongA(main, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    // None of minimise, maximise or sizing frame may be set; only the system menu is required.
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    RECT r;
    GetWindowRect(main, &r);
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    // Only horizontal centring is checked, within 2 px of integer halving: on a 1920-pixel screen
    // the window centre must fall between 958 and 962.
    EXPECT_NEAR((r.left + r.right) / 2, screenW / 2, 2);
}

TEST(Startup, SecondStartShowsTheRunningInstanceAndExits) {
    ProgramFolder folder;
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    HWND main = program.MainWindow();

    // Put another window in front, then start a second copy.
    PatternWindow other(50, 50, 300, 200);
    // A foreign window in front makes the running instance's return to the front observable.
    ASSERT_TRUE(other.BringToFront());

    Process second = Process::Start(folder.ProgramPath(), "", folder.Path());
    // Preset to 99 so that a reported 0 is a real exit code.
    DWORD code = 99;
    ASSERT_TRUE(second.WaitExit(10000, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(WindowsOfProcess(second.Id(), nullptr, nullptr, false).empty());
    // The running instance answered by coming to the front.
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == main; }, 5000));
    EXPECT_TRUE(program.Proc().Running());
}

TEST(Startup, CloseArgumentEndsTheRunningInstanceAtOnce) {
    ProgramFolder folder;
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());

    Process closer = Process::Start(folder.ProgramPath(), "-close", folder.Path());
    DWORD code = 99;
    ASSERT_TRUE(closer.WaitExit(10000, &code));
    EXPECT_EQ(code, 0u);
    // SendMessage returned only after the instance handled it: it is ending or gone.
    EXPECT_TRUE(program.Proc().WaitExit(5000));
    EXPECT_EQ(FindMessageBox(program.Proc().Id()), nullptr);
    // Ending through -close leaves Config.ini without an Other/Left key.
    EXPECT_EQ(folder.ReadIni("Config.ini", "Other", "Left"), "<missing>");
}

TEST(Startup, CloseArgumentWithNothingRunningJustExits) {
    ProgramFolder folder;
    Process closer = Process::Start(folder.ProgramPath(), "-close", folder.Path());
    DWORD code = 99;
    ASSERT_TRUE(closer.WaitExit(10000, &code));
    EXPECT_EQ(code, 0u);
    // With no instance running, the closer exits with 0 and leaves no window of the main class
    // behind.
    EXPECT_EQ(FindWindowA(MainWindowClass, nullptr), nullptr);
}

TEST(Startup, CloseArgumentIsExactAndOnlyFirst) {
    // Upper-case "-CLOSE", and "-close" as a second word, both start an ordinary instance.
    for (const char* args : {"-CLOSE", "something -close"}) {
        ProgramFolder folder;
        Program program(folder);
        program.Start(args);
        EXPECT_TRUE(program.WaitMainWindowVisible()) << args;
        EXPECT_TRUE(program.Proc().Running()) << args;
    }
}

TEST(Startup, ReleaseNameKeepsItsDataInLocalAppDataAndCreatesIt) {
    const std::string dataDir = LocalAppDataFolder() + "\\Valdrem\\Pixmoor";
    // RemoveDirectoryA removes only empty folders, so this clears them just when nothing is
    // inside; the check below holds either way.
    RemoveDirectoryA(dataDir.c_str());
    RemoveDirectoryA((LocalAppDataFolder() + "\\Valdrem").c_str());
    ProgramFolder folder("Pixmoor.exe");
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    const DWORD attributes = GetFileAttributesA(dataDir.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}
