// The output preview window: how it opens, its size label, and what its buttons and keys do.
#include <gtest/gtest.h>

#include <windows.h>
#include <dlgs.h>

#include <algorithm>

#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

HWND PreviewWindow(DWORD pid) {
    auto windows = WindowsOfProcess(pid, "TAsk");
    return windows.empty() ? nullptr : windows.front();
}

// The preview window once it is up and active (clicks before that may be lost).
HWND WaitPreview(DWORD pid) {
    HWND w = nullptr;
    WaitFor([&] { return (w = PreviewWindow(pid)) != nullptr && GetForegroundWindow() == w; }, 15000);
    return w;
}

struct ChildSearch {
    const char* className;
    std::string text;
    HWND found;
};

BOOL CALLBACK MatchChild(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<ChildSearch*>(lp);
    if (WindowClass(w) != s->className) return TRUE;
    if (!s->text.empty() && WindowCaption(w) != s->text) return TRUE;
    s->found = w;
    return FALSE;
}

// A descendant window by class and (if given) exact caption.
HWND FindChild(HWND parent, const char* className, const std::string& text = "") {
    ChildSearch search{className, text, nullptr};
    EnumChildWindows(parent, &MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Presses a button the way automation does (a mouse click right after the window opens
// can be lost under Wine).
void PressButton(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

BOOL CALLBACK MatchSizeLabel(HWND w, LPARAM lp) {
    const std::string text = WindowCaption(w);
    if (WindowClass(w) == "Static" && text.find(" x ") != std::string::npos) {
        *reinterpret_cast<std::string*>(lp) = text;
        return FALSE;
    }
    return TRUE;
}

// The text of the size label: the strip's static control showing "W x H".
std::string SizeLabel(HWND preview) {
    std::string found;
    EnumChildWindows(preview, &MatchSizeLabel, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The viewer's pixels as on the screen.
gfx::Bitmap24 ViewerPixels(HWND preview, RECT* where = nullptr) {
    HWND viewer = FindChild(preview, "PixmoorImageViewer");
    RECT r{};
    GetWindowRect(viewer, &r);
    if (where) *where = r;
    return GrabRect(r);
}

}  // namespace

TEST(Preview, SmallCaptureOpensAtFullSize) {
    PatternWindow pattern(200, 150, 240, 170);
    ASSERT_NE(pattern.hwnd, nullptr);
    CaptureSession session(CaptureOptions{.output = 0, .format = 2});
    session.Start();
    ASSERT_TRUE(pattern.BringToFront());
    session.Request(1);
    HWND preview = WaitPreview(session.Pid());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(session.WaitImage("1.png"));
    EXPECT_EQ(WindowCaption(preview), "Output");
    EXPECT_TRUE(GetWindowLongA(preview, GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT client;
    GetClientRect(preview, &client);
    EXPECT_EQ(client.right, 505);
    EXPECT_EQ(client.bottom, 438);
    EXPECT_EQ(SizeLabel(preview), "240 x 170");

    // At 100 % the picture sits unscaled in the middle of the viewer.
    const gfx::Bitmap24 stored = LoadImageFile(session.ImagePath("1.png"));
    Pause(300);
    const gfx::Bitmap24 view = ViewerPixels(preview);
    const int left = (view.Width() - stored.Width()) / 2;
    const int top = (view.Height() - stored.Height()) / 2;
    EXPECT_EQ(CountDifferentPixels(view.Crop(gfx::Rect::FromSize(left, top, stored.Width(), stored.Height())), stored), 0)
        << SaveScreenshot("preview-small");
}

TEST(Preview, LargeCaptureOpensFittedWithItsTrueSize) {
    CaptureSession session(CaptureOptions{.output = 0, .format = 0});
    session.Start();
    session.Request(0);
    HWND preview = WaitPreview(session.Pid());
    ASSERT_NE(preview, nullptr);
    const RECT screen = [] { RECT r; GetWindowRect(GetDesktopWindow(), &r); return r; }();
    EXPECT_EQ(SizeLabel(preview), std::to_string(screen.right) + " x " + std::to_string(screen.bottom));
    // Fitted: the whole width or height is used, with the chessboard only beside the picture.
    Pause(300);
    const gfx::Bitmap24 view = ViewerPixels(preview);
    const double zoom = std::min(static_cast<double>(view.Width()) / screen.right,
                                 static_cast<double>(view.Height()) / screen.bottom);
    const int shownW = static_cast<int>(screen.right * zoom);
    const int shownH = static_cast<int>(screen.bottom * zoom);
    const int marginX = (view.Width() - shownW) / 2;
    const int marginY = (view.Height() - shownH) / 2;
    auto chessboardAt = [&](int x, int y) {
        const gfx::Color c = view.GetPixel(x, y);
        return c == gfx::MakeColor(255, 255, 255) || c == gfx::MakeColor(228, 228, 228);
    };
    ASSERT_TRUE(marginX > 2 || marginY > 2);
    if (marginX > 2) {
        EXPECT_TRUE(chessboardAt(0, view.Height() / 2) && chessboardAt(view.Width() - 1, view.Height() / 2));
        EXPECT_TRUE(chessboardAt(0, view.Height() / 2 + 8) && chessboardAt(1, view.Height() / 2 + 8));
    }
    EXPECT_FALSE(chessboardAt(view.Width() / 2, view.Height() / 2)) << SaveScreenshot("preview-large");
}

TEST(Preview, KeepEscAndCloseLeaveTheFile) {
    CaptureSession session(CaptureOptions{.output = 0, .format = 2, .showToolsBar = true});
    session.Start();
    const char* ways[] = {"Keep", "Esc", "close button"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ways[i]);
        session.Request(0);
        HWND preview = WaitPreview(session.Pid());
        ASSERT_NE(preview, nullptr);
        const std::string file = std::to_string(i + 1) + ".png";
        ASSERT_TRUE(session.WaitImage(file));
        if (i == 0) {
            HWND keep = FindChild(preview, "Button", "Keep");
            ASSERT_NE(keep, nullptr);
            PressButton(keep);
        } else if (i == 1) {
            ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == preview; }));
            PressKeys({VK_ESCAPE});
        } else {
            PostMessageA(preview, WM_CLOSE, 0, 0);
        }
        EXPECT_TRUE(WaitFor([&] { return PreviewWindow(session.Pid()) == nullptr; }));
        EXPECT_TRUE(session.Prog().WaitMainWindowVisible(5000));
        EXPECT_TRUE(session.HasImage(file));
    }
    EXPECT_EQ(session.FileCount(), 3);
}

namespace {

HWND WaitSaveDialog(DWORD pid) {
    HWND dialog = nullptr;
    WaitFor([&] {
        for (HWND w : WindowsOfProcess(pid, "#32770"))
            if (FindChild(w, "ComboBox")) dialog = w;
        return dialog != nullptr;
    });
    return dialog;
}

}  // namespace

TEST(Preview, SaveAsWritesTheChosenFormatAndCancelStillCloses) {
    CaptureSession session(CaptureOptions{.output = 0, .format = 0});
    session.Start();
    const std::string target = session.Folder().File("saved");

    // Typed "saved.jpg" with the PNG filter chosen: the filter's extension wins.
    session.Request(0);
    HWND preview = WaitPreview(session.Pid());
    ASSERT_NE(preview, nullptr);
    PressButton(FindChild(preview, "Button", "Save as"));
    HWND dialog = WaitSaveDialog(session.Pid());
    ASSERT_NE(dialog, nullptr) << SaveScreenshot("save-dialog");
    HWND filter = GetDlgItem(dialog, cmb1);
    ASSERT_NE(filter, nullptr);
    SendMessageA(filter, CB_SETCURSEL, 2, 0);  // *.png
    // What the combo box tells its dialog when the user picks an entry.
    for (WORD code : {CBN_SELCHANGE, CBN_SELENDOK})
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb1, code), reinterpret_cast<LPARAM>(filter));
    HWND name = GetDlgItem(dialog, cmb13) ? GetDlgItem(dialog, cmb13) : GetDlgItem(dialog, edt1);
    ASSERT_NE(name, nullptr);
    const std::string typed = target + ".jpg";
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    ASSERT_TRUE(WaitFor([&] { return GetFileAttributesA((target + ".png").c_str()) != INVALID_FILE_ATTRIBUTES; }));

    EXPECT_EQ(GetFileAttributesA((target + ".jpg").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(session.Folder().ReadText("saved.png").substr(1, 3), "PNG");
    EXPECT_EQ(CountDifferentPixels(LoadImageFile(target + ".png"), LoadImageFile(session.ImagePath("1.bmp"))), 0);
    EXPECT_TRUE(WaitFor([&] { return PreviewWindow(session.Pid()) == nullptr; }));

    // Cancelled: nothing more is written and the window closes all the same.
    session.Request(0);
    preview = WaitPreview(session.Pid());
    ASSERT_NE(preview, nullptr);
    PressButton(FindChild(preview, "Button", "Save as"));
    dialog = WaitSaveDialog(session.Pid());
    ASSERT_NE(dialog, nullptr);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    EXPECT_TRUE(WaitFor([&] { return PreviewWindow(session.Pid()) == nullptr; }));
    EXPECT_TRUE(session.HasImage("2.bmp"));
    EXPECT_EQ(session.FileCount(), 2);
}

namespace {

// The centre of the maximise box: left of the 38-pixel close box at the caption's right end.
POINT MaximizeBoxCentre(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return POINT{r.right - 1 - 38 - 17, r.top + 1 + 14};
}

}  // namespace

TEST(Preview, SizesByItsEdgeAndMaximisesByItsBox) {
    CaptureSession session(CaptureOptions{.output = 0, .format = 2});
    session.Start();
    session.Request(0);
    HWND preview = WaitPreview(session.Pid());
    ASSERT_NE(preview, nullptr);
    Pause(500);

    // A drag from just inside the right edge (wider than the painted line) widens the window.
    RECT before;
    GetWindowRect(preview, &before);
    const int grabX = before.right - 3, grabY = (before.top + before.bottom) / 2;
    MoveMouse(grabX, grabY);
    Pause(100);
    MouseButton(true, grabX, grabY);
    for (int step = 1; step <= 8; ++step) {
        Pause(30);
        MoveMouse(grabX + 10 * step, grabY);
    }
    Pause(100);
    MouseButton(false, grabX + 80, grabY);
    RECT client{};
    EXPECT_TRUE(WaitFor([&] { GetClientRect(preview, &client); return client.right == 585; }, 3000))
        << client.right << SaveScreenshot("preview-sized");
    EXPECT_EQ(client.bottom, 438);
    gfx::Bitmap24 fitted;
    ASSERT_TRUE(WaitFor([&] {
        const gfx::Bitmap24 now = ViewerPixels(preview);
        const bool still = !fitted.IsEmpty() && CountDifferentPixels(now, fitted) == 0;
        fitted = now;
        return still;
    }, 3000, 200));

    // The maximise box fills the work area, caption on the screen; pressed again it restores.
    POINT box = MaximizeBoxCentre(preview);
    Click(box.x, box.y);
    ASSERT_TRUE(WaitFor([&] { return IsZoomed(preview) != FALSE; }, 3000)) << SaveScreenshot("preview-maximise");
    RECT work, zoomed;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(preview, &zoomed);
    EXPECT_TRUE(EqualRect(&zoomed, &work)) << zoomed.left << "," << zoomed.top << " " << zoomed.right << ","
                                           << zoomed.bottom;
    Pause(300);
    box = MaximizeBoxCentre(preview);
    Click(box.x, box.y);
    ASSERT_TRUE(WaitFor([&] { return !IsZoomed(preview); }, 3000)) << SaveScreenshot("preview-restore");
    GetClientRect(preview, &client);
    EXPECT_EQ(client.right, 585);
    EXPECT_EQ(client.bottom, 438);
    // The capture, fitted before, fits again as it did.
    EXPECT_TRUE(WaitFor([&] { return CountDifferentPixels(ViewerPixels(preview), fitted) == 0; }, 3000))
        << SaveScreenshot("preview-restored-fit");

    PostMessageA(preview, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return PreviewWindow(session.Pid()) == nullptr; }));
}
