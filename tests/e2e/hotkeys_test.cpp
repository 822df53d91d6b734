// Global hotkeys: the hook library claims configured key combinations anywhere on the desktop
// and the program runs the capture of the hotkey's index.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/constants.h"
#include "tests/e2e/bench/bench.h"

using namespace e2e;

namespace {

constexpr int kCtrl = 1, kAlt = 2, kShift = 4;

// A program folder with a pattern window of its own (its key log lands in the same folder),
// the images saved automatically into a folder of their own.
class HotkeyBench {
public:
    HotkeyBench() {
        CreateDirectoryA(ImageDir().c_str(), nullptr);
        folder.WriteIni("Config.ini", "OutPut", "ImageDir", ImageDir());
        folder.WriteIni("Config.ini", "OutPut", "OutPut", "2");  // Auto Save
        folder.WriteIni("Config.ini", "Interface", "ShowToolsBar", "1");
    }

    void SetHotkeys(const std::vector<std::pair<int, int>>& entries, int count) { WriteHotkeys(folder, entries, count); }

    void Start() {
        program.Start();
        ASSERT_TRUE(program.WaitMainWindowVisible());
        fixture = std::make_unique<PatternWindow>(300, 300, 300, 200, "", &folder);
        ASSERT_NE(fixture->hwnd, nullptr);
        Focus();
    }

    void Focus() { ASSERT_TRUE(fixture->BringToFront()); }

    // Presses the combination on a second thread: while the program captures, its hook (and so
    // SendInput) may wait for it. Like a person, it keeps the modifiers down a moment after the
    // key: the program reads them again when the library's message arrives.
    void Press(std::vector<WORD> keys) {
        sender_.Send([keys] {
            // The keys of the combination go down together: with a gap between them the
            // first combination after start-up was now and then not claimed (under study).
            for (WORD k : keys) KeyDown(k);
            Sleep(kHoldMs);
            KeyUp(keys.back());
            Sleep(300);
            for (auto it = keys.rbegin() + 1; it != keys.rend(); ++it) KeyUp(*it);
        });
    }
    void WaitSent() { sender_.Wait(); }

    std::string FixtureLog() const { return fixture->Log(); }
    bool FixtureGot(const std::string& line) const { return fixture->Got(line); }
    std::string ImageDir() const { return folder.Path() + "images"; }
    int ImageCount() const { return static_cast<int>(FilesIn(ImageDir()).size()); }
    bool MainVisible() const { return IsWindowVisible(program.MainWindow()) != FALSE; }

    ProgramFolder folder;
    Program program{folder};
    std::unique_ptr<PatternWindow> fixture;

private:
    InputSender sender_;
};

}  // namespace

TEST(Hotkeys, ClaimedCombinationRunsFullCaptureOnceAndNeverReachesTheFocusedWindow) {
    HotkeyBench b;
    b.SetHotkeys({{VK_F1, kCtrl | kShift}}, 1);
    b.Start();

    b.Press({VK_CONTROL, VK_SHIFT, VK_F1});
    b.WaitSent();
    EXPECT_TRUE(WaitFor([&] { return b.ImageCount() == 1; }, 10000)) << "the capture did not run";
    EXPECT_TRUE(b.program.WaitMainWindowVisible(10000)) << "ShowToolsBar brings the toolbar back";
    // The program's own reaction is done: one capture, and F1 was kept from the fixture.
    Pause(500);
    EXPECT_EQ(b.ImageCount(), 1);
    EXPECT_TRUE(b.FixtureGot("key 17")) << "the modifiers pass on: " << b.FixtureLog();
    EXPECT_FALSE(b.FixtureGot("key 112")) << b.FixtureLog();

    // An unconfigured combination (extra Alt) passes on to the focused window.
    b.Focus();
    b.Press({VK_CONTROL, VK_MENU, VK_SHIFT, VK_F1});
    b.WaitSent();
    EXPECT_TRUE(WaitFor([&] { return b.FixtureGot("key 112"); }, 5000)) << b.FixtureLog();
    EXPECT_TRUE(b.MainVisible());
}

TEST(Hotkeys, HotkeyIsIgnoredWhileThePreviewWindowIsOpen) {
    HotkeyBench b;
    b.folder.WriteIni("Config.ini", "OutPut", "OutPut", "0");  // Ask: the preview window
    b.SetHotkeys({{VK_F1, kCtrl | kShift}}, 1);
    b.Start();

    b.Press({VK_CONTROL, VK_SHIFT, VK_F1});
    b.WaitSent();
    auto previews = [&] { return WindowsOfProcess(b.program.Proc().Id(), "TAsk"); };
    ASSERT_TRUE(WaitFor([&] { return previews().size() == 1; }, 15000)) << "fixture got: " << b.FixtureLog();
    ASSERT_TRUE(WaitFor([&] { return b.ImageCount() == 1; }, 5000));

    b.Press({VK_CONTROL, VK_SHIFT, VK_F1});
    b.WaitSent();
    Pause(1500);
    EXPECT_EQ(previews().size(), 1u);
    EXPECT_EQ(b.ImageCount(), 1);
    EXPECT_FALSE(b.FixtureGot("key 112")) << "the combination is still claimed: " << b.FixtureLog();

    // Once the preview has closed, the hotkey works again.
    PostMessageA(previews().front(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return previews().empty(); }, 5000));
    ASSERT_TRUE(b.program.WaitMainWindowVisible(5000));
    b.Focus();
    b.Press({VK_CONTROL, VK_SHIFT, VK_F1});
    b.WaitSent();
    EXPECT_TRUE(WaitFor([&] { return b.ImageCount() == 2; }, 15000));
    if (!previews().empty()) PostMessageA(previews().front(), WM_CLOSE, 0, 0);
}

TEST(Hotkeys, CombinationWorksWhileTheToolbarHasTheFocus) {
    HotkeyBench b;
    b.SetHotkeys({{VK_F1, kCtrl | kShift}}, 1);
    b.Start();
    for (int round = 1; round <= 3; ++round) {
        HWND main = b.program.MainWindow();
        ASSERT_TRUE(WaitFor([&] {
            SetForegroundWindow(main);
            return GetForegroundWindow() == main;
        }, 5000, 200));
        b.Press({VK_CONTROL, VK_SHIFT, VK_F1});
        b.WaitSent();
        EXPECT_TRUE(WaitFor([&] { return b.ImageCount() == round; }, 10000)) << "round " << round << ": " << b.ImageCount();
        ASSERT_TRUE(b.program.WaitMainWindowVisible(10000));
    }
}

TEST(Hotkeys, SameCombinationTwiceRunsActiveCaptureThenArmsTheScrollPick) {
    HotkeyBench b;
    const std::pair<int, int> unused{-1, -1};
    b.SetHotkeys({unused, {'K', kAlt}, unused, unused, unused, unused, {'K', kAlt}}, 7);
    b.Start();

    b.Press({VK_MENU, 'K'});
    b.WaitSent();
    // Active capture ran to its end, then the scroll pick is armed: the toolbar stays hidden.
    EXPECT_TRUE(WaitFor([&] { return b.ImageCount() == 1; }, 10000));
    Pause(1000);
    EXPECT_FALSE(b.MainVisible());
    EXPECT_EQ(b.ImageCount(), 1);
    EXPECT_FALSE(b.FixtureGot("key 75")) << b.FixtureLog();
    // Esc cancels the armed pick, which brings the toolbar back; the fixture never sees that Esc.
    b.Press({VK_ESCAPE});
    b.WaitSent();
    EXPECT_TRUE(b.program.WaitMainWindowVisible(5000));
    EXPECT_FALSE(b.FixtureGot("key 27")) << b.FixtureLog();
    EXPECT_EQ(b.ImageCount(), 1);
}

TEST(Hotkeys, IndexBeyondTheCaptureModesHidesTheToolbarAndCapturesNothing) {
    HotkeyBench b;
    const std::pair<int, int> unused{-1, -1};
    b.SetHotkeys({{VK_F1, kCtrl | kShift}, unused, unused, unused, unused, unused, unused, unused,
                  {VK_F2, kCtrl | kShift}},
                 9);
    b.Start();

    b.Press({VK_CONTROL, VK_SHIFT, VK_F2});
    b.WaitSent();
    EXPECT_TRUE(WaitFor([&] { return !b.MainVisible(); }, 5000));
    Pause(1000);
    EXPECT_EQ(b.ImageCount(), 0);
    EXPECT_FALSE(b.FixtureGot("key 113")) << "a configured combination is claimed whatever its index";
    // Hotkeys stay enabled: the Full capture hotkey still works.
    b.Focus();
    b.Press({VK_CONTROL, VK_SHIFT, VK_F1});
    b.WaitSent();
    EXPECT_TRUE(WaitFor([&] { return b.ImageCount() == 1; }, 10000));
}

TEST(Hotkeys, HotkeyDuringTheSplashCapturesWithTheSettingsInForce) {
    HotkeyBench b;
    b.SetHotkeys({{VK_F1, kCtrl | kShift}}, 1);
    b.program.Start("", false);
    HWND splash = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        std::vector<HWND> found = WindowsOfProcess(b.program.Proc().Id(), "PixmoorAboutForm");
        splash = found.empty() ? nullptr : found.front();
        return splash != nullptr;
    }, 15000));
    b.Press({VK_CONTROL, VK_SHIFT, VK_F1});
    b.WaitSent();
    // Stored where the settings say: they were read before the hotkeys went live.
    EXPECT_TRUE(WaitFor([&] { return b.ImageCount() == 1; }, 10000)) << "the capture did not run";
    EXPECT_TRUE(b.program.WaitMainWindowVisible(10000));
    EXPECT_TRUE(b.program.Proc().Running());
}

TEST(Hotkeys, CountZeroGivesNoHotkeys) {
    HotkeyBench b;
    b.SetHotkeys({{VK_F1, kCtrl | kShift}}, 0);
    b.Start();

    b.Press({VK_CONTROL, VK_SHIFT, VK_F1});
    b.WaitSent();
    EXPECT_TRUE(WaitFor([&] { return b.FixtureGot("key 112"); }, 5000)) << b.FixtureLog();
    EXPECT_TRUE(b.MainVisible());
    EXPECT_EQ(b.ImageCount(), 0);
}

TEST(Hotkeys, MalformedHotKeyFileShowsTheConversionErrorAndTheProgramRuns) {
    HotkeyBench b;
    b.SetHotkeys({{VK_F1, kCtrl | kShift}}, 1);
    b.folder.WriteIni("HotKey.ini", "HotKey", "CASKey0", "5x");
    b.program.Start();
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(b.program.Proc().Id())) != nullptr; }));
    EXPECT_NE(DialogText(box).find("'5x' is not a valid integer value"), std::string::npos) << DialogText(box);
    // The settings loader reads the same file and may say so too, after the splash screen:
    // answer boxes until the toolbar shows.
    for (int i = 0; i < 3 && box; ++i) {
        ClickDialogButton(box, "OK");
        WaitFor([&] { return !IsWindow(box); }, 3000);
        box = nullptr;
        WaitFor([&] {
            box = FindMessageBox(b.program.Proc().Id());
            HWND main = b.program.MainWindow();
            return box != nullptr || (main && IsWindowVisible(main));
        }, 8000);
    }
    EXPECT_TRUE(b.program.WaitMainWindowVisible());
    EXPECT_TRUE(b.program.Proc().Running());
}

TEST(Hotkeys, MissingHookLibraryIsReportedOnceAndTheProgramRunsWithoutIt) {
    ProgramFolder folder;
    DeleteFileA(folder.File("Kestrix.dll").c_str());
    folder.WriteIni("HotKey.ini", "HotKey", "Count", "1");
    folder.WriteIni("HotKey.ini", "HotKey", "HotKey0", "112");
    folder.WriteIni("HotKey.ini", "HotKey", "CASKey0", "5");
    Program program(folder);
    program.Start();
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(program.Proc().Id())) != nullptr; }));
    EXPECT_EQ(WindowCaption(box), ProductTitle);
    EXPECT_NE(DialogText(box).find("Kestrix.dll"), std::string::npos) << DialogText(box);
    ClickDialogButton(box, "OK");
    EXPECT_TRUE(program.WaitMainWindowVisible());
    // No second notice.
    Pause(1000);
    EXPECT_EQ(FindMessageBox(program.Proc().Id()), nullptr);
    EXPECT_TRUE(program.Proc().Running());
}
