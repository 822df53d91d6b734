// The options dialog end to end: its three pages, what OK stores, what Esc and the close box
// leave, and the hotkeys after every way out.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/options_ids.h"
#include "tests/e2e/bench/bench.h"

using namespace e2e;

namespace {

constexpr int kToolButton = 40;  // main toolbar buttons; the Options button is 54 wide

// Keys as a person types them: pressed in order, held a moment, released in reverse.
void Type(std::initializer_list<WORD> keys) {
    // Each key goes down in the order given, with 60 ms after each, so modifiers such as Alt are
    // already held when the main key arrives.
    for (WORD k : keys) {
        KeyDown(k);
        Pause(60);
    }
    Pause(120);
    // The iterator starts at end() and is decremented before use, so the last key pressed is
    // released first; for {Alt, Print Screen}, Print Screen comes up before Alt.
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
// EnumChildWindows callback: returning TRUE goes on to the next window, and FALSE stops the walk
// at the first control whose ID matches.
BOOL CALLBACK MatchId(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    if (GetDlgCtrlID(w) != s->id) return TRUE;
    s->found = w;
    return FALSE;
}
HWND Descendant(HWND parent, int id) {
    Search search{id, nullptr};
    // EnumChildWindows visits every descendant, not just direct children, so controls nested
    // inside pages and panels are found; found stays null when no ID matches.
    EnumChildWindows(parent, &MatchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ChildByCaption(HWND parent, const std::string& caption) {
    // Only the direct children of parent are walked, and only the first exact caption match is
    // returned.
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WindowCaption(c) == caption) return c;
    return nullptr;
}

// The captions of a bar's visible buttons from the left.
std::vector<std::string> BarOrder(HWND bar) {
    std::vector<std::pair<int, std::string>> found;
    for (HWND c = GetWindow(bar, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        // Hidden buttons are skipped, so a tool moved to the other bar drops out of this bar's
        // order even if its window still exists.
        if (!IsWindowVisible(c)) continue;
        RECT r;
        GetWindowRect(c, &r);
        found.emplace_back(r.left, WindowCaption(c));
    }
    // Pairs sort by screen left edge first, so the result runs left to right; equal edges fall
    // back to caption order.
    std::sort(found.begin(), found.end());
    std::vector<std::string> order;
    for (auto& f : found) order.push_back(f.second);
    return order;
}

// A control's text in another process: WM_GETTEXT (GetWindowText reads only captions there).
std::string Text(HWND w) {
    // The buffer is zeroed, so a failed or timed-out send still returns an empty string rather
    // than garbage.
    char buffer[1024] = {};
    DWORD_PTR ignored = 0;
    // SMTO_ABORTIFHUNG with a 2000 ms limit keeps a hung target from stalling the test.
    SendMessageTimeoutA(w, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &ignored);
    return buffer;
}

// Until the window's pixels hold still: it has finished painting.
bool WaitPainted(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    // The first grab is taken before waiting; each poll compares a new grab with the one before
    // it, and the wait ends once two grabs 200 ms apart match, giving up after 5000 ms.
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
    // If the folder lookup fails, path stays empty and the result is just the file name after a
    // backslash.
    SHGetFolderPathA(nullptr, CSIDL_STARTUP, nullptr, 0, path);
    return std::string(path) + "\\Valdrem Pixmoor.lnk";
}

// The last capture request the main window saw (-1: none yet).
int LastCaptureMode(HWND main) {
    // The property holds the mode plus one, so an absent property, which reads as 0, comes out as
    // -1 and a stored 1 as mode 0.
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
        // The folder path is kept with a trailing backslash because the dialog's image-folder
        // field is later compared with this exact string.
        images = folder.Path() + "images\\";
        CreateDirectoryA(images.c_str(), nullptr);
        // These values are written before Start so that the program reads them at startup:
        // captures are saved as PNG with no sound into images.
        folder.WriteIni("Config.ini", "OutPut", "OutPut", "2");
        folder.WriteIni("Config.ini", "OutPut", "DefaultFormat", "2");
        folder.WriteIni("Config.ini", "OutPut", "ImageDir", images);
        folder.WriteIni("Config.ini", "Interface", "PlaySound", "0");
        program.Start();
        EXPECT_TRUE(program.WaitMainWindowVisible());
        // The main window is only read after it is visible, so every helper below that uses main
        // needs a successful construction.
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
        // The Options button is 54 pixels wide and sits at the toolbar's right end, so the click
        // lands 20 pixels inside its left edge, halfway down the 40-pixel toolbar row.
        POINT p{client.right - 54 + 20, kToolButton / 2};
        ClientToScreen(main, &p);
        ClickAt(p);
        return WaitDialog();
    }
    HWND WaitDialog() {
        // Cleared first so that a handle left over from an earlier opening is never returned if
        // the new dialog does not appear.
        dialog = nullptr;
        WaitFor([&] {
            auto w = WindowsOfProcess(Pid(), "TConfig", "Options");
            dialog = w.empty() ? nullptr : w.front();
            return dialog != nullptr;
        });
        return dialog;
    }
    bool WaitClosed() {
        // Closing must both hide the dialog and bring the main window back, because the toolbar is
        // hidden while the dialog runs.
        return WaitFor([&] { return !IsWindowVisible(dialog); }) && program.WaitMainWindowVisible();
    }
    // Controls are looked up again on every call, so handles created when a page is first shown
    // are found too.
    HWND Control(int id) { return Descendant(dialog, id); }
    void Click(int id) { ClickOn(Control(id)); }
    void ShowPage(int index) {
        HWND pages = Control(kIdPageControl);
        RECT r;
        GetWindowRect(pages, &r);
        // The click goes 20 pixels in from the page control's left side, at 100-pixel steps down:
        // index 1 lands 152 pixels below its top, index 2 lands 252.
        ClickAt(POINT{r.left + 20, r.top + 2 + index * 100 + 50});
    }
    HWND BarButton(int barId, const std::string& caption) { return ChildByCaption(Control(barId), caption); }
    // Focuses a hotkey field the way a person does: a click into it.
    void FocusField(int tag) {
        ClickOn(Control(kIdHotkeyField + tag));
        // Waits up to 2 s for EM_GETSEL to report a nonzero selection, which is taken as the sign
        // that the click put the caret into the field before keys are typed.
        WaitFor([&] { return SendMessageA(Control(kIdHotkeyField + tag), EM_GETSEL, 0, 0) != 0; }, 2000);
    }
    std::string Field(int tag) { return Text(Control(kIdHotkeyField + tag)); }
    // Full screen by its hotkey, stored into the image folder: proves the hotkeys are live.
    bool FullScreenHotkeyWorks() {
        // The file count is taken before the key press, so any new file proves that this press
        // triggered a capture.
        const size_t before = FilesIn(images).size();
        // Print Screen is the default Full hotkey; the first test checks that field 0 shows it.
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
    // The expected client size of the options dialog: 729 by 575 pixels.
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

    // This change is made only so that Esc has something to throw away; the check below proves it
    // was not written.
    ClickOn(s.Control(kIdCaptureMouseBox));
    ASSERT_TRUE(WaitFor([&] { return Checked(s.Control(kIdCaptureMouseBox)); }));
    Type({VK_ESCAPE});
    ASSERT_TRUE(s.WaitClosed());
    // ReadIni returns "<missing>" for a key that was never written, so the box's change did not
    // reach Config.ini.
    EXPECT_EQ(s.Config("OutPut", "CaptureMouse"), "<missing>");
    EXPECT_TRUE(s.FullScreenHotkeyWorks());
}

TEST(Options, ToolBarsArrowsDragAndResetDriveTheMainToolbar) {
    Session s;
    ASSERT_NE(s.Open(), nullptr);
    WaitPainted(s.dialog);
    const std::vector<std::string> all = {"Full", "Active", "Window", "Shape", "Polygon", "Region", "Scroll", "Picker"};
    ASSERT_EQ(BarOrder(s.Control(kIdShownBar)), all);
    // Both arrows stay disabled until a button on one of the bars is selected.
    EXPECT_FALSE(IsWindowEnabled(s.Control(kIdMoveLeft))) << "the arrows wait for a selection";

    // The first moved left and the last moved right stay where they are.
    ClickOn(s.BarButton(kIdShownBar, "Full"));
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(s.Control(kIdMoveLeft)) != FALSE; }));
    // Show stays disabled while the selection is on the shown bar, because that tool is already
    // shown.
    EXPECT_FALSE(IsWindowEnabled(s.Control(kIdShow)));
    // Full is already leftmost and Picker rightmost, so these two moves change nothing; Shape
    // moves one step right, from index 3 to 4, past Polygon.
    s.Click(kIdMoveLeft);
    ClickOn(s.BarButton(kIdShownBar, "Picker"));
    s.Click(kIdMoveRight);
    ClickOn(s.BarButton(kIdShownBar, "Shape"));
    s.Click(kIdMoveRight);
    ASSERT_TRUE(WaitFor([&] { return BarOrder(s.Control(kIdShownBar))[4] == "Shape"; }));
    EXPECT_EQ(BarOrder(s.Control(kIdShownBar)),
              (std::vector<std::string>{"Full", "Active", "Window", "Polygon", "Shape", "Region", "Scroll", "Picker"}));

    // Hiding every tool leaves only Options on the main toolbar, and the window shrinks.
    RECT before;
    GetClientRect(s.main, &before);
    for (size_t i = 0; i < all.size(); ++i) {
        // The leftmost shown tool is hidden on each pass, so after eight passes the shown bar is
        // empty and the hidden bar holds all eight.
        const std::string first = BarOrder(s.Control(kIdShownBar)).front();
        ClickOn(s.BarButton(kIdShownBar, first));
        ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(s.Control(kIdHide)) != FALSE; })) << first;
        s.Click(kIdHide);
        ASSERT_TRUE(WaitFor([&] { return BarOrder(s.Control(kIdHiddenBar)).size() == i + 1; })) << first;
    }
    EXPECT_TRUE(BarOrder(s.Control(kIdShownBar)).empty());
    // IsWindowVisible is false for every child of a hidden window, so the toolbar is recognised by
    // the WS_VISIBLE bit in its own style.
    HWND toolbar = nullptr;  // the main window is hidden meanwhile: its bar's own style says
    for (HWND c = GetWindow(s.main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WindowClass(c) == "PixmoorToolBar" && (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE)) toolbar = c;
    ASSERT_NE(toolbar, nullptr);
    RECT bar, after;
    // A width of 54 is exactly the Options button, the only button left on the main toolbar.
    EXPECT_TRUE(WaitFor([&] { return GetClientRect(toolbar, &bar) && bar.right == 54; }))
        << "only the Options button is left";
    GetClientRect(s.main, &after);
    EXPECT_LT(after.right, before.right);

    // A tool dragged from the hidden bar onto the shown one, the pointer moved in steps.
    const POINT from = Center(s.BarButton(kIdHiddenBar, "Scroll"));
    const POINT to = Center(s.Control(kIdShownBar));
    MoveMouse(from.x, from.y);
    Pause(120);
    MouseButton(true, from.x, from.y);
    // Eight moves split the distance evenly; step 4, for example, puts the pointer halfway, so the
    // drop target sees a drag rather than a jump.
    for (int step = 1; step <= 8; ++step) {
        Pause(40);
        MoveMouse(from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8);
    }
    Pause(120);
    MouseButton(false, to.x, to.y);
    // The shown bar was empty before the drag, so Scroll is expected to be its only button.
    ASSERT_TRUE(WaitFor([&] { return BarOrder(s.Control(kIdShownBar)) == std::vector<std::string>{"Scroll"}; }));
    EXPECT_FALSE(IsWindowVisible(s.BarButton(kIdHiddenBar, "Scroll")));

    // Reset, then OK stores the built-in order.
    s.Click(kIdResetBars);
    ASSERT_TRUE(WaitFor([&] { return BarOrder(s.Control(kIdShownBar)) == all; }));
    EXPECT_TRUE(BarOrder(s.Control(kIdHiddenBar)).empty());
    s.Click(kIdOptionsOk);
    ASSERT_TRUE(s.WaitClosed());
    // Indexes 0 through 8 are checked, nine entries in all, each expected in its default place and
    // marked shown.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(s.Config("Interface", "Button" + std::to_string(i)), std::to_string(i));
        EXPECT_EQ(s.Config("Interface", "IsShow" + std::to_string(i)), "1");
    }
}

TEST(Options, HotkeyFieldsTakeCombinationsAndDuplicatesAreRefused) {
    Session s;
    ASSERT_NE(s.Open(), nullptr);
    s.ShowPage(1);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(s.Control(kIdHotkeyField)) != FALSE; }));

    // Alt + Print Screen into Full: the same as Active's, so OK refuses both.
    s.FocusField(0);
    // Full now has the same combination as Active's default, so OK must refuse to store either
    // one.
    Type({VK_MENU, VK_SNAPSHOT});
    ASSERT_TRUE(WaitFor([&] { return s.Field(0) == "Alt + Print Screen"; })) << s.Field(0);
    s.Click(kIdOptionsOk);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(s.Pid())) != nullptr; }));
    // The message box's text, and its caption below, are checked exactly.
    EXPECT_EQ(DialogText(box), "Duplicate hot keys\n\nPlease use different key");
    EXPECT_EQ(WindowCaption(box), "Valdrem Pixmoor");
    ClickDialogButton(box, "OK");
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(s.Pid()) == nullptr; }));
    WaitPainted(s.dialog);
    SaveScreenshot("options_hotkeys_duplicate");
    for (int tag : {0, 1}) {
        RECT r;
        GetWindowRect(s.Control(kIdHotkeyField + tag), &r);
        // A strip 10 pixels wide near the right end of each field is grabbed, 4 pixels in from the
        // top and bottom, and only its first pixel is tested.
        const gfx::Bitmap24 field = GrabRect(RECT{r.right - 20, r.top + 4, r.right - 10, r.bottom - 4});
        const uint8_t* p = field.Row(0);
        // Bytes are read as blue, green, red, so p[2] is red: high red with low green and blue
        // means the field is marked in red.
        EXPECT_TRUE(p[2] > 200 && p[1] < 60 && p[0] < 60) << "field " << tag << " is red";
    }
    EXPECT_TRUE(IsWindowVisible(s.dialog));
    // CASKey0 still holds "0", so the refused OK stored none of the hotkeys.
    EXPECT_EQ(s.HotKey("CASKey0"), "0") << "nothing stored";

    // Active gets F6; a press of the same key elsewhere right after changes nothing.
    s.FocusField(1);
    Type({VK_F6});
    ASSERT_TRUE(WaitFor([&] { return s.Field(1) == "F6"; })) << s.Field(1);
    s.FocusField(7);
    // F6 is pressed again at once into field 7; a key equal to the last one taken is ignored, so
    // field 7 keeps F7.
    Type({VK_F6});
    Pause(300);
    EXPECT_EQ(s.Field(7), "F7") << "the last key is ignored until another one comes";
    s.Click(kIdOptionsOk);
    ASSERT_TRUE(s.WaitClosed());
    // Full keeps Print Screen with the Alt combination, and Active gets plain F6, with no
    // combination.
    EXPECT_EQ(s.HotKey("HotKey0"), "44");
    EXPECT_EQ(s.HotKey("CASKey0"), "2");
    EXPECT_EQ(s.HotKey("HotKey1"), "117");
    EXPECT_EQ(s.HotKey("CASKey1"), "0");

    // The new combination starts a capture once the dialog has gone.
    const size_t before = FilesIn(s.images).size();
    Type({VK_MENU, VK_SNAPSHOT});
    EXPECT_TRUE(WaitFor([&] { return FilesIn(s.images).size() > before; }, 8000));
    // The new combination starts mode 0, the Full capture, not Active's.
    EXPECT_EQ(LastCaptureMode(s.main), 0);
}

TEST(Options, EscInAFieldAndTheCloseBoxLeaveWithoutStoringAndHotkeysWorkAgain) {
    Session s;
    ASSERT_NE(s.Open(), nullptr);
    s.ShowPage(1);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(s.Control(kIdHotkeyField)) != FALSE; }));
    s.FocusField(0);
    Type({VK_F5});
    ASSERT_TRUE(WaitFor([&] { return s.Field(0) == "F5"; }));
    s.FocusField(2);
    // Esc while a hotkey field has focus is not recorded as a key: it closes the dialog, and the
    // F5 typed into Full is dropped.
    Type({VK_ESCAPE});
    ASSERT_TRUE(s.WaitClosed());
    EXPECT_EQ(s.HotKey("HotKey0"), "44");
    // Field 2's stored code also stays unchanged.
    EXPECT_EQ(s.HotKey("HotKey2"), "123");
    EXPECT_TRUE(s.FullScreenHotkeyWorks()) << "after Esc";

    ASSERT_NE(s.Open(), nullptr);
    WaitPainted(s.dialog);
    RECT r;
    GetWindowRect(s.dialog, &r);
    // 12 pixels in from the right and 11 down from the top of the window rectangle, where the
    // title bar's close box is drawn.
    ClickAt(POINT{r.right - 12, r.top + 11});  // the title bar's close box
    ASSERT_TRUE(s.WaitClosed());
    EXPECT_TRUE(s.FullScreenHotkeyWorks()) << "after the close box";
}

TEST(Options, OutputButtonTakesEffectAtOnceButEscStoresNothing) {
    Session s;
    ASSERT_NE(s.Open(), nullptr);
    s.ShowPage(2);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(s.Control(kIdOutputBar)) != FALSE; }));
    // The Word button is hidden when no word processor is found on the machine.
    EXPECT_FALSE(IsWindowVisible(s.BarButton(kIdOutputBar, "Word"))) << "no word processor here";
    // Copy takes effect in the running program at once, even though Esc below stores nothing to
    // Config.ini.
    ClickOn(s.BarButton(kIdOutputBar, "Copy"));

    // "Set": the folder browser, a folder chosen there; then Esc on the dialog.
    s.Click(kIdSetFolder);
    HWND browser = nullptr;
    // The folder browser is found with the same helper as message boxes.
    ASSERT_TRUE(WaitFor([&] { return (browser = FindMessageBox(s.Pid())) != nullptr; }));
    EXPECT_NE(DialogText(browser).find("Please choose directory"), std::string::npos);
    WaitPainted(browser);
    SaveScreenshot("options_folder_browser");
    ClickDialogButton(browser, "OK");
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(s.Pid()) == nullptr; }));
    const std::string chosen = Text(s.Control(kIdImageFolder));
    // The chosen folder text ends in a backslash, the same form as the stored ImageDir.
    EXPECT_EQ(chosen.back(), '\\');
    Type({VK_ESCAPE});
    ASSERT_TRUE(s.WaitClosed());
    EXPECT_EQ(s.Config("OutPut", "OutPut"), "2");
    // Esc left both output values as they were in the file.
    EXPECT_EQ(s.Config("OutPut", "ImageDir"), s.images);

    // The next capture goes to the clipboard, and still into the stored folder.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The clipboard is emptied first, so a bitmap found there afterwards can only come from the
    // new capture.
    EmptyClipboard();
    CloseClipboard();
    // The file still lands in the stored folder (Auto Save) while the image also goes to the
    // clipboard.
    EXPECT_TRUE(s.FullScreenHotkeyWorks());
    EXPECT_TRUE(WaitFor([] { return IsClipboardFormatAvailable(CF_BITMAP) || IsClipboardFormatAvailable(CF_DIB); }));
}

TEST(Options, UnusableImageFolderIsRefusedAtOkAndNothingIsStored) {
    Session s;
    ASSERT_NE(s.Open(), nullptr);
    ClickOn(s.Control(kIdPlaySound));
    ASSERT_TRUE(WaitFor([&] { return Checked(s.Control(kIdPlaySound)); }));
    s.ShowPage(2);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(s.Control(kIdImageFolder)) != FALSE; }));
    // A folder below a file cannot exist (what a folder browser on a vanished drive leaves).
    const std::string bad = s.folder.File("Config.ini") + "\\shots\\";
    // WM_SETTEXT writes the path straight into the field, with no folder browser involved.
    SendMessageA(s.Control(kIdImageFolder), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bad.c_str()));
    s.Click(kIdOptionsOk);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(s.Pid())) != nullptr; }));
    // The refusal message names the rejected path.
    EXPECT_NE(DialogText(box).find(bad), std::string::npos) << DialogText(box);
    ClickDialogButton(box, "OK");
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(s.Pid()) == nullptr; }));
    EXPECT_TRUE(IsWindowVisible(s.dialog));
    // The sound box was checked but is still "0", so a refused OK stores none of the dialog's
    // changes, not just the folder.
    EXPECT_EQ(s.Config("Interface", "PlaySound"), "0");
    EXPECT_EQ(s.Config("OutPut", "ImageDir"), s.images);
    Type({VK_ESCAPE});
    ASSERT_TRUE(s.WaitClosed());
}

TEST(Options, AutoStartBoxCreatesAndRemovesTheShortcut) {
    Session s;
    // The shortcut is removed first, so the box starts unchecked whatever an earlier run left
    // behind.
    DeleteFileA(StartupShortcut().c_str());
    ASSERT_NE(s.Open(), nullptr);
    EXPECT_FALSE(Checked(s.Control(kIdAutoStart)));
    ClickOn(s.Control(kIdAutoStart));
    ASSERT_TRUE(WaitFor([&] { return Checked(s.Control(kIdAutoStart)); }));
    s.Click(kIdOptionsOk);
    ASSERT_TRUE(s.WaitClosed());
    // GetFileAttributesA returns INVALID_FILE_ATTRIBUTES only when the path cannot be found, so
    // this checks that the shortcut exists.
    EXPECT_NE(GetFileAttributesA(StartupShortcut().c_str()), INVALID_FILE_ATTRIBUTES);

    ASSERT_NE(s.Open(), nullptr);
    EXPECT_TRUE(Checked(s.Control(kIdAutoStart))) << "the box follows the shortcut";
    ClickOn(s.Control(kIdAutoStart));
    ASSERT_TRUE(WaitFor([&] { return !Checked(s.Control(kIdAutoStart)); }));
    s.Click(kIdOptionsOk);
    ASSERT_TRUE(s.WaitClosed());
    EXPECT_EQ(GetFileAttributesA(StartupShortcut().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Options, SizePresetSliderLabelAndRefreshDefault) {
    Session s;
    // The program reads Config.ini at startup, so it is stopped while the two values are written
    // and started again; main must then be looked up again.
    s.program.End();
    s.folder.WriteIni("Config.ini", "OutPut", "Jpg", "80");
    s.folder.WriteIni("Config.ini", "OutPut", "ScrollTime", "650");
    s.program.Start();
    ASSERT_TRUE(s.program.WaitMainWindowVisible());
    s.main = s.program.MainWindow();
    ASSERT_NE(s.Open(), nullptr);

    // "1366 x 768" (item 8) clicked in the dropped list.
    WaitPainted(s.dialog);
    HWND list = s.Control(kIdFixedSizeList);
    ClickOn(list);
    HWND dropped = nullptr;
    // ComboLBox is the class of a combo box's dropped list; the first such window of the process
    // is taken.
    ASSERT_TRUE(WaitFor([&] {
        auto w = WindowsOfProcess(s.Pid(), "ComboLBox");
        dropped = w.empty() ? nullptr : w.front();
        return dropped != nullptr;
    }));
    RECT r;
    GetClientRect(dropped, &r);
    const int itemHeight = static_cast<int>(SendMessageA(list, CB_GETITEMHEIGHT, 0, 0));
    // Rows are itemHeight tall from the list's top, so item 8 is centred at 8.5 rows; with
    // 16-pixel rows that is y = 136, assuming the list is not scrolled.
    POINT item{r.right / 2, itemHeight * 8 + itemHeight / 2};
    ClientToScreen(dropped, &item);
    ClickAt(item);
    ASSERT_TRUE(WaitFor([&] { return Text(s.Control(kIdFixedWidth)) == "1366"; })) << Text(s.Control(kIdFixedWidth));
    EXPECT_EQ(Text(s.Control(kIdFixedHeight)), "768");
    EXPECT_EQ(SendMessageA(s.Control(kIdFixedSizeList), CB_GETCURSEL, 0, 0), 8);
    ClickOn(s.Control(kIdFixedHeight));
    Type({VK_END});
    // End then '0' appends a digit, making the height 7680; no preset has that size, so the list
    // selection drops to item 0.
    Type({'0'});
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(s.Control(kIdFixedSizeList), CB_GETCURSEL, 0, 0) == 0; }));

    s.ShowPage(2);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(s.Control(kIdJpgSlider)) != FALSE; }));
    // The label stays empty until the slider moves; 80 was loaded from the file.
    EXPECT_EQ(Text(s.Control(kIdJpgLabel)), "") << "80 is where the slider already stands";
    EXPECT_EQ(Text(s.Control(kIdRefreshTime)), "650");
    ClickOn(s.Control(kIdJpgSlider));
    // Home takes the slider to its lowest position and Right moves it one step, so the label
    // should read 1.
    Type({VK_HOME});
    Type({VK_RIGHT});
    ASSERT_TRUE(WaitFor([&] { return Text(s.Control(kIdJpgLabel)) == "1"; })) << Text(s.Control(kIdJpgLabel));
    s.Click(kIdRefreshDefault);
    ASSERT_TRUE(WaitFor([&] { return Text(s.Control(kIdRefreshTime)) == "200"; }));
    s.Click(kIdOptionsOk);
    ASSERT_TRUE(s.WaitClosed());
    EXPECT_EQ(s.Config("Interface", "FixedRegionWidth"), "1366");
    // The typed height is stored as entered, 7680, while the width keeps the preset's 1366.
    EXPECT_EQ(s.Config("Interface", "FixedRegionHeight"), "7680");
    EXPECT_EQ(s.Config("OutPut", "Jpg"), "1");
    EXPECT_EQ(s.Config("OutPut", "ScrollTime"), "200");
}

TEST(Options, ASettingThatFailsToLoadKeepsTheDialogClosedAndGivesTheToolbarBack) {
    Session s;
    // Written while the program runs, so the bad value is only met when the dialog loads its
    // settings on opening.
    s.folder.WriteIni("Config.ini", "OutPut", "Jpg", "lots");
    RECT client;
    GetClientRect(s.main, &client);
    // The same click as Open(), done by hand because Open() waits for a dialog that never appears
    // here.
    POINT p{client.right - 54 + 20, kToolButton / 2};
    ClientToScreen(s.main, &p);
    ClickAt(p);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(s.Pid())) != nullptr; }));
    EXPECT_NE(DialogText(box).find("'lots' is not a valid integer value"), std::string::npos) << DialogText(box);
    // No Options dialog exists while the error box is shown.
    EXPECT_TRUE(WindowsOfProcess(s.Pid(), "TConfig", "Options").empty());
    ClickDialogButton(box, "OK");
    ASSERT_TRUE(s.program.WaitMainWindowVisible());
    // After the error the toolbar returns, and the hotkeys still start captures.
    EXPECT_TRUE(s.FullScreenHotkeyWorks());
}
