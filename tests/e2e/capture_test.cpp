// Full and Active capture into numbered files, and the outputs that need no window.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/menu_ids.h"
#include "tests/e2e/capture_session.h"
#include "ui/menu.h"

using namespace e2e;

namespace {

struct FormatCase {
    const char* name;
    int format;
    const char* extension;
    double maxMeanDifference;  // 0: the decoded pixels must equal the screen exactly
};

// Reads the clipboard's bitmap as a 24-bit picture.
gfx::Bitmap24 ClipboardPicture() {
    gfx::Bitmap24 out;
    if (!OpenClipboard(nullptr)) return out;
    if (HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
        BITMAP info{};
        GetObjectA(bitmap, sizeof info, &info);
        out.Resize(info.bmWidth, info.bmHeight);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = info.bmWidth;
        bi.bmiHeader.biHeight = -info.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        HDC dc = GetDC(nullptr);
        GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), out.Data(), &bi, DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
    }
    CloseClipboard();
    return out;
}

}  // namespace

// Every default format: 1.ext then 2.ext, pixels as on the screen, and a freed number is
// taken again.
TEST(Capture, FullCaptureStoresNumberedFilesInEachFormat) {
    const FormatCase cases[] = {
        {"BMP", 0, ".bmp", 0.0},
        {"JPEG", 1, ".jpg", 6.0},
        {"PNG", 2, ".png", 0.0},
        {"GIF", 3, ".gif", 12.0},
    };
    PatternWindow pattern(120, 90, 420, 300);
    ASSERT_NE(pattern.hwnd, nullptr);
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureSession session(CaptureOptions{.output = 2, .format = c.format});
        session.Start();
        // The toolbar is up while the request starts: it must not be in the picture.
        ASSERT_TRUE(IsWindowVisible(session.Prog().MainWindow()));
        const std::string first = std::string("1") + c.extension;
        const std::string second = std::string("2") + c.extension;

        session.Request(0);
        ASSERT_TRUE(session.WaitImage(first)) << SaveScreenshot("full-capture-" + std::string(c.name));
        const gfx::Bitmap24 stored = LoadImageFile(session.ImagePath(first));
        const gfx::Bitmap24 screen = GrabScreen();  // the toolbar stays hidden afterwards
        ASSERT_EQ(stored.Width(), screen.Width());
        ASSERT_EQ(stored.Height(), screen.Height());
        if (c.maxMeanDifference == 0.0)
            EXPECT_EQ(CountDifferentPixels(stored, screen), 0) << DifferenceBox(stored, screen);
        else
            EXPECT_LT(MeanDifference(stored, screen), c.maxMeanDifference);

        session.Request(0);
        ASSERT_TRUE(session.WaitImage(second));
        ASSERT_TRUE(DeleteFileA(session.ImagePath(first).c_str()));
        session.Request(0);
        EXPECT_TRUE(session.WaitImage(first));
        EXPECT_FALSE(session.HasImage(std::string("3") + c.extension));
        EXPECT_EQ(session.FileCount(), 2);
    }
}

TEST(Capture, ActiveCaptureIsTheForegroundWindowsRectangle) {
    PatternWindow pattern(100, 50, 300, 200);
    ASSERT_NE(pattern.hwnd, nullptr);
    CaptureSession session(CaptureOptions{.output = 2, .format = 2});
    session.Start();
    ASSERT_TRUE(pattern.BringToFront());
    RECT r;
    GetWindowRect(pattern.hwnd, &r);

    session.Request(1);
    ASSERT_TRUE(session.WaitImage("1.png"));
    const gfx::Bitmap24 stored = LoadImageFile(session.ImagePath("1.png"));
    ASSERT_EQ(stored.Width(), r.right - r.left);
    ASSERT_EQ(stored.Height(), r.bottom - r.top);
    EXPECT_EQ(CountDifferentPixels(stored, GrabRect(r)), 0);
}

TEST(Capture, CaptureMouseDrawsTheCursorWhereItIs) {
    PatternWindow pattern(100, 50, 300, 200);
    ASSERT_NE(pattern.hwnd, nullptr);
    CaptureSession session(CaptureOptions{.output = 2, .format = 2, .captureMouse = true});
    session.Start();
    ASSERT_TRUE(pattern.BringToFront());
    MoveMouse(150, 80);
    // The window under the pointer has set its cursor.
    ASSERT_TRUE(WaitFor([] {
        CURSORINFO info{};
        info.cbSize = sizeof info;
        return GetCursorInfo(&info) && info.hCursor && (info.flags & CURSOR_SHOWING) && info.ptScreenPos.x == 150 &&
               info.ptScreenPos.y == 80;
    }));
    RECT r;
    GetWindowRect(pattern.hwnd, &r);

    session.Request(1);
    ASSERT_TRUE(session.WaitImage("1.png"));
    const gfx::Bitmap24 stored = LoadImageFile(session.ImagePath("1.png"));
    const gfx::Bitmap24 screen = GrabRect(r);
    ASSERT_EQ(stored.Width(), screen.Width());

    CURSORINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetCursorInfo(&info));
    ICONINFO icon{};
    // Wine cannot read another process's cursor; the program then draws the arrow.
    if (!GetIconInfo(info.hCursor, &icon)) {
        ASSERT_TRUE(GetIconInfo(LoadCursor(nullptr, IDC_ARROW), &icon));
    }
    BITMAP mask{};
    GetObjectA(icon.hbmMask, sizeof mask, &mask);
    const int cursorW = mask.bmWidth;
    const int cursorH = icon.hbmColor ? mask.bmHeight : mask.bmHeight / 2;
    if (icon.hbmColor) DeleteObject(icon.hbmColor);
    DeleteObject(icon.hbmMask);
    // The cursor's box in the picture: its top-left at the point minus hot spot and origin.
    const gfx::Rect box = gfx::Rect::FromSize(150 - static_cast<int>(icon.xHotspot) - r.left,
                                              80 - static_cast<int>(icon.yHotspot) - r.top, cursorW, cursorH);
    int inside = 0, outside = 0;
    for (int y = 0; y < stored.Height(); ++y)
        for (int x = 0; x < stored.Width(); ++x)
            if (stored.GetPixel(x, y) != screen.GetPixel(x, y)) (box.Contains({x, y}) ? inside : outside)++;
    EXPECT_GT(inside, 20) << "no cursor drawn at " << box.left << "," << box.top;
    EXPECT_EQ(outside, 0);
}

TEST(Capture, ClipboardModeHoldsTheCaptureAndKeepsTheFile) {
    PatternWindow pattern(60, 60, 200, 150);
    ASSERT_NE(pattern.hwnd, nullptr);
    CaptureSession session(CaptureOptions{.output = 3, .format = 0});
    session.Start();
    ASSERT_TRUE(pattern.BringToFront());
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    session.Request(1);
    ASSERT_TRUE(session.WaitImage("1.bmp"));
    ASSERT_TRUE(WaitFor([] { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }));
    const gfx::Bitmap24 stored = LoadImageFile(session.ImagePath("1.bmp"));
    const gfx::Bitmap24 clip = ClipboardPicture();
    ASSERT_FALSE(stored.IsEmpty());
    EXPECT_EQ(CountDifferentPixels(clip, stored), 0);
    // The preview window did its work unseen.
    EXPECT_TRUE(WindowsOfProcess(session.Pid(), "TAsk").empty());
}

TEST(Capture, UnknownOutputModeStoresNothingAndTakesTheNextRequest) {
    CaptureSession session(CaptureOptions{.output = 9, .showToolsBar = true, .delayIndex = 3});
    session.Start();
    HWND main = session.Prog().MainWindow();
    for (int request = 0; request < 2; ++request) {
        SCOPED_TRACE(request);
        session.Request(0);
        // Hidden for the 300 ms delay, then back: the request ran.
        ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, 5000, 10));
        ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(main) != FALSE; }, 5000, 10));
    }
    EXPECT_EQ(session.FileCount(), 0);
}

TEST(Capture, UnwritableImageFolderShowsTheErrorAndTheProgramGoesOn) {
    // A folder that exists but takes no files, even for an administrator.
    const std::string folder = "Z:\\proc\\";
    CaptureSession session(CaptureOptions{.output = 2, .showToolsBar = true, .imageDir = folder});
    session.Start();
    for (int request = 0; request < 2; ++request) {
        SCOPED_TRACE(request);
        session.Request(0);
        HWND box = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(session.Pid())) != nullptr; }));
        EXPECT_NE(DialogText(box).find("Cannot create file " + folder + "1.bmp"), std::string::npos)
            << DialogText(box);
        ASSERT_TRUE(ClickDialogButton(box, "OK"));
        ASSERT_TRUE(WaitFor([&] { return FindMessageBox(session.Pid()) == nullptr; }));
        EXPECT_TRUE(session.Prog().WaitMainWindowVisible(5000));
    }
    EXPECT_EQ(GetFileAttributesA((folder + "1.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

// An image folder as long as a folder may be: the temporary name beside the file must not pass
// the path limit where the file's own name does not.
TEST(Capture, AnImageFolderAtThePathLimitStillStores) {
    ProgramFolder base;
    std::string folder = base.Path() + "images";
    CreateDirectoryA(folder.c_str(), nullptr);
    // 247 characters: the longest folder the system creates.
    for (int remaining = 247 - static_cast<int>(folder.size()); remaining > 0;) {
        int n = std::min(40, remaining - 1);
        if (remaining - (n + 1) == 1) --n;  // never leave room for a separator alone
        folder += "\\" + std::string(static_cast<size_t>(n), 'd');
        remaining -= n + 1;
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
    }
    ASSERT_EQ(folder.size(), 247u);
    folder += "\\";
    for (int format : {2, 1}) {  // our own encoder and the system's
        SCOPED_TRACE(format);
        CaptureSession session(CaptureOptions{.output = 2, .format = format, .imageDir = folder});
        session.Start();
        const std::string name = format == 2 ? "1.png" : "1.jpg";
        ASSERT_LT(session.ImagePath(name).size(), static_cast<size_t>(MAX_PATH));
        session.Request(0);
        EXPECT_TRUE(session.WaitImage(name)) << SaveScreenshot("long-folder");
        EXPECT_EQ(FindMessageBox(session.Pid()), nullptr);
        EXPECT_FALSE(LoadImageFile(session.ImagePath(name)).IsEmpty());
        EXPECT_EQ(FilesIn(folder).size(), static_cast<size_t>(format == 2 ? 1 : 2)) << "no temporary file left";
    }
}

TEST(Capture, NoRequestStartsWhileTheErrorBoxIsUp) {
    const std::string folder = "Z:\\proc\\";
    CaptureSession session(CaptureOptions{.output = 2, .showToolsBar = true, .imageDir = folder});
    session.Start();
    session.Request(0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(session.Pid())) != nullptr; }));
    // The box's loop still dispatches: a hotkey and a tray item arrive while it is up.
    session.Request(1);
    std::vector<HWND> hosts = WindowsOfProcess(session.Pid(), ui::kMenuHostClass, nullptr, false);
    ASSERT_FALSE(hosts.empty());
    PostMessageA(hosts.front(), WM_COMMAND, kIdTrayCapture + 0, 0);
    Pause(1500);
    EXPECT_EQ(WindowsOfProcess(session.Pid(), "#32770").size(), 1u) << "a request ran behind the error box";
    ASSERT_TRUE(ClickDialogButton(box, "OK"));
    ASSERT_TRUE(WaitFor([&] { return FindMessageBox(session.Pid()) == nullptr; }));
    EXPECT_TRUE(session.Prog().WaitMainWindowVisible(5000));
    // Nothing was queued for later either.
    Pause(1000);
    EXPECT_EQ(FindMessageBox(session.Pid()), nullptr);
}
