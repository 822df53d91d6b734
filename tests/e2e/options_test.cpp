// The options dialog end to end: its three pages, what OK stores, what Esc and the close box
// leave, and the hotkeys after every way out.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/menu_ids.h"
#include "settings/options_ids.h"
#include "tests/e2e/bench/bench.h"
#include "ui/menu.h"

using namespace e2e;

namespace {

constexpr int kToolButton = 40;  // main toolbar buttons; the Options button is 54 wide

// Keys as a person types them: pressed in order, held a moment, released in reverse.
void Type(std::initializer_list<WORD> keys) {
    for (WORD k : keys) {
        KeyDown(k);
        Pause(60);
    }
    Pause(120);
    for (auto it = keys.end(); it != keys.begin();) {
        KeyUp(*--it);
        Pause(30);
    }
}

POINT Center(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A click with the pointer brought there first and the button held like a finger does.
void ClickAt(POINT p) {
    MoveMouse(p.x, p.y);
    Pause(120);
    MouseButton(true, p.x, p.y);
    Pause(120);
    MouseButton(false, p.x, p.y);
}
void ClickOn(HWND w) { ClickAt(Center(w)); }

struct Search {
    int id;
    HWND found;
};
BOOL CALLBACK MatchId(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    if (GetDlgCtrlID(w) != s->id) return TRUE;
    s->found = w;
    return FALSE;
}
HWND Descendant(HWND parent, int id) {
    Search search{id, nullptr};
    EnumChildWindows(parent, &MatchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ChildByCaption(HWND parent, const std::string& caption) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WindowCaption(c) == caption) return c;
    return nullptr;
}

// The captions of a bar's visible buttons from the left.
std::vector<std::string> BarOrder(HWND bar) {
    std::vector<std::pair<int, std::string>> found;
    for (HWND c = GetWindow(bar, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!IsWindowVisible(c)) continue;
        RECT r;
        GetWindowRect(c, &r);
        found.emplace_back(r.left, WindowCaption(c));
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> order;
    for (auto& f : found) order.push_back(f.second);
    return order;
}

// A control's text in another process: WM_GETTEXT (GetWindowText reads only captions there).
std::string Text(HWND w) {
    char buffer[1024] = {};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(w, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &ignored);
    return buffer;
}

// Until the window's pixels hold still: it has finished painting.
bool WaitPainted(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    gfx::Bitmap24 last = GrabRect(r);
    return WaitFor([&] {
        gfx::Bitmap24 now = GrabRect(r);
        const bool still = CountDifferentPixels(now, last) == 0;
        last = std::move(now);
        return still;
    }, 5000, 200);
}

bool Checked(HWND w) { return SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED; }

std::string StartupShortcut() {
    char path[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_STARTUP, nullptr, 0, path);
    return std::string(path) + "\\Valdrem Pixmoor.lnk";
}

// The last capture request the main window saw (-1: none yet).
int LastCaptureMode(HWND main) {
    return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(main, "LastCaptureMode"))) - 1;
}

// The program with its toolbar up; captures are stored quietly (Auto Save, PNG, no sound) into
// a folder of the test.
struct Session {
    ProgramFolder folder;
    Program program{folder};
    HWND main = nullptr;
    HWND dialog = nullptr;
    std::string images;

    Session() {
        images = folder.Path() + "images\\";
        CreateDirectoryA(images.c_str(), nullptr);
        folder.WriteIni("Config.ini", "OutPut", "OutPut", "2");
        folder.WriteIni("Config.ini", "OutPut", "DefaultFormat", "2");
        folder.WriteIni("Config.ini", "OutPut", "ImageDir", images);
        folder.WriteIni("Config.ini", "Interface", "PlaySound", "0");
        program.Start();
        EXPECT_TRUE(program.WaitMainWindowVisible());
        main = program.MainWindow();
    }
    DWORD Pid() { return program.Proc().Id(); }
    std::string Config(const std::string& section, const std::string& key) {
        return folder.ReadIni("Config.ini", section, key);
    }
    std::string HotKey(const std::string& key) { return folder.ReadIni("HotKey.ini", "HotKey", key); }

    // Opens the dialog with the toolbar's Options button (the last one on the toolbar).
    HWND Open() {
        RECT client;
        GetClientRect(main, &client);
        POINT p{client.right - 54 + 20, kToolButton / 2};
        ClientToScreen(main, &p);
        ClickAt(p);
        return WaitDialog();
    }
    HWND WaitDialog() {
        dialog = nullptr;
        WaitFor([&] {
            auto w = WindowsOfProcess(Pid(), "TConfig", "Options");
            dialog = w.empty() ? nullptr : w.front();
            return dialog != nullptr;
        });
        return dialog;
    }
    bool WaitClosed() {
        return WaitFor([&] { return !IsWindowVisible(dialog); }) && program.WaitMainWindowVisible();
    }
    HWND Control(int id) { return Descendant(dialog, id); }
    void Click(int id) { ClickOn(Control(id)); }
    void ShowPage(int index) {
        HWND pages = Control(kIdPageControl);
        RECT r;
        GetWindowRect(pages, &r);
        ClickAt(POINT{r.left + 20, r.top + 2 + index * 100 + 50});
    }
    HWND BarButton(int barId, const std::string& caption) { return ChildByCaption(Control(barId), caption); }
    // Focuses a hotkey field the way a person does: a click into it.
    void FocusField(int tag) {
        ClickOn(Control(kIdHotkeyField + tag));
        WaitFor([&] { return SendMessageA(Control(kIdHotkeyField + tag), EM_GETSEL, 0, 0) != 0; }, 2000);
    }
    std::string Field(int tag) { return Text(Control(kIdHotkeyField + tag)); }
    // Full screen by its hotkey, stored into the image folder: proves the hotkeys are live.
    bool FullScreenHotkeyWorks() {
        const size_t before = FilesIn(images).size();
        Type({VK_SNAPSHOT});
        return WaitFor([&] { return FilesIn(images).size() > before; }, 8000) && program.WaitMainWindowVisible();
    }
};

}  // namespace

TEST(Options, ThreePagesOpenFromTheToolbarAndEscLeavesWithoutStoring) {
    Session s;
    ASSERT_NE(s.Open(), nullptr);
    EXPECT_FALSE(IsWindowVisible(s.main)) << "the toolbar steps aside while the dialog runs";
    RECT client;
    GetClientRect(s.dialog, &client);
    EXPECT_EQ(client.right, 729);
    EXPECT_EQ(client.bottom, 575);
    WaitPainted(s.dialog);
    SaveScreenshot("options_interface");
    s.ShowPage(1);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(s.Control(kIdHotkeyField)) != FALSE; }));
    EXPECT_EQ(s.Field(0), "Print Screen");
    EXPECT_EQ(s.Field(1), "Alt + Print Screen");
    WaitPainted(s.dialog);
    SaveScreenshot("options_hotkeys");
    s.ShowPage(2);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(s.Control(kIdImageFolder)) != FALSE; }));
    EXPECT_EQ(Text(s.Control(kIdImageFolder)), s.images);
    WaitPainted(s.dialog);
    SaveScreenshot("options_output");

    ClickOn(s.Control(kIdCaptureMouseBox));
    ASSERT_TRUE(WaitFor([&] { return Checked(s.Control(kIdCaptureMouseBox)); }));
    Type({VK_ESCAPE});
    ASSERT_TRUE(s.WaitClosed());
    EXPECT_EQ(s.Config("OutPut", "CaptureMouse"), "<missing>");
    EXPECT_TRUE(s.FullScreenHotkeyWorks());
}
