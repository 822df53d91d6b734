// Shape and Polygon capture through the selection overlay, driven with a person's timing over
// the pattern window: the stored pictures, cancelling, and the program afterwards.
#include <gtest/gtest.h>

#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

constexpr gfx::Color kWhite = gfx::MakeColor(255, 255, 255);

gfx::Color PatternPixel(int x, int y) { return gfx::MakeColor((x * 5) & 255, (y * 3) & 255, (x ^ y) & 255); }

HWND Overlay(DWORD pid) {
    auto windows = WindowsOfProcess(pid, "TCaptureForm");
    return windows.empty() ? nullptr : windows.front();
}

bool PointerAt(POINT p) {
    POINT now{};
    GetCursorPos(&now);
    return now.x == p.x && now.y == p.y;
}

// Moves the pointer to `to` in small steps, each one arrived before the next.
void MoveInSteps(POINT from, POINT to, int steps = 10) {
    for (int i = 1; i <= steps; ++i) {
        const POINT p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        MoveMouse(p.x, p.y);
        WaitFor([&] { return PointerAt(p); }, 2000, 5);
        Pause(15);
    }
}

// A button held as long as a person holds it.
void PressButton(POINT p, bool right = false) {
    MouseButton(true, p.x, p.y, right);
    Pause(110);
    MouseButton(false, p.x, p.y, right);
}

void TapKey(WORD vk) {
    KeyDown(vk);
    Pause(110);
    KeyUp(vk);
}

// Whether the screen at p shows the inverse of the pattern there (a rubber band drawn on it).
bool InvertedAt(POINT screen, POINT client) {
    const gfx::Bitmap24 px = GrabRect({screen.x, screen.y, screen.x + 1, screen.y + 1});
    return px.GetPixel(0, 0) == (~PatternPixel(client.x, client.y) & 0xFFFFFF);
}

class Selection : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pattern_.hwnd, nullptr);
        session_.Start();
        POINT origin{0, 0};
        ClientToScreen(pattern_.hwnd, &origin);
        origin_ = origin;
        pattern_.BringToFront();
    }

    POINT At(int clientX, int clientY) const { return {origin_.x + clientX, origin_.y + clientY}; }

    // Starts a capture by its hotkey and waits for the overlay and its first timer tick.
    void Open(int mode) {
        ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(session_.Prog().MainWindow()) != 0; }));
        session_.Request(mode);
        ASSERT_TRUE(WaitFor([&] { return Overlay(session_.Pid()) != nullptr; })) << SaveScreenshot("overlay-missing");
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == Overlay(session_.Pid()); }));
        Pause(250);  // the panel comes after 100 ms; the crosshair with it
    }

    // After any ending: no overlay, the toolbar back (ShowToolsBar is on).
    void ExpectEnded() {
        EXPECT_TRUE(WaitFor([&] { return Overlay(session_.Pid()) == nullptr; })) << SaveScreenshot("overlay-stays");
        EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(session_.Prog().MainWindow()) != 0; }))
            << "the toolbar did not come back";
    }

    PatternWindow pattern_{100, 80, 460, 340};
    CaptureSession session_{CaptureOptions{.output = 2, .format = 0, .showToolsBar = true}};
    POINT origin_{};
};

}  // namespace

TEST_F(Selection, RectangleDraggedWithTheMouseIsThePatternBlockExactly) {
    Open(3);
    const POINT anchor = At(30, 40), corner = At(230, 140);
    POINT start{anchor.x + 300, anchor.y + 200};
    MoveInSteps(start, anchor);
    PressButton(anchor);
    MoveInSteps(anchor, {corner.x - 1, corner.y - 1});
    ASSERT_TRUE(WaitFor([&] { return InvertedAt({corner.x - 2, corner.y - 2}, {228, 138}); }))
        << SaveScreenshot("selection-no-rectangle");
    SaveScreenshot("selection-rectangle");
    // The arrows nudge the pointer by one pixel; Enter captures like a left click.
    TapKey(VK_RIGHT);
    TapKey(VK_DOWN);
    ASSERT_TRUE(WaitFor([&] { return PointerAt(corner); }, 3000));
    ASSERT_TRUE(WaitFor([&] { return InvertedAt({corner.x - 1, corner.y - 1}, {229, 139}); }));
    TapKey(VK_RETURN);

    ASSERT_TRUE(session_.WaitImage("1.bmp")) << SaveScreenshot("selection-rectangle-not-stored");
    const gfx::Bitmap24 stored = LoadImageFile(session_.ImagePath("1.bmp"));
    ASSERT_EQ(stored.Width(), 200);
    ASSERT_EQ(stored.Height(), 100);
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) wrong += stored.GetPixel(x, y) != PatternPixel(30 + x, 40 + y);
    EXPECT_EQ(wrong, 0);
    ExpectEnded();

    session_.Request(0);  // the hotkeys work again
    EXPECT_TRUE(session_.WaitImage("2.bmp"));
}

TEST_F(Selection, EllipseChosenWithKey2IsWhiteOutsideAndStaysChosen) {
    for (const char* name : {"1.bmp", "2.bmp"}) {
        SCOPED_TRACE(name);
        Open(3);
        if (std::string(name) == "1.bmp") TapKey('2');  // the second capture opens as an ellipse by itself
        const POINT a = At(40, 30), b = At(240, 130);
        MoveInSteps(At(300, 300), a);
        PressButton(a);
        MoveInSteps(a, b);
        ASSERT_TRUE(WaitFor([&] { return InvertedAt(At(139, 30), {139, 30}) || InvertedAt(At(140, 30), {140, 30}); })) << SaveScreenshot("ellipse-missing");
        SaveScreenshot("selection-ellipse");
        PressButton(b);
        ASSERT_TRUE(session_.WaitImage(name));
        const gfx::Bitmap24 stored = LoadImageFile(session_.ImagePath(name));
        ASSERT_EQ(stored.Width(), 200);
        ASSERT_EQ(stored.Height(), 100);
        for (POINT corner : {POINT{0, 0}, POINT{199, 0}, POINT{0, 99}, POINT{199, 99}})
            EXPECT_EQ(stored.GetPixel(corner.x, corner.y), kWhite) << corner.x << "," << corner.y;
        EXPECT_EQ(stored.GetPixel(100, 50), PatternPixel(140, 80));
        EXPECT_EQ(stored.GetPixel(20, 50), PatternPixel(60, 80));
        ExpectEnded();
    }
}

TEST_F(Selection, PolygonClosedAtItsFirstPointIsCutToItsPoints) {
    Open(4);
    const POINT p0 = At(10, 10), p1 = At(200, 10), p2 = At(200, 150);
    MoveInSteps(At(300, 300), p0);
    PressButton(p0);
    MoveInSteps(p0, p1);
    PressButton(p1);
    MoveInSteps(p1, p2);
    PressButton(p2);
    const POINT close = At(12, 12);
    MoveInSteps(p2, close);
    ASSERT_TRUE(WaitFor([&] { return InvertedAt(At(100, 10), {100, 10}); }))
        << SaveScreenshot("polygon-outline-missing");
    SaveScreenshot("selection-polygon");
    PressButton(close);

    ASSERT_TRUE(session_.WaitImage("1.bmp")) << SaveScreenshot("polygon-not-stored");
    const gfx::Bitmap24 stored = LoadImageFile(session_.ImagePath("1.bmp"));
    ASSERT_EQ(stored.Width(), 190);
    ASSERT_EQ(stored.Height(), 140);
    EXPECT_EQ(stored.GetPixel(20, 120), kWhite);  // below the diagonal
    EXPECT_EQ(stored.GetPixel(150, 30), PatternPixel(160, 40));
    ExpectEnded();
}

TEST_F(Selection, EscCancelsWithNoFileAndTheNextCaptureWorks) {
    Open(3);
    const POINT a = At(50, 50);
    MoveInSteps(At(300, 300), a);
    PressButton(a);
    MoveInSteps(a, At(150, 120));
    TapKey(VK_ESCAPE);  // the selection goes, the overlay stays
    EXPECT_TRUE(WaitFor([&] { return !InvertedAt(At(100, 50), {100, 50}); }));
    EXPECT_NE(Overlay(session_.Pid()), nullptr);
    TapKey(VK_ESCAPE);
    ExpectEnded();
    EXPECT_EQ(session_.FileCount(), 0);

    Open(4);
    PressButton(At(300, 300), true);  // a right click with no points cancels too
    ExpectEnded();
    EXPECT_EQ(session_.FileCount(), 0);

    session_.Request(0);
    EXPECT_TRUE(session_.WaitImage("1.bmp"));
}
