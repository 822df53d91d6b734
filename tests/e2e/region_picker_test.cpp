// Fixed region capture and the colour picker, driven by hotkey with a person's timing.
#include <gtest/gtest.h>

#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

constexpr DWORD kHoldMs = 120;
// The colour dialog's "Original" and "New" swatches.
constexpr int kOriginalSwatchId = 241;
constexpr int kNewSwatchId = 242;

// A key held as a person holds it.
void TypeKey(WORD vk) {
    KeyDown(vk);
    Pause(kHoldMs);
    KeyUp(vk);
}

// The pointer moved in steps from where it is, then left where it ended.
void MoveInSteps(int x, int y) {
    POINT from;
    GetCursorPos(&from);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        MoveMouse(from.x + (x - from.x) * i / steps, from.y + (y - from.y) * i / steps);
        Pause(25);
    }
    WaitFor([&] {
        POINT p;
        GetCursorPos(&p);
        return p.x == x && p.y == y;
    });
}

// Moves there, then a press held about as long as a person holds it.
void HeldClick(int x, int y, bool right = false) {
    MoveInSteps(x, y);
    MouseButton(true, x, y, right);
    Pause(kHoldMs);
    MouseButton(false, x, y, right);
}

void HeldClickOn(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    HeldClick((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// A control's text, asked of the control itself (GetWindowText of another process's edit
// field returns nothing).
std::string FieldText(HWND control) {
    char text[256] = "";
    SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

HWND VisibleWindow(DWORD pid, const char* className, const char* caption = nullptr) {
    const std::vector<HWND> windows = WindowsOfProcess(pid, className, caption);
    return windows.empty() ? nullptr : windows.front();
}

// The window of a class once it is up and has the keyboard (keys typed before that reach
// no one).
HWND WaitForKeyboard(DWORD pid, const char* className) {
    HWND w = WaitForWindow(pid, className);
    if (!w || !WaitFor([&] { return GetForegroundWindow() == w; })) return nullptr;
    return w;
}

bool WaitGone(DWORD pid, const char* className) {
    return WaitFor([&] { return VisibleWindow(pid, className) == nullptr; });
}

// The n-th child of a class (0-based, in creation order).
HWND Child(HWND parent, const char* className, int n) {
    HWND child = nullptr;
    for (int i = 0; i <= n; ++i) child = FindWindowExA(parent, child, className, nullptr);
    return child;
}

HWND ChildByText(HWND parent, const char* className, const std::string& text, int n = 0) {
    for (HWND child = FindWindowExA(parent, nullptr, className, nullptr); child;
         child = FindWindowExA(parent, child, className, nullptr))
        if (WindowCaption(child) == text && n-- == 0) return child;
    return nullptr;
}

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return "<clipboard busy>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void EmptyTheClipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// The pattern fixture's colour at a screen point inside its client area.
gfx::Color PatternColor(HWND pattern, int x, int y) {
    POINT origin{0, 0};
    ClientToScreen(pattern, &origin);
    const int cx = x - origin.x, cy = y - origin.y;
    return gfx::MakeColor((cx * 5) & 255, (cy * 3) & 255, (cx ^ cy) & 255);
}

gfx::Color ScreenColorAtCentre(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    return GrabRect({x, y, x + 1, y + 1}).GetPixel(0, 0);
}

class RegionSession : public CaptureSession {
public:
    RegionSession(const std::string& width, const std::string& height)
        : CaptureSession(CaptureOptions{.output = 2, .format = 2}) {
        Folder().WriteIni("Config.ini", "Interface", "FixedRegionWidth", width);
        Folder().WriteIni("Config.ini", "Interface", "FixedRegionHeight", height);
    }
    // Requests a fixed region capture and waits for its overlay.
    HWND Open() {
        Request(5);
        return WaitForKeyboard(Pid(), "PixmoorRegionForm");
    }
};

}  // namespace

// A click stores exactly the screen block around the pointer, at the configured size; a size
// chosen with Space applies to that capture only.
TEST(FixedRegion, ClickStoresTheFramedBlockAndSpaceChangesTheSizeOnce) {
    PatternWindow pattern(60, 40, 700, 560);
    ASSERT_NE(pattern.hwnd, nullptr);
    RegionSession session("121", "91");
    session.Start();
    ASSERT_TRUE(pattern.BringToFront());

    ASSERT_NE(session.Open(), nullptr) << SaveScreenshot("region-open");
    HeldClick(300, 250);
    ASSERT_TRUE(session.WaitImage("1.png")) << SaveScreenshot("region-click");
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorRegionForm"));
    // With the overlay gone (and the toolbar kept hidden) the screen is what was frozen.
    const gfx::Bitmap24 first = LoadImageFile(session.ImagePath("1.png"));
    EXPECT_EQ(first, GrabRect({300 - 60, 250 - 45, 300 - 60 + 121, 250 - 45 + 91}));

    // Space: a preset, then typing empties it, then another preset and OK.
    HWND overlay = session.Open();
    ASSERT_NE(overlay, nullptr);
    MoveInSteps(400, 330);
    SaveScreenshot("region-overlay");
    TypeKey(VK_SPACE);
    HWND dialog = WaitForKeyboard(session.Pid(), "PixmoorRegionSizeForm");
    ASSERT_NE(dialog, nullptr) << SaveScreenshot("region-no-dialog");
    HWND combo = Child(dialog, "ComboBox", 0);
    HWND widthField = Child(dialog, "Edit", 0);
    HWND heightField = Child(dialog, "Edit", 1);
    ASSERT_TRUE(combo && widthField && heightField);
    EXPECT_EQ(FieldText(widthField), "121");
    EXPECT_EQ(FieldText(heightField), "91");
    EXPECT_NE(ChildByText(dialog, "Static", "121"), nullptr);

    auto choosePreset = [&](int index) {
        HeldClickOn(combo);
        ASSERT_TRUE(WaitFor([&] { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
        // The list drops just below the box.
        RECT box;
        GetWindowRect(combo, &box);
        const int itemHeight = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
        HeldClick((box.left + box.right) / 2, box.bottom + 1 + itemHeight * index + itemHeight / 2);
        ASSERT_TRUE(WaitFor([&] { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    };
    choosePreset(2);  // "400 x 300"
    ASSERT_TRUE(WaitFor([&] { return FieldText(widthField) == "400" && FieldText(heightField) == "300"; }))
        << SaveScreenshot("region-preset");
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
    SaveScreenshot("region-size-dialog");
    HeldClickOn(widthField);
    TypeKey('7');
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(combo, CB_GETCURSEL, 0, 0) == 0; }));
    TypeKey('X');  // digits only
    EXPECT_EQ(FieldText(widthField).find('x'), std::string::npos);
    choosePreset(1);  // "320 x 240"
    ASSERT_TRUE(WaitFor([&] { return FieldText(widthField) == "320" && FieldText(heightField) == "240"; }));
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
    HeldClickOn(ChildByText(dialog, "Button", "OK"));
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(dialog); }));

    HeldClick(420, 350);
    ASSERT_TRUE(session.WaitImage("2.png")) << SaveScreenshot("region-after-size");
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorRegionForm"));
    EXPECT_EQ(LoadImageFile(session.ImagePath("2.png")), GrabRect({420 - 160, 350 - 120, 420 + 160, 350 + 120}));

    // The next capture starts from the configured size again.
    ASSERT_NE(session.Open(), nullptr);
    TypeKey(VK_RETURN);
    ASSERT_TRUE(session.WaitImage("3.png"));
    const gfx::Bitmap24 third = LoadImageFile(session.ImagePath("3.png"));
    EXPECT_EQ(third.Width(), 121);
    EXPECT_EQ(third.Height(), 91);
}

// Esc and a right click leave no file and no window; a zero size says why and captures
// nothing; a size dialog cancelled with Esc changes nothing; the next capture still works.
TEST(FixedRegion, CancelsAndAZeroSizeLeaveNothingBehind) {
    PatternWindow pattern(60, 40, 500, 400);
    ASSERT_NE(pattern.hwnd, nullptr);
    RegionSession session("0", "50");
    session.Start();

    HWND overlay = session.Open();
    ASSERT_NE(overlay, nullptr);
    auto overlayHasKeyboard = [&] { return WaitFor([&] { return GetForegroundWindow() == overlay; }); };
    MoveInSteps(200, 200);
    TypeKey(VK_RETURN);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(session.Pid())) != nullptr && GetForegroundWindow() == box; }))
        << SaveScreenshot("region-zero");
    EXPECT_NE(DialogText(box).find("0 x 50"), std::string::npos) << DialogText(box);
    SaveScreenshot("region-zero-size");
    TypeKey(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(session.Pid()) == nullptr; }));
    EXPECT_NE(VisibleWindow(session.Pid(), "PixmoorRegionForm"), nullptr);

    // Space, Esc: still zero.
    ASSERT_TRUE(overlayHasKeyboard());
    TypeKey(VK_SPACE);
    HWND dialog = WaitForKeyboard(session.Pid(), "PixmoorRegionSizeForm");
    ASSERT_NE(dialog, nullptr);
    TypeKey(VK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(dialog); }));
    HeldClick(220, 210);
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(session.Pid())) != nullptr && GetForegroundWindow() == box; }));
    TypeKey(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(session.Pid()) == nullptr; }));

    ASSERT_TRUE(overlayHasKeyboard());
    TypeKey(VK_ESCAPE);
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorRegionForm"));

    session.Folder().WriteIni("Config.ini", "Interface", "FixedRegionWidth", "64");
    session.Prog().End();
    session.Start();
    ASSERT_NE(session.Open(), nullptr);
    HeldClick(200, 200, true);
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorRegionForm"));
    ASSERT_NE(session.Open(), nullptr);
    TypeKey(VK_ESCAPE);
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorRegionForm"));
    EXPECT_EQ(session.FileCount(), 0);

    ASSERT_NE(session.Open(), nullptr);
    HeldClick(150, 150);
    ASSERT_TRUE(session.WaitImage("1.png"));
    EXPECT_EQ(LoadImageFile(session.ImagePath("1.png")).Width(), 64);
    EXPECT_EQ(session.FileCount(), 1);
}

namespace {

class PickerSession : public CaptureSession {
public:
    PickerSession() : CaptureSession(CaptureOptions{.output = 2, .format = 2}) {}
    HWND Open() {
        Request(7);
        return WaitForKeyboard(Pid(), "PixmoorPickerForm");
    }
    // Clicks at (x, y) in the open picker and waits for the colour dialog.
    HWND PickAt(int x, int y) {
        HeldClick(x, y);
        return WaitForWindow(Pid(), "PixmoorPickAskForm");
    }
};

}  // namespace

// "Copy" beside each notation puts exactly that text on the clipboard and closes both windows.
TEST(Picker, CopyPutsEachNotationOnTheClipboard) {
    PatternWindow pattern(60, 40, 500, 400);
    ASSERT_NE(pattern.hwnd, nullptr);
    PickerSession session;
    session.Start();
    ASSERT_TRUE(pattern.BringToFront());

    const struct {
        int x, y, field;
    } picks[] = {{300, 200, 0}, {217, 333, 1}, {410, 150, 2}};
    for (const auto& pick : picks) {
        const gfx::Color c = PatternColor(pattern.hwnd, pick.x, pick.y);
        char hex[8], rgb[16];
        snprintf(hex, sizeof hex, "%02X%02X%02X", gfx::RedOf(c), gfx::GreenOf(c), gfx::BlueOf(c));
        snprintf(rgb, sizeof rgb, "%d, %d, %d", gfx::RedOf(c), gfx::GreenOf(c), gfx::BlueOf(c));
        const std::string texts[] = {hex, rgb, std::to_string(c)};
        SCOPED_TRACE(texts[1]);

        ASSERT_NE(session.Open(), nullptr) << SaveScreenshot("picker-open");
        if (pick.field == 0) {
            MoveInSteps(pick.x, pick.y);
            SaveScreenshot("picker-overlay");
        }
        HWND dialog = session.PickAt(pick.x, pick.y);
        ASSERT_NE(dialog, nullptr) << SaveScreenshot("picker-no-dialog");
        if (pick.field == 0) SaveScreenshot("picker-dialog");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(FieldText(Child(dialog, "Edit", 3 + i)), texts[i]);
        EXPECT_EQ(ScreenColorAtCentre(GetDlgItem(dialog, kNewSwatchId)), c);

        EmptyTheClipboard();
        HeldClickOn(ChildByText(dialog, "Button", "Copy", pick.field));
        ASSERT_TRUE(WaitFor([&] { return ClipboardText() == texts[pick.field]; })) << ClipboardText();
        EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorPickAskForm"));
        EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorPickerForm"));
    }
    EXPECT_EQ(session.FileCount(), 0);
}

// "Again" reopens the picker; the dialog then shows the first colour as Original and brings
// it back on a click; Esc and a right click close everything; the next capture works.
TEST(Picker, AgainKeepsTheOriginalAndEveryWayOutClosesBothWindows) {
    PatternWindow pattern(60, 40, 500, 400);
    ASSERT_NE(pattern.hwnd, nullptr);
    PickerSession session;
    session.Start();
    ASSERT_TRUE(pattern.BringToFront());
    const gfx::Color first = PatternColor(pattern.hwnd, 250, 180);
    const gfx::Color second = PatternColor(pattern.hwnd, 330, 260);
    ASSERT_NE(first, second);

    ASSERT_NE(session.Open(), nullptr);
    // The arrow keys move the pointer by one pixel.
    MoveInSteps(249, 181);
    TypeKey(VK_RIGHT);
    TypeKey(VK_UP);
    ASSERT_TRUE(WaitFor([] {
        POINT p;
        GetCursorPos(&p);
        return p.x == 250 && p.y == 180;
    }));
    TypeKey(VK_RETURN);
    HWND dialog = WaitForWindow(session.Pid(), "PixmoorPickAskForm");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FieldText(Child(dialog, "Edit", 5)), std::to_string(first));
    HeldClickOn(ChildByText(dialog, "Button", "Again"));
    ASSERT_NE(WaitForKeyboard(session.Pid(), "PixmoorPickerForm"), nullptr) << SaveScreenshot("picker-again");
    EXPECT_EQ(VisibleWindow(session.Pid(), "PixmoorPickAskForm"), nullptr);
    MoveInSteps(330, 260);
    TypeKey(VK_RETURN);  // Enter picks like a click
    dialog = WaitForWindow(session.Pid(), "PixmoorPickAskForm");
    ASSERT_NE(dialog, nullptr);
    HWND original = GetDlgItem(dialog, kOriginalSwatchId);
    EXPECT_EQ(ScreenColorAtCentre(original), first);
    EXPECT_EQ(ScreenColorAtCentre(GetDlgItem(dialog, kNewSwatchId)), second);
    EXPECT_EQ(FieldText(Child(dialog, "Edit", 5)), std::to_string(second));
    HeldClickOn(original);
    ASSERT_TRUE(WaitFor([&] { return FieldText(Child(dialog, "Edit", 5)) == std::to_string(first); }));
    EXPECT_EQ(FieldText(Child(dialog, "Edit", 0)), std::to_string(gfx::RedOf(first)));

    // Typing a component drives the colour.
    HWND red = Child(dialog, "Edit", 0);
    HeldClickOn(red);
    SendMessageA(red, EM_SETSEL, 0, -1);
    TypeKey('9');
    ASSERT_TRUE(WaitFor([&] { return FieldText(Child(dialog, "Edit", 5)) == std::to_string((first & 0xFFFF00u) | 9u); }));

    TypeKey(VK_ESCAPE);
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorPickAskForm"));
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorPickerForm"));

    ASSERT_NE(session.Open(), nullptr);
    TypeKey(VK_ESCAPE);
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorPickerForm"));
    ASSERT_NE(session.Open(), nullptr);
    HeldClick(200, 200, true);
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorPickerForm"));

    // Nothing is left behind, and the next request works.
    ASSERT_NE(session.Open(), nullptr);
    dialog = session.PickAt(300, 300);
    ASSERT_NE(dialog, nullptr);
    HeldClickOn(ChildByText(dialog, "Button", "Close"));
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorPickAskForm"));
    EXPECT_TRUE(WaitGone(session.Pid(), "PixmoorPickerForm"));
    EXPECT_EQ(session.FileCount(), 0);
}
