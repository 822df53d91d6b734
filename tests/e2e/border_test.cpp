// The border around stored captures, and its editor opened from the output menu.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/menu_ids.h"
#include "settings/options_ids.h"
#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

constexpr gfx::Color kBack = gfx::MakeColor(10, 200, 30);      // stored as 2017290
constexpr gfx::Color kShadow = gfx::MakeColor(90, 0, 120);     // stored as 7864410
constexpr gfx::Color kSample = gfx::MakeColor(66, 127, 237);  // the editor's preview picture

// Children of a window of one class, top to bottom, then left to right.
std::vector<HWND> ChildrenOfClass(HWND parent, const char* className) {
    std::vector<HWND> found;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WindowClass(c) == className) found.push_back(c);
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return found;
}

POINT Centre(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Moves first and lets the pointer settle, so press and release land on the same spot.
void ClickOn(POINT p) {
    MoveMouse(p.x, p.y);
    Pause(150);
    Click(p.x, p.y);
}

// The editor's preview: the bitmap static inside the preview frame.
HWND PreviewImage(HWND editor) {
    for (HWND c = GetWindow(editor, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WindowClass(c) == "Static" && (GetWindowLongA(c, GWL_EXSTYLE) & WS_EX_STATICEDGE))
            if (HWND inner = GetWindow(c, GW_CHILD)) return inner;
    return nullptr;
}

// A control's text as it holds it (GetWindowText does not ask another process's controls).
std::string ControlText(HWND w) {
    char buffer[256] = {};
    SendMessageA(w, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

SIZE ClientSize(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    return {r.right, r.bottom};
}

// A control anywhere below `parent` (the options dialog keeps its controls on pages).
struct IdSearch {
    int id;
    HWND found;
};

BOOL CALLBACK MatchId(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<IdSearch*>(lp);
    if (GetDlgCtrlID(w) != s->id) return TRUE;
    s->found = w;
    return FALSE;
}

HWND ControlById(HWND parent, int id) {
    IdSearch search{id, nullptr};
    EnumChildWindows(parent, &MatchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Faded(HWND w) { return !(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_LAYERED); }

// The editor, open and done fading in.
HWND OpenEditor(CaptureSession& s) {
    Choose(s.Pid(), kIdAutoBorder);
    HWND editor = WaitForWindow(s.Pid(), "TBorderForm");
    if (editor) WaitFor([&] { return Faded(editor); });
    return editor;
}

// The four number boxes (effect, outline, shadow, background) and their track bars.
struct NumberRows {
    std::vector<HWND> boxes, tracks, upDowns;
    explicit NumberRows(HWND editor)
        : boxes(ChildrenOfClass(editor, "Edit")),
          tracks(ChildrenOfClass(editor, TRACKBAR_CLASSA)),
          upDowns(ChildrenOfClass(editor, UPDOWN_CLASSA)) {}
    int Position(int row) const { return static_cast<int>(SendMessageA(tracks[row], TBM_GETPOS, 0, 0)); }
};

}  // namespace

TEST(Border, CaptureIsStoredLargerWithTheMarginAroundTheUnchangedPicture) {
    PatternWindow pattern(120, 90, 420, 300);
    ASSERT_NE(pattern.hwnd, nullptr);
    CaptureSession session(CaptureOptions{.output = 2, .format = 0});
    ProgramFolder& f = session.Folder();
    f.WriteIni("frame.ini", "Other", "Enabled", "1");
    f.WriteIni("frame.ini", "Bolder", "Back Size", "6");
    f.WriteIni("frame.ini", "Bolder", "Back Color", "2017290");
    f.WriteIni("frame.ini", "Bolder", "Shadow Size", "3");
    f.WriteIni("frame.ini", "Bolder", "Shadow Color", "7864410");
    session.Start();
    // The pointer away from the toolbar, so no tooltip comes or goes between the capture and
    // the look at the screen below.
    MoveMouse(GetSystemMetrics(SM_CXSCREEN) - 10, GetSystemMetrics(SM_CYSCREEN) / 2);

    session.Request(0);
    ASSERT_TRUE(session.WaitImage("1.bmp")) << SaveScreenshot("border-capture");
    const gfx::Bitmap24 stored = LoadImageFile(session.ImagePath("1.bmp"));
    const gfx::Bitmap24 screen = GrabScreen();
    const int w = screen.Width(), h = screen.Height();
    ASSERT_EQ(stored.Width(), w + 18);  // 2 * (shadow 3 + margin 6)
    ASSERT_EQ(stored.Height(), h + 18);
    for (const gfx::Point corner : {gfx::Point{0, 0}, {w + 17, 0}, {0, h + 17}, {w + 17, h + 17}})
        EXPECT_EQ(stored.GetPixel(corner.x, corner.y), kBack) << corner.x << "," << corner.y;
    EXPECT_EQ(stored.GetPixel(w + 7, h + 7), kShadow);  // below and right of the picture
    const gfx::Bitmap24 inside = stored.Crop(gfx::Rect::FromSize(6, 6, w, h));
    gfx::Rect diff{w, h, 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside.GetPixel(x, y) != screen.GetPixel(x, y))
                diff = {std::min(diff.left, x), std::min(diff.top, y), std::max(diff.right, x + 1), std::max(diff.bottom, y + 1)};
    EXPECT_EQ(CountDifferentPixels(inside, screen), 0) << diff.left << "," << diff.top << " - " << diff.right << "," << diff.bottom;
}

TEST(Border, MalformedFrameIniIsReportedAndTheCaptureStoredWithoutBorder) {
    CaptureSession session(CaptureOptions{.output = 2, .format = 0});
    session.Folder().WriteIni("frame.ini", "Other", "Enabled", "1");
    session.Folder().WriteIni("frame.ini", "Bolder", "Back Size", "6px");
    session.Start();
    session.Request(0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(session.Pid())) != nullptr; }));
    EXPECT_NE(DialogText(box).find("'6px' is not a valid integer value"), std::string::npos) << DialogText(box);
    ASSERT_TRUE(ClickDialogButton(box, "OK"));
    ASSERT_TRUE(session.WaitImage("1.bmp"));
    const gfx::Bitmap24 stored = LoadImageFile(session.ImagePath("1.bmp"));
    EXPECT_EQ(stored.Width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(stored.Height(), GetSystemMetrics(SM_CYSCREEN));
}

TEST(Border, EditorPreviewsLiveCancelKeepsTheFileAndOkWritesIt) {
    CaptureSession session(CaptureOptions{.output = 2, .format = 0});
    // Hand-written, in an order of its own: a cancelled editor must leave every byte.
    const std::string original =
        "[Bolder]\r\nBack Color=2017290\r\nBack Size=4\r\nPosition=9\r\n[Other]\r\nEnabled=0\r\n";
    session.Folder().WriteText("frame.ini", original);
    session.Start();

    HWND editor = OpenEditor(session);
    ASSERT_NE(editor, nullptr) << SaveScreenshot("border-editor-missing");
    EXPECT_EQ(WindowCaption(editor), "Border Settings");
    // The 160 x 160 sample inside its 4-pixel margin.
    HWND preview = PreviewImage(editor);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(ClientSize(preview).cx, 168);
    const auto previewPixels = [&] {
        RECT r;
        GetWindowRect(preview, &r);
        return GrabRect(r);
    };
    // "Add Border" is off, so the settings stay hidden until it is checked.
    HWND addBorder = ChildByCaption(editor, "Add Border");
    ASSERT_NE(addBorder, nullptr);
    EXPECT_FALSE(IsWindowVisible(preview));
    ClickOn(Centre(addBorder));
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(preview) != FALSE; }));
    // The screen follows the window a moment later.
    gfx::Bitmap24 shown;
    EXPECT_TRUE(WaitFor([&] {
        shown = previewPixels();
        return shown.GetPixel(1, 1) == kBack && shown.GetPixel(84, 84) == kSample;
    })) << std::hex << shown.GetPixel(1, 1) << " " << shown.GetPixel(84, 84);
    SaveScreenshot("border_editor");
    // Position 9: the left and bottom side buttons are down, the top and right ones up.
    std::vector<HWND> sides;
    for (HWND b : ChildrenOfClass(editor, "Button"))
        if (GetWindowLongA(b, GWL_STYLE) & BS_PUSHLIKE) sides.push_back(b);
    ASSERT_EQ(sides.size(), 4u);  // top, left, right, bottom
    const auto down = [](HWND b) { return SendMessageA(b, BM_GETCHECK, 0, 0) == BST_CHECKED; };
    EXPECT_FALSE(down(sides[0]));
    EXPECT_TRUE(down(sides[1]));
    EXPECT_FALSE(down(sides[2]));
    EXPECT_TRUE(down(sides[3]));

    NumberRows rows(editor);
    ASSERT_EQ(rows.boxes.size(), 4u);
    ASSERT_EQ(rows.tracks.size(), 4u);
    EXPECT_EQ(rows.Position(3), 4);
    // Typing a digit after the "4" asks for 41: the track bar clamps it to 20, the preview is
    // rendered again and the box shows the track bar's 20.
    RECT boxRect;
    GetWindowRect(rows.boxes[3], &boxRect);
    ClickOn({boxRect.left + 14, (boxRect.top + boxRect.bottom) / 2});
    PressKeys({VK_END});
    PressKeys({'1'});
    EXPECT_TRUE(WaitFor([&] { return ClientSize(preview).cx == 200; })) << ClientSize(preview).cx;
    EXPECT_EQ(rows.Position(3), 20);
    EXPECT_EQ(ControlText(rows.boxes[3]), "20");

    // Not a number: the conversion error, and the track bar keeps its place.
    PressKeys({VK_END});
    PressKeys({'X'});
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(session.Pid())) != nullptr; }));
    EXPECT_NE(DialogText(box).find("'20x' is not a valid integer value"), std::string::npos) << DialogText(box);
    ASSERT_TRUE(ClickDialogButton(box, "OK"));
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(session.Pid()) == nullptr; }));
    EXPECT_EQ(rows.Position(3), 20);
    EXPECT_EQ(ClientSize(preview).cx, 200);

    // "Reset" brings back what the file holds.
    ClickOn(Centre(ChildByCaption(editor, "Reset")));
    EXPECT_TRUE(WaitFor([&] { return rows.Position(3) == 4 && ClientSize(preview).cx == 168; }));
    EXPECT_EQ(ControlText(rows.boxes[3]), "4");

    // Esc: closed, nothing saved.
    SetForegroundWindow(editor);
    PressKeys({VK_ESCAPE});
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(editor) || !IsWindowVisible(editor); }));
    EXPECT_EQ(session.Folder().ReadText("frame.ini"), original);
    // ...and the border stays off, as the file says.
    session.Request(0);
    ASSERT_TRUE(session.WaitImage("1.bmp"));
    EXPECT_EQ(LoadImageFile(session.ImagePath("1.bmp")).Width(), GetSystemMetrics(SM_CXSCREEN));

    // Again: the stored values come back; one step up on the background's up-down, "Add
    // Border" on, then OK writes every key.
    editor = OpenEditor(session);
    ASSERT_NE(editor, nullptr);
    NumberRows again(editor);
    EXPECT_EQ(again.Position(3), 4);
    ClickOn(Centre(ChildByCaption(editor, "Add Border")));
    RECT upDown;
    GetWindowRect(again.upDowns[3], &upDown);
    ClickOn({(upDown.left + upDown.right) / 2, upDown.top + 3});
    EXPECT_TRUE(WaitFor([&] { return again.Position(3) == 5; }));
    EXPECT_EQ(ControlText(again.boxes[3]), "5");
    EXPECT_TRUE(WaitFor([&] { return ClientSize(PreviewImage(editor)).cx == 170; }));
    // A new background colour through the colour dialog, seen at once in the preview.
    std::vector<HWND> swatches;
    for (HWND c : ChildrenOfClass(editor, "Static"))
        if (GetWindowLongA(c, GWL_STYLE) & SS_NOTIFY) swatches.push_back(c);
    ASSERT_EQ(swatches.size(), 3u);  // outline, shadow, background
    ClickOn(Centre(swatches[2]));
    HWND colors = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (colors = FindMessageBox(session.Pid())) != nullptr; }));
    const char* rgb[] = {"200", "40", "90"};
    for (int i = 0; i < 3; ++i)  // the dialog's red, green and blue boxes
        SendMessageA(GetDlgItem(colors, 706 + i), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(rgb[i]));
    ASSERT_TRUE(ClickDialogButton(colors, "OK"));
    HWND newPreview = PreviewImage(editor);
    EXPECT_TRUE(WaitFor([&] {
        RECT r;
        GetWindowRect(newPreview, &r);
        return GrabRect(r).GetPixel(1, 1) == gfx::MakeColor(200, 40, 90);
    })) << SaveScreenshot("border-editor-colour");
    ClickOn(Centre(ChildByCaption(editor, "OK")));
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(editor) || !IsWindowVisible(editor); }));
    EXPECT_EQ(session.Folder().ReadIni("frame.ini", "Bolder", "Back Size"), "5");
    EXPECT_EQ(session.Folder().ReadIni("frame.ini", "Other", "Enabled"), "1");
    EXPECT_EQ(session.Folder().ReadIni("frame.ini", "Bolder", "Position"), "9");
    EXPECT_EQ(session.Folder().ReadIni("frame.ini", "Bolder", "Back Color"), "5908680");

    // The border is now on for captures.
    session.Request(0);
    ASSERT_TRUE(session.WaitImage("2.bmp"));
    EXPECT_EQ(LoadImageFile(session.ImagePath("2.bmp")).Width(), GetSystemMetrics(SM_CXSCREEN) + 10);
}

TEST(Border, OptionsSetButtonOpensTheEditorAndTheCheckBoxFollowsIt) {
    CaptureSession session(CaptureOptions{.output = 2, .format = 0});
    session.Start();
    Choose(session.Pid(), kIdTrayOptions);
    HWND options = WaitForWindow(session.Pid(), "TConfig");
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Faded(options); }));
    // The output page: the third tab of the page control.
    RECT tabs;
    GetWindowRect(ControlById(options, kIdPageControl), &tabs);
    ClickOn({tabs.left + 20, tabs.top + 2 + 2 * 100 + 50});
    HWND set = ControlById(options, kIdSetBorder);
    HWND autoBorder = ControlById(options, kIdAutoBorderBox);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(autoBorder, nullptr);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(set) != FALSE; })) << SaveScreenshot("border-options-page");
    EXPECT_NE(SendMessageA(autoBorder, BM_GETCHECK, 0, 0), BST_CHECKED);

    ClickOn(Centre(set));
    HWND editor = WaitForWindow(session.Pid(), "TBorderForm");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Faded(editor); }));
    ClickOn(Centre(ChildByCaption(editor, "Add Border")));
    ClickOn(Centre(ChildByCaption(editor, "OK")));
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(editor) || !IsWindowVisible(editor); }));
    EXPECT_EQ(session.Folder().ReadIni("frame.ini", "Other", "Enabled"), "1");
    EXPECT_TRUE(WaitFor([&] { return SendMessageA(autoBorder, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    SetForegroundWindow(options);
    PressKeys({VK_ESCAPE});
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(options); }));
}
