// The main window: toolbar, menus, tray icon, close rules, splash and About box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/constants.h"
#include "app/menu_ids.h"
#include "tests/e2e/bench/bench.h"
#include "ui/menu.h"
#include "ui/tray_icon.h"

using namespace e2e;

namespace {

constexpr int kButton = 40;  // toolbar buttons are 40 x 40, the Options button 54 wide

// A mouse event on the tray icon, as the shell reports it.
void TrayMouse(DWORD pid, UINT mouseMessage) {
    HWND tray = HelperWindow(pid, ui::kTrayWindowClass);
    ASSERT_NE(tray, nullptr);
    PostMessageA(tray, ui::kTrayCallbackMessage, 1, mouseMessage);
}

// The last capture request the main window saw (-1: none yet).
int LastCaptureMode(HWND main) {
    return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(main, "LastCaptureMode"))) - 1;
}

POINT ClientPoint(HWND w, int x, int y) {
    POINT p{x, y};
    ClientToScreen(w, &p);
    return p;
}

// Under Wine a pointer warp can be reported late, between a press and its release: move
// first and let the pointer settle, so press and release land on the same spot.
void ClickAt(POINT p) {
    MoveMouse(p.x, p.y);
    Pause(150);
    Click(p.x, p.y);
}

// The close box: the right end of the self-drawn title bar.
POINT CloseBox(HWND main) {
    RECT r;
    GetWindowRect(main, &r);
    return POINT{r.right - 20, r.top + 14};
}

bool Hidden(HWND w) { return !IsWindowVisible(w); }

// The overlay a request opens: the selection overlay for modes 3 and 4, the fixed region
// and the picker for 5 and 7; none for the others.
const char* OverlayClassOf(int mode) {
    switch (mode) {
        case 3: case 4: return "TCaptureForm";
        case 5: return "PixmoorRegionForm";
        case 7: return "PixmoorPickerForm";
        default: return nullptr;
    }
}

// Waits until the mode's overlay is up and has the keyboard (keys typed before that reach no
// one); null when it did not come.
HWND WaitForOverlay(DWORD pid, int mode) {
    HWND overlay = WaitForWindow(pid, OverlayClassOf(mode));
    if (!overlay || !WaitFor([&] { return GetForegroundWindow() == overlay; })) return nullptr;
    return overlay;
}

// Esc for what a request left open: an overlay takes it once it is up and has the keyboard;
// a pick takes it at once.
void EscapeRequest(DWORD pid, int mode) {
    if (OverlayClassOf(mode)) {
        HWND overlay = WaitForOverlay(pid, mode);
        if (!overlay) return;
        PressKeys({VK_ESCAPE});
        WaitFor([&] { return !IsWindowVisible(overlay); });
        return;
    }
    PressKeys({VK_ESCAPE});
}

// The program started and its toolbar up; captures are saved quietly (Auto Save, no sound).
struct Session {
    ProgramFolder folder;
    Program program{folder};
    HWND main = nullptr;

    explicit Session(const std::vector<std::pair<std::string, std::string>>& other = {}) {
        for (const auto& [key, value] : other) folder.WriteIni("Config.ini", "Other", key, value);
        folder.WriteIni("Config.ini", "OutPut", "OutPut", "2");
        folder.WriteIni("Config.ini", "Interface", "PlaySound", "0");
        program.Start();
        EXPECT_TRUE(program.WaitMainWindowVisible());
        main = program.MainWindow();
    }
    DWORD Pid() { return program.Proc().Id(); }
    std::string Config(const std::string& section, const std::string& key) {
        return folder.ReadIni("Config.ini", section, key);
    }
    // Brings the toolbar back (a finished capture may already have) and waits for its fade.
    void ShowToolbar() {
        if (!IsWindowVisible(main)) Choose(Pid(), kIdTrayShowMainWindow);
        ASSERT_TRUE(program.WaitMainWindowVisible());
    }
};

}  // namespace

TEST(MainWindow, ToolbarButtonsAndTrayItemsStartTheirCaptureMode) {
    Session s;
    ASSERT_EQ(LastCaptureMode(s.main), -1);
    // Each request hides the toolbar and is remembered as the last capture mode; Esc then
    // ends whatever the mode left open (a window pick, a front-end).
    auto request = [&](int mode, const std::function<void()>& start, const char* what) {
        s.ShowToolbar();
        start();
        EXPECT_TRUE(WaitFor([&] { return LastCaptureMode(s.main) == mode; })) << what << " " << mode;
        EscapeRequest(s.Pid(), mode);
        // Full and Active end by themselves, the toolbar back. A request that arrives while
        // another one runs is ignored, so the next one waits for that.
        if (mode < 2) {
            EXPECT_TRUE(s.program.WaitMainWindowVisible()) << what << " " << mode;
        }
    };
    for (int mode = 0; mode < 8; ++mode)
        request(mode, [&] { ClickAt(ClientPoint(s.main, mode * kButton + kButton / 2, kButton / 2)); }, "button");
    for (int mode = 0; mode < 8; ++mode)
        request(mode, [&] { Choose(s.Pid(), kIdTrayCapture + mode); }, "tray item");
}

TEST(MainWindow, TrayLeftClickTogglesTheToolbarExceptAfterScrollOrPicker) {
    Session s;
    for (int mode : {6, 7}) {
        s.ShowToolbar();
        Choose(s.Pid(), kIdTrayCapture + mode);
        ASSERT_TRUE(WaitFor([&] { return Hidden(s.main) && LastCaptureMode(s.main) == mode; }));
        if (mode == 7) ASSERT_NE(WaitForOverlay(s.Pid(), mode), nullptr);
        TrayMouse(s.Pid(), WM_LBUTTONUP);
        Pause(1200);
        EXPECT_TRUE(Hidden(s.main)) << "mode " << mode;
        PressKeys({VK_ESCAPE});  // ends a scroll pick
    }
    // After another mode the click shows the toolbar again...
    Choose(s.Pid(), kIdTrayCapture + 3);
    ASSERT_TRUE(WaitFor([&] { return LastCaptureMode(s.main) == 3; }));
    EscapeRequest(s.Pid(), 3);
    if (!IsWindowVisible(s.main)) TrayMouse(s.Pid(), WM_LBUTTONUP);
    EXPECT_TRUE(s.program.WaitMainWindowVisible());
    // ...and a click while it shows closes it by the normal rules: the question comes.
    TrayMouse(s.Pid(), WM_LBUTTONUP);
    HWND question = WaitForWindow(s.Pid(), "PixmoorCloseAskForm");
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(Hidden(s.main));
    ClickDialogButton(question, "Cancel");
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.main) != FALSE; }));
    EXPECT_EQ(s.Config("Other", "Left"), "<missing>");
}

TEST(MainWindow, OutputMenuWritesTheChoices) {
    Session s;
    // The real drop-down, driven by keys: the fourth item is "To Clipboard".
    RECT r;
    GetWindowRect(s.main, &r);
    ClickAt(ClientPoint(s.main, 8 * kButton + kButton + 7, kButton / 2));
    ASSERT_NE(WaitForWindow(s.Pid(), "#32768"), nullptr);
    SaveScreenshot("mainwin_output_menu");
    for (int i = 0; i < 4; ++i) PressKeys({VK_DOWN});
    PressKeys({VK_RETURN});
    EXPECT_TRUE(WaitFor([&] { return s.Config("OutPut", "OutPut") == "3"; }));

    // (Word and PowerPoint are hidden where they are not installed.)
    Choose(s.Pid(), kIdOutput + 6);
    EXPECT_TRUE(WaitFor([&] { return s.Config("OutPut", "OutPut") == "6"; }));

    // "Capture Mouse Cursor" toggles and writes all three option keys each time.
    Choose(s.Pid(), kIdCaptureMouse);
    // The three keys are written one after the other: wait for the last.
    ASSERT_TRUE(WaitFor([&] { return s.Config("OutPut", "AddWatermark") == "0"; }));
    EXPECT_EQ(s.Config("OutPut", "CaptureMouse"), "1");
    EXPECT_EQ(s.Config("OutPut", "AddBorder"), "0");
    Choose(s.Pid(), kIdCaptureMouse);
    EXPECT_TRUE(WaitFor([&] { return s.Config("OutPut", "CaptureMouse") == "0"; }));

    // The border and watermark editors have tests of their own.
    s.folder.WriteIni("Config.ini", "OutPut", "AddBorder", "x");
    Choose(s.Pid(), kIdCaptureMouse);
    // AddBorder is written after CaptureMouse.
    ASSERT_TRUE(WaitFor([&] { return s.Config("OutPut", "AddBorder") == "0"; }));
    EXPECT_EQ(s.Config("OutPut", "CaptureMouse"), "1");
}

TEST(MainWindow, CloseBoxMinimisesToTrayAndShowsTheBalloonOnce) {
    Session s(std::vector<std::pair<std::string, std::string>>{{"TIFirst", "1"}});
    const POINT closeBox = CloseBox(s.main);
    ClickAt(closeBox);
    HWND question = WaitForWindow(s.Pid(), "PixmoorCloseAskForm");
    ASSERT_NE(question, nullptr);
    SaveScreenshot("mainwin_close_question");
    HWND toTray = ChildByCaption(question, "Minimize to Tray");
    ASSERT_NE(toTray, nullptr);
    EXPECT_EQ(SendMessageA(toTray, BM_GETCHECK, 0, 0), BST_CHECKED);
    ClickDialogButton(question, "OK");

    EXPECT_TRUE(WaitFor([&] { return s.Config("Other", "TIFirst") == "0"; }));
    EXPECT_TRUE(Hidden(s.main));
    EXPECT_TRUE(s.program.Proc().Running());
    EXPECT_EQ(s.Config("Other", "MinitoTray"), "1");
    EXPECT_EQ(s.Config("Other", "NotCloseAsk"), "0");
    EXPECT_EQ(s.Config("Other", "Left"), "<missing>");

    // Back from the tray; Cancel on the question keeps the toolbar and writes nothing.
    TrayMouse(s.Pid(), WM_LBUTTONUP);
    ASSERT_TRUE(s.program.WaitMainWindowVisible());
    s.folder.WriteIni("Config.ini", "Other", "TIFirst", "1");  // not read again: the tip was shown
    ClickAt(closeBox);
    question = WaitForWindow(s.Pid(), "PixmoorCloseAskForm");
    ASSERT_NE(question, nullptr);
    ClickDialogButton(question, "Cancel");
    ASSERT_TRUE(s.program.WaitMainWindowVisible());
    ClickAt(closeBox);
    question = WaitForWindow(s.Pid(), "PixmoorCloseAskForm");
    ASSERT_NE(question, nullptr);
    ClickDialogButton(question, "OK");
    EXPECT_TRUE(WaitFor([&] { return Hidden(s.main); }));
    Pause(500);
    EXPECT_EQ(s.Config("Other", "TIFirst"), "1");
}

TEST(MainWindow, ExitWithDontAskAgainStoresTheChoicesAndEnds) {
    Session s;
    RECT r;
    GetWindowRect(s.main, &r);
    ClickAt(CloseBox(s.main));
    HWND question = WaitForWindow(s.Pid(), "PixmoorCloseAskForm");
    ASSERT_NE(question, nullptr);
    PostMessageA(ChildByCaption(question, "Exit"), BM_CLICK, 0, 0);
    PostMessageA(ChildByCaption(question, "Don't show it again"), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] {
        return SendMessageA(ChildByCaption(question, "Don't show it again"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }));
    ClickDialogButton(question, "OK");
    ASSERT_TRUE(s.program.Proc().WaitExit(10000));
    EXPECT_EQ(s.Config("Other", "NotCloseAsk"), "1");
    EXPECT_EQ(s.Config("Other", "MinitoTray"), "0");
    EXPECT_EQ(s.Config("Other", "Left"), std::to_string(r.left));
    EXPECT_EQ(s.Config("Other", "Top"), std::to_string(r.top));
}

TEST(MainWindow, TrayExitEndsWithoutQuestionOrPosition) {
    Session s;
    Choose(s.Pid(), kIdTrayExit);
    ASSERT_TRUE(s.program.Proc().WaitExit(10000));
    EXPECT_EQ(s.Config("Other", "Left"), "<missing>");
    EXPECT_EQ(s.Config("Other", "Top"), "<missing>");
}

TEST(MainWindow, SplashFadesInHoldsAndFadesOutBeforeTheToolbarShows) {
    ProgramFolder folder;
    Program program(folder);
    program.Start("", false);
    HWND splash = WaitForWindow(program.Proc().Id(), "PixmoorAboutForm", 15000);
    ASSERT_NE(splash, nullptr);
    struct Sample {
        DWORD at;
        int alpha;
    };
    std::vector<Sample> samples;
    bool toolbarDuringSplash = false;
    const DWORD start = GetTickCount();
    bool shot = false;
    while (IsWindow(splash) && IsWindowVisible(splash) && GetTickCount() - start < 8000) {
        BYTE alpha = 0;
        DWORD flags = 0;
        if (GetLayeredWindowAttributes(splash, nullptr, &alpha, &flags)) samples.push_back({GetTickCount() - start, alpha});
        // The splash is looked at again after the toolbar: the program hides the one right
        // before it shows the other, which must not count as both at once.
        if (HWND main = program.MainWindow(); main && IsWindowVisible(main) && IsWindowVisible(splash))
            toolbarDuringSplash = true;
        if (!shot && alpha == 255 && GetTickCount() - start > 600) {
            SaveScreenshot("mainwin_splash");
            shot = true;
        }
        Sleep(5);
    }
    ASSERT_FALSE(samples.empty());
    EXPECT_FALSE(toolbarDuringSplash);
    // Rising to full opacity, held about two seconds, then falling.
    auto firstFull = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.alpha == 255; });
    ASSERT_NE(firstFull, samples.end());
    auto lastFull = std::find_if(samples.rbegin(), samples.rend(), [](const Sample& s) { return s.alpha == 255; });
    EXPECT_LT(samples.front().alpha, 255);
    const DWORD held = lastFull->at - firstFull->at;
    EXPECT_GE(held, 1500u);
    EXPECT_LE(held, 3500u);
    bool sawFading = false;
    for (auto it = lastFull.base(); it != samples.end(); ++it) {
        EXPECT_LT(it->alpha, 255);
        if (it->alpha > 0) sawFading = true;
    }
    EXPECT_TRUE(sawFading);
    EXPECT_TRUE(program.WaitMainWindowVisible(5000));
}

TEST(MainWindow, MenusAndAboutBoxAsShown) {
    Session s;
    SaveScreenshot("mainwin_toolbar");

    // The title-bar button opens the title menu.
    RECT r;
    GetWindowRect(s.main, &r);
    ClickAt(POINT{r.right - 1 - 38 - 4 - 14, r.top + 14});
    ASSERT_NE(WaitForWindow(s.Pid(), "#32768"), nullptr);
    SaveScreenshot("mainwin_title_menu");
    PressKeys({VK_ESCAPE});
    ASSERT_TRUE(WaitFor([&] { return WindowsOfProcess(s.Pid(), "#32768").empty(); }));

    // The tray menu opens where the pointer is, with its Help submenu.
    MoveMouse(700, 700);
    TrayMouse(s.Pid(), WM_RBUTTONUP);
    ASSERT_NE(WaitForWindow(s.Pid(), "#32768"), nullptr);
    PressKeys({VK_DOWN});
    PressKeys({VK_RIGHT});
    WaitFor([&] { return WindowsOfProcess(s.Pid(), "#32768").size() >= 2; }, 3000);
    SaveScreenshot("mainwin_tray_menu");
    PressKeys({VK_ESCAPE});
    PressKeys({VK_ESCAPE});
    ASSERT_TRUE(WaitFor([&] { return WindowsOfProcess(s.Pid(), "#32768").empty(); }));

    // The About box from the title menu: the toolbar hides while it shows; a left press on
    // the picture fades it out, and the toolbar comes back.
    Choose(s.Pid(), kIdTitleAbout);
    HWND about = WaitForWindow(s.Pid(), "PixmoorAboutForm");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(Hidden(s.main));
    ASSERT_TRUE(WaitFor([&] {
        BYTE alpha = 0;
        return GetLayeredWindowAttributes(about, nullptr, &alpha, nullptr) && alpha == 255;
    }));
    SaveScreenshot("mainwin_about");
    Pause(2600);  // no hold timer in About mode: still there after the splash's time
    ASSERT_TRUE(IsWindowVisible(about));
    RECT a;
    GetWindowRect(about, &a);
    ClickAt(POINT{a.left + 100, a.top + 100});
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(about); }, 3000));
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(s.main) != FALSE; }));
}

TEST(MainWindow, ToolbarFollowsTheStoredLayout) {
    // Shape first, Fixed Region hidden: the bar is one button narrower and reordered.
    ProgramFolder folder;
    const int order[] = {3, 0, 1, 2, 4, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i) {
        folder.WriteIni("Config.ini", "Interface", "Button" + std::to_string(i), std::to_string(order[i]));
        folder.WriteIni("Config.ini", "Interface", "IsShow" + std::to_string(i), order[i] == 5 ? "0" : "1");
    }
    folder.WriteIni("Config.ini", "Interface", "PlaySound", "0");
    Program program(folder);
    program.Start();
    ASSERT_TRUE(program.WaitMainWindowVisible());
    HWND main = program.MainWindow();
    RECT client;
    GetClientRect(main, &client);
    EXPECT_EQ(client.right, 7 * kButton + 54);
    EXPECT_EQ(client.bottom, kButton);
    for (const auto& [position, mode] : {std::pair{0, 3}, std::pair{5, 6}}) {
        if (!IsWindowVisible(main)) PostMessageA(HelperWindow(program.Proc().Id(), ui::kMenuHostClass), WM_COMMAND,
                                                 kIdTrayShowMainWindow, 0);
        ASSERT_TRUE(program.WaitMainWindowVisible());
        ClickAt(ClientPoint(main, position * kButton + kButton / 2, kButton / 2));
        EXPECT_TRUE(WaitFor([&] { return LastCaptureMode(main) == mode; })) << "position " << position;
        EscapeRequest(program.Proc().Id(), mode);
    }
}
