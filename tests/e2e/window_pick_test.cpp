// Window capture: a red frame follows the window under the cursor; a left click captures that
// window (a child control alone), a right click or Esc ends the pick with nothing captured, and
// the picking click never reaches the window beneath.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/bench/bench.h"

using namespace e2e;

namespace {

constexpr WORD kPickKey = VK_F3;  // Ctrl+Shift+F3 starts Window capture (hotkey index 2)

// Settings are written in the constructor, before Start launches the program, so every test sees
// automatic saving into its own images folder, no cursor in captures and no capture delay. Tests
// that need a different setting, such as ShowToolsBar, overwrite it between construction and
// Start.
class PickBench {
public:
    PickBench() {
        // The return value is ignored, so a folder that already exists does not stop the bench.
        CreateDirectoryA(ImageDir().c_str(), nullptr);
        folder.WriteIni("Config.ini", "OutPut", "ImageDir", ImageDir());
        folder.WriteIni("Config.ini", "OutPut", "OutPut", "2");  // Auto Save
        folder.WriteIni("Config.ini", "OutPut", "CaptureMouse", "0");
        folder.WriteIni("Config.ini", "Interface", "ShowToolsBar", "1");
        folder.WriteIni("Config.ini", "Interface", "DelayTimeIndex", "0");
        // Three hotkey entries are declared: entries 0 and 1 get -1 for both key and modifiers,
        // and only entry 2 carries kPickKey, the one ArmPick's key presses are aimed at.
        folder.WriteIni("HotKey.ini", "HotKey", "Count", "3");
        for (int i = 0; i < 2; ++i) {
            folder.WriteIni("HotKey.ini", "HotKey", "HotKey" + std::to_string(i), "-1");
            folder.WriteIni("HotKey.ini", "HotKey", "CASKey" + std::to_string(i), "-1");
        }
        folder.WriteIni("HotKey.ini", "HotKey", "HotKey2", std::to_string(kPickKey));
        folder.WriteIni("HotKey.ini", "HotKey", "CASKey2", "5");
    }

    void Start(const std::string& fixtureOptions = "") {
        program.Start();
        ASSERT_TRUE(program.WaitMainWindowVisible());
        // The options are appended after a space, e.g. Start("--no-repaint") passes "Pick --button
        // --no-repaint"; with the default an extra trailing space is passed.
        fixture = std::make_unique<PatternWindow>(200, 150, 400, 300, "Pick --button " + fixtureOptions, &folder);
        ASSERT_NE(fixture->hwnd, nullptr);
        // The fixture must be on top so that the window under the cursor during the pick is the
        // fixture or its button.
        ASSERT_TRUE(fixture->BringToFront());
        Pause(300);
    }

    HWND FixtureWindow() const { return fixture->hwnd; }
    HWND FixtureButton() const { return fixture->Button(); }
    RECT RectOf(HWND w) const {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    }

    // Input goes out on a second thread: SendInput waits for the program's hooks, and the
    // program may be busy capturing.
    void Send(std::function<void()> input) { sender_.Send(std::move(input)); }
    // Blocks until the queued input has been sent; every test calls it before checking effects, so
    // checks never race the sender thread.
    void WaitSent() { sender_.Wait(); }

    // Starts Window capture by its hotkey; the pick is armed once the toolbar has gone.
    void ArmPick() {
        // The modifiers go down first and come up last, so Ctrl and Shift are held for the whole
        // time F3 is down.
        Send([] {
            KeyDown(VK_CONTROL);
            Sleep(kKeyGapMs);
            KeyDown(VK_SHIFT);
            Sleep(kKeyGapMs);
            KeyDown(kPickKey);
            Sleep(kHoldMs);
            KeyUp(kPickKey);
            Sleep(150);
            KeyUp(VK_SHIFT);
            KeyUp(VK_CONTROL);
        });
        WaitSent();
        // A hidden toolbar is the only sign used that the pick has started; without this wait the
        // mouse moves could come before the pick is ready.
        ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(program.MainWindow()); }, 5000));
    }

    // The red frame lies along the inside of a window's edges.
    static bool IsRed(gfx::Color c) { return gfx::RedOf(c) == 255 && gfx::GreenOf(c) == 0 && gfx::BlueOf(c) == 0; }
    // Counts only exact 255,0,0 pixels, so anti-aliased or blended reds are not counted.
    static int RedPixels(const gfx::Bitmap24& image) {
        int red = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) red += IsRed(image.GetPixel(x, y));
        return red;
    }
    // Checks four pixels, each one pixel in from the middle of an edge. For a 120 x 40 grab these
    // are (1,20), (118,20), (60,1) and (60,38). All must be pure red, so a frame in its off phase
    // gives false.
    bool FrameShown(const RECT& r) const {
        const gfx::Bitmap24 shot = GrabRect(r);
        const int w = shot.Width(), h = shot.Height();
        return IsRed(shot.GetPixel(1, h / 2)) && IsRed(shot.GetPixel(w - 2, h / 2)) &&
               IsRed(shot.GetPixel(w / 2, 1)) && IsRed(shot.GetPixel(w / 2, h - 2));
    }

    std::string FixtureLog() const { return fixture->Log(); }
    bool FixtureGot(const std::string& line) const { return fixture->Got(line); }
    // Plain concatenation, so this relies on Path() ending with a separator.
    std::string ImageDir() const { return folder.Path() + "images"; }
    std::vector<std::string> Images() const { return FilesIn(ImageDir()); }
    bool MainVisible() const { return IsWindowVisible(program.MainWindow()) != FALSE; }

    // After a pick the mouse hook is gone: a right click reaches the fixture again.
    void ExpectRightClickReachesFixture() {
        // The point 60,120 inside the fixture window matches the spot used by the cancel test. The
        // fixture's log must show both halves of the right click.
        const RECT r = RectOf(FixtureWindow());
        Send([r] { Click(r.left + 60, r.top + 120, true); });
        WaitSent();
        EXPECT_TRUE(WaitFor([&] { return FixtureGot("rbuttondown") && FixtureGot("rbuttonup"); }, 5000))
            << FixtureLog();
    }

    ProgramFolder folder;
    Program program{folder};
    std::unique_ptr<PatternWindow> fixture;

private:
    InputSender sender_;
};

}  // namespace

TEST(WindowPick, LeftClickOnAChildControlCapturesExactlyThatControl) {
    PickBench b;
    b.Start();
    HWND button = b.FixtureButton();
    ASSERT_NE(button, nullptr);
    const RECT r = b.RectOf(button);
    b.ArmPick();

    // The cursor is placed first and the frame awaited before clicking, so the click picks the
    // button and not whatever was under the pointer earlier.
    MoveMouse(r.left + 60, r.top + 20);
    ASSERT_TRUE(WaitFor([&] { return b.FrameShown(r); }, 3000)) << "no red frame on the button";
    SaveScreenshot("WindowPick.RedFrameOnButton");
    b.Send([r] { Click(r.left + 60, r.top + 20); });
    b.WaitSent();

    ASSERT_TRUE(WaitFor([&] { return b.Images().size() == 1; }, 10000));
    EXPECT_TRUE(b.program.WaitMainWindowVisible(5000)) << "ShowToolsBar brings the toolbar back";
    gfx::Bitmap24 image;
    // Loading is retried because the file can appear in the folder before it can be decoded.
    ASSERT_TRUE(WaitFor([&] { image = LoadImageFile(b.Images().front()); return !image.IsEmpty(); }, 5000));
    EXPECT_EQ(image.Width(), r.right - r.left);
    EXPECT_EQ(image.Height(), r.bottom - r.top);
    // The button as it looks on the screen, without the frame (the cursor is not drawn).
    MoveMouse(r.right + 200, r.bottom + 150);
    Pause(300);
    const gfx::Bitmap24 onScreen = GrabRect(r);
    // Allows up to 5% of pixels to differ. For a 120 x 40 button that is 4800 / 20 = 240 pixels.
    EXPECT_LT(CountDifferentPixels(image, onScreen), (r.right - r.left) * (r.bottom - r.top) / 20);
    EXPECT_EQ(PickBench::RedPixels(image), 0) << "the frame is gone before the copy";
    EXPECT_FALSE(b.FixtureGot("button clicked")) << "the picking click stays away from the button";
    b.ExpectRightClickReachesFixture();
}

TEST(WindowPick, FrameBlinksAndMovesToTheNextWindow) {
    PickBench b;
    b.Start();
    const RECT buttonRect = b.RectOf(b.FixtureButton());
    const RECT windowRect = b.RectOf(b.FixtureWindow());
    b.ArmPick();

    MoveMouse(buttonRect.left + 60, buttonRect.top + 20);
    ASSERT_TRUE(WaitFor([&] { return b.FrameShown(buttonRect); }, 3000));
    // 600 ms on, 600 ms off.
    EXPECT_TRUE(WaitFor([&] { return !b.FrameShown(buttonRect); }, 2000, 20));
    EXPECT_TRUE(WaitFor([&] { return b.FrameShown(buttonRect); }, 2000, 20));

    MoveMouse(windowRect.left + 300, windowRect.top + 200);
    ASSERT_TRUE(WaitFor([&] { return b.FrameShown(windowRect); }, 3000)) << "the frame did not follow";
    SaveScreenshot("WindowPick.RedFrameOnWindow");
    EXPECT_FALSE(b.FrameShown(buttonRect));

    b.Send([] { PressKeys({VK_ESCAPE}); });
    b.WaitSent();
    EXPECT_TRUE(b.program.WaitMainWindowVisible(5000));
    EXPECT_TRUE(WaitFor([&] { return !b.FrameShown(windowRect); }, 2000)) << "the frame stays after the pick";
}

TEST(WindowPick, RightClickOrEscEndsThePickWithNothingCapturedOrDelivered) {
    // Each pass builds a fresh bench, so the Esc pass does not inherit images or fixture log lines
    // from the right-click pass.
    for (bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc ? "Esc" : "right click");
        PickBench b;
        b.Start();
        const RECT r = b.RectOf(b.FixtureWindow());
        b.ArmPick();
        // A spot the toolbar, back after the pick, does not cover: the release must not reach
        // the window there.
        MoveMouse(r.left + 60, r.top + 120);
        ASSERT_TRUE(WaitFor([&] { return b.FrameShown(r); }, 3000));

        if (byEsc)
            b.Send([] { PressKeys({VK_ESCAPE}); });
        else
            b.Send([r] { Click(r.left + 60, r.top + 120, true, 150); });
        b.WaitSent();
        EXPECT_TRUE(b.program.WaitMainWindowVisible(5000));
        // Absence cannot be waited for, so this pause gives a late image or late delivered input
        // time to show up before the negative checks.
        Pause(500);
        EXPECT_TRUE(b.Images().empty());
        EXPECT_FALSE(b.FixtureGot("rbuttondown")) << b.FixtureLog();
        EXPECT_FALSE(b.FixtureGot("rbuttonup")) << b.FixtureLog();
        // 27 is the virtual-key code of Esc, so this line would mean the Esc press reached the
        // fixture.
        EXPECT_FALSE(b.FixtureGot("key 27")) << b.FixtureLog();
        b.ExpectRightClickReachesFixture();
    }
}

TEST(WindowPick, WithoutShowToolsBarTheToolbarStaysHiddenAfterThePick) {
    PickBench b;
    // This must come before Start, and it replaces the 1 written by the constructor.
    b.folder.WriteIni("Config.ini", "Interface", "ShowToolsBar", "0");
    b.Start();
    const RECT r = b.RectOf(b.FixtureWindow());
    b.ArmPick();
    MoveMouse(r.left + 300, r.top + 200);
    ASSERT_TRUE(WaitFor([&] { return b.FrameShown(r); }, 3000));
    b.Send([r] { Click(r.left + 300, r.top + 200); });
    b.WaitSent();
    ASSERT_TRUE(WaitFor([&] { return b.Images().size() == 1; }, 10000));
    Pause(500);
    EXPECT_FALSE(b.MainVisible());
    const gfx::Bitmap24 image = LoadImageFile(b.Images().front());
    EXPECT_EQ(image.Width(), r.right - r.left);
    EXPECT_EQ(image.Height(), r.bottom - r.top);
    b.ExpectRightClickReachesFixture();
}

// A window that does not repaint (busy or hung) keeps whatever is drawn on it: the frame's
// pixels are put back by the pick itself, before the copy and when the pick ends otherwise.
TEST(WindowPick, TheFrameLeavesNoTraceOnAWindowThatDoesNotRepaint) {
    // Runs the same check for a finished pick and for both ways of cancelling, each with its own
    // bench.
    for (const char* ending : {"pick", "Esc", "right click"}) {
        SCOPED_TRACE(ending);
        const std::string how = ending;
        PickBench b;
        b.Start("--no-repaint");
        HWND button = b.FixtureButton();
        ASSERT_NE(button, nullptr);
        const RECT r = b.RectOf(button);
        // The reference grab is taken with the pointer away and before the pick starts, so it
        // holds no frame pixels, as the next assertion confirms.
        MoveMouse(r.right + 200, r.bottom + 150);
        Pause(300);
        const gfx::Bitmap24 before = GrabRect(r);
        ASSERT_EQ(PickBench::RedPixels(before), 0);
        b.ArmPick();
        MoveMouse(r.left + 60, r.top + 20);
        ASSERT_TRUE(WaitFor([&] { return b.FrameShown(r); }, 3000)) << "no red frame on the button";

        if (how == "pick")
            b.Send([r] { Click(r.left + 60, r.top + 20); });
        else if (how == "Esc")
            b.Send([] { PressKeys({VK_ESCAPE}); });
        else
            b.Send([r] { Click(r.left + 60, r.top + 20, true, 150); });
        b.WaitSent();
        ASSERT_TRUE(b.program.WaitMainWindowVisible(5000));
        if (how == "pick") {
            ASSERT_TRUE(WaitFor([&] { return b.Images().size() == 1; }, 10000));
            gfx::Bitmap24 image;
            ASSERT_TRUE(WaitFor([&] { image = LoadImageFile(b.Images().front()); return !image.IsEmpty(); }, 5000));
            EXPECT_EQ(PickBench::RedPixels(image), 0) << "the frame is in the picture";
            // Exact equality is required: the window never redraws itself, so any frame pixel left
            // behind would stay in the copy.
            EXPECT_EQ(CountDifferentPixels(image, before), 0);
        }
        MoveMouse(r.right + 200, r.bottom + 150);
        // The grab is taken right after moving the pointer away, with no pause, because on a
        // window that does not repaint only the pick itself can have restored these pixels.
        const gfx::Bitmap24 after = GrabRect(r);
        EXPECT_EQ(PickBench::RedPixels(after), 0) << "a red line stays on the screen";
        EXPECT_EQ(CountDifferentPixels(after, before), 0);
        // A finished pick is already checked above, so the checks that nothing was saved or
        // delivered apply only to Esc and the right click.
        if (how == "pick") continue;
        EXPECT_TRUE(b.Images().empty());
        EXPECT_FALSE(b.FixtureGot("rbuttonup")) << b.FixtureLog();
    }
}
