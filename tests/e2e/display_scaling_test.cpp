// At 150 % display scaling (144 DPI) the program works in physical pixels: captures are the
// screen's own pixels, of the screen's own size.
#include <gtest/gtest.h>

#include <optional>

#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

constexpr char kDesktopKey[] = "Control Panel\\Desktop";

// The prefix's DPI, read by every process when it starts; put back as it was at the end.
class SystemDpi {
public:
    explicit SystemDpi(DWORD dpi) {
        DWORD value = 0, size = sizeof value;
        if (RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels", RRF_RT_REG_DWORD, nullptr, &value, &size) ==
            ERROR_SUCCESS)
            original_ = value;
        RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels", REG_DWORD, &dpi, sizeof dpi);
    }
    ~SystemDpi() {
        if (original_) RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels", REG_DWORD, &*original_, sizeof *original_);
        else RegDeleteKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels");
    }

private:
    std::optional<DWORD> original_;
};

// Whether a window (of any process) works per monitor. Looked up at run time: the calls are
// newer than the headers' target version.
bool PerMonitorAware(HWND window) {
    HMODULE user32 = GetModuleHandleA("user32.dll");
    auto windowContext = reinterpret_cast<HANDLE(WINAPI*)(HWND)>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
    auto awareness = reinterpret_cast<int(WINAPI*)(HANDLE)>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    constexpr int kPerMonitorAware = 2;
    return windowContext && awareness && awareness(windowContext(window)) == kPerMonitorAware;
}

}  // namespace

TEST(DisplayScaling, FullAndActiveCapturesAreTheScreensPixelsAt144Dpi) {
    SystemDpi dpi(144);
    PatternWindow pattern(100, 60, 420, 300);
    ASSERT_NE(pattern.hwnd, nullptr);
    CaptureSession session(CaptureOptions{.output = 2, .format = 2});
    session.Start();
    SaveScreenshot("dpi144-toolbar");  // to look at: the toolbar laid out at 144 DPI
    // Declared by the program itself: a program left unaware is scaled by the system on
    // Windows, and its captures come out at the unscaled size.
    EXPECT_TRUE(PerMonitorAware(session.Prog().MainWindow()));

    session.Request(0);
    ASSERT_TRUE(session.WaitImage("1.png"));
    const gfx::Bitmap24 full = LoadImageFile(session.ImagePath("1.png"));
    const gfx::Bitmap24 screen = GrabScreen();
    EXPECT_EQ(full.Width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(full.Height(), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(CountDifferentPixels(full, screen), 0) << DifferenceBox(full, screen);

    ASSERT_TRUE(pattern.BringToFront());
    RECT r;
    GetWindowRect(pattern.hwnd, &r);
    session.Request(1);
    ASSERT_TRUE(session.WaitImage("2.png"));
    const gfx::Bitmap24 window = LoadImageFile(session.ImagePath("2.png"));
    ASSERT_EQ(window.Width(), r.right - r.left);
    ASSERT_EQ(window.Height(), r.bottom - r.top);
    EXPECT_EQ(CountDifferentPixels(window, GrabRect(r)), 0);
}
