// Scroll capture: the picked window is scrolled by the wheel and its pages joined into one
// tall picture through the temporary file in the data folder; a browser pane is captured
// through its document, page by page. A click, the wheel or Esc stops a capture and keeps
// what it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "gfx/bmp_strip_file.h"
#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

constexpr int kScrollMode = 6;

// A fixture program whose first top-level window of `frameClass` holds the window to capture.
struct Fixture {
    Process process;
    HWND frame = nullptr;
    HWND view = nullptr;  // the first child: the window the pick lands on

    // `exe` is a program of the fixtures folder, or a full path.
    Fixture(const std::string& exe, const std::string& args, const char* frameClass) {
        process = Process::Start(exe.find('\\') == std::string::npos ? FixturePath(exe) : exe, args);
        WaitFor([&] { return !WindowsOfProcess(process.Id(), frameClass).empty(); });
        auto windows = WindowsOfProcess(process.Id(), frameClass);
        if (windows.empty()) return;
        frame = windows.front();
        view = GetWindow(frame, GW_CHILD);
        WaitFor([&] { SetForegroundWindow(frame); return GetForegroundWindow() == frame; }, 5000, 200);
    }
    RECT ViewRect() const {
        RECT r{};
        GetWindowRect(view, &r);
        return r;
    }
    POINT ViewCentre() const {
        const RECT r = ViewRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

class ScrollBench {
public:
    explicit ScrollBench(int scrollTimeMs = 100)
        : session_(CaptureOptions{.output = 2, .format = 0, .showToolsBar = true}) {
        session_.Folder().WriteIni("Config.ini", "OutPut", "ScrollTime", std::to_string(scrollTimeMs));
    }

    void Start() { session_.Start(); }

    // Requests Scroll capture and picks the window at `at` with a left click once the pick's
    // frame shows there.
    void Pick(POINT at) {
        MoveMouse(at.x, at.y);
        session_.Request(kScrollMode);
        ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(session_.Prog().MainWindow()); }, 5000));
        ASSERT_TRUE(WaitFor([&] { return FrameAt(at); }, 5000)) << SaveScreenshot("scroll-no-pick-frame");
        sender_.Send([at] { Click(at.x, at.y); });
    }
    // What stops a running capture: a click, Esc.
    void ClickAgain(POINT at, bool right = false) { sender_.Send([at, right] { Click(at.x, at.y, right); }); }
    void PressEsc() { sender_.Send([] { KeyDown(VK_ESCAPE); Sleep(100); KeyUp(VK_ESCAPE); }); }

    std::string ScrollFile() { return session_.Folder().File("scrolltmp.bmp"); }
    int ScrollFileSize() {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExA(ScrollFile().c_str(), GetFileExInfoStandard, &data)) return -1;
        return static_cast<int>(data.nFileSizeLow);
    }

    // A delivered picture, once stored.
    gfx::Bitmap24 Result(const std::string& name, DWORD timeoutMs = 60000) {
        gfx::Bitmap24 image;
        if (!session_.WaitImage(name, timeoutMs)) {
            SaveScreenshot("scroll-no-result");
            return image;
        }
        WaitFor([&] { image = LoadImageFile(session_.ImagePath(name)); return !image.IsEmpty(); }, 5000);
        return image;
    }
    bool ToolbarBack() { return session_.Prog().WaitMainWindowVisible(10000); }

    CaptureSession& Session() { return session_; }

private:
    // The pick frame is red along the window's inside edge at the pointer.
    static bool FrameAt(POINT at) {
        HWND w = WindowFromPoint(at);
        RECT r{};
        GetWindowRect(w, &r);
        const gfx::Bitmap24 shot = GrabRect(r);
        const gfx::Color c = shot.GetPixel(1, shot.Height() / 2);
        return gfx::RedOf(c) == 255 && gfx::GreenOf(c) == 0 && gfx::BlueOf(c) == 0;
    }

    CaptureSession session_;
    InputSender sender_;
};

// Rows of a wheel_window or browser_pane picture: pixel (x, k) shows document row
// firstRow + k (red & 255, green >> 8) at column x (blue 0x80 | (x & 0x7F) or 0x40 | (x & 0x3F)).
// Returns the first picture row that does not, or -1.
int FirstWrongRow(const gfx::Bitmap24& image, int firstRow, bool browser = false) {
    for (int k = 0; k < image.Height(); ++k)
        for (int x : {0, image.Width() / 2, image.Width() - 1}) {
            const gfx::Color c = image.GetPixel(x, k);
            const int row = firstRow + k;
            const int blue = browser ? 0x40 | (x & 0x3F) : 0x80 | (x & 0x7F);
            if (gfx::RedOf(c) != (row & 255) || gfx::GreenOf(c) != ((row >> 8) & 255) || gfx::BlueOf(c) != blue)
                return k;
        }
    return -1;
}

}  // namespace

// The whole document, then (the window now at its end) only the first screen, which
// overwrites the temporary file.
TEST(ScrollCapture, AWheelScrolledWindowGivesItsWholeDocumentThenAtItsEndTheFirstScreen) {
    ScrollBench b;
    b.Start();
    Fixture f("wheel_window.exe", "120 80 360 300 700", "PixmoorWheelFrame");
    ASSERT_NE(f.view, nullptr);
    RECT client{};
    GetClientRect(f.view, &client);
    b.Pick(f.ViewCentre());

    const gfx::Bitmap24 image = b.Result("1.bmp");
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_EQ(image.Width(), client.right - 4);
    EXPECT_EQ(image.Height(), 700 - 4) << "every row but those under the band's bottom edge";
    EXPECT_EQ(FirstWrongRow(image, 0), -1) << "rows repeated or left out";
    EXPECT_TRUE(b.ToolbarBack());
    EXPECT_EQ(gfx::BmpFileRows(b.ScrollFile()), image.Height()) << "the temporary file stays in the data folder";

    b.Pick(f.ViewCentre());
    const gfx::Bitmap24 again = b.Result("2.bmp");
    const int firstShown = 700 - client.bottom;  // the window stayed at its end
    EXPECT_EQ(again.Height(), client.bottom - 4);
    EXPECT_EQ(FirstWrongRow(again, firstShown), -1);
    EXPECT_EQ(gfx::BmpFileRows(b.ScrollFile()), again.Height()) << "overwritten by the next capture";
}

TEST(ScrollCapture, AListViewGivesItsHeaderOnceAndEveryRowOnce) {
    ScrollBench b;
    b.Start();
    Fixture f("scroll_list.exe", "120 80 360 300 60", "PixmoorListFrame");
    ASSERT_NE(f.view, nullptr);
    HWND header = GetWindow(f.view, GW_CHILD);
    ASSERT_EQ(WindowClass(header), "SysHeader32");
    RECT hr{};
    GetWindowRect(header, &hr);
    const int headerHeight = hr.bottom - hr.top;
    b.Pick(f.ViewCentre());

    const gfx::Bitmap24 image = b.Result("1.bmp");
    ASSERT_FALSE(image.IsEmpty());
    // Down a column right of the texts: the header's rows, then runs of equal height with the
    // row numbers 0, 1, 2 ... 59, the last one cut by the band's bottom edge.
    const int x = image.Width() - 6;
    int y = 0;
    while (y < image.Height() && gfx::BlueOf(image.GetPixel(x, y)) != 0xC0) ++y;
    EXPECT_EQ(y, headerHeight) << "the header on top, once";
    int expected = 0, runHeight = -1;
    while (y < image.Height()) {
        const gfx::Color c = image.GetPixel(x, y);
        if (c == gfx::MakeColor(255, 255, 255) && expected == 60) break;  // the list's blank below its last row
        const int row = gfx::RedOf(c) + 256 * gfx::GreenOf(c);
        if (gfx::BlueOf(c) != 0xC0 || row != expected) {
            ADD_FAILURE() << "at y " << y << ": colour " << std::hex << c << std::dec << " instead of row " << expected;
            break;
        }
        int run = 0;
        while (y < image.Height() && image.GetPixel(x, y) == c) ++y, ++run;
        if (runHeight < 0) runHeight = run;
        if (y < image.Height() && row < 59) {
            EXPECT_EQ(run, runHeight) << "row " << row << " is cut or repeated";
        }
        ++expected;
    }
    EXPECT_EQ(expected, 60) << "the list ends with its last row";
    if (testing::Test::HasFailure()) gfx::WriteBmpFile(BuildDir() + "e2e-shots\\scroll-list-result.bmp", image);
    EXPECT_TRUE(b.ToolbarBack());
}

TEST(ScrollCapture, ASecondClickARightClickOrEscStopsTheCaptureAndDeliversWhatItHas) {
    enum class Stop { SecondClick, RightClick, Esc };
    for (Stop stop : {Stop::SecondClick, Stop::RightClick, Stop::Esc}) {
        SCOPED_TRACE(stop == Stop::Esc ? "Esc" : stop == Stop::RightClick ? "right click" : "second click");
        ScrollBench b;
        b.Start();
        Fixture f("wheel_window.exe", "120 80 360 300 20000", "PixmoorWheelFrame");
        ASSERT_NE(f.view, nullptr);
        b.Pick(f.ViewCentre());
        // Some steps in, stop.
        ASSERT_TRUE(WaitFor([&] { return gfx::BmpFileRows(b.ScrollFile()) > 600; }, 30000));
        if (stop == Stop::Esc) {
            b.PressEsc();
        } else {
            b.ClickAgain(f.ViewCentre(), stop == Stop::RightClick);
        }
        const gfx::Bitmap24 image = b.Result("1.bmp", 30000);
        ASSERT_FALSE(image.IsEmpty());
        EXPECT_GT(image.Height(), 600);
        EXPECT_LT(image.Height(), 20000 - 4);
        EXPECT_EQ(FirstWrongRow(image, 0), -1);
        EXPECT_TRUE(b.ToolbarBack());
    }
}

TEST(ScrollCapture, AWindowClosedMidCaptureDeliversWhatWasCaptured) {
    ScrollBench b;
    b.Start();
    Fixture f("wheel_window.exe", "120 80 360 300 5000 --close-after 6", "PixmoorWheelFrame");
    ASSERT_NE(f.view, nullptr);
    RECT client{};
    GetClientRect(f.view, &client);
    b.Pick(f.ViewCentre());
    const gfx::Bitmap24 image = b.Result("1.bmp");
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_TRUE(f.process.WaitExit(5000));
    EXPECT_GT(image.Height(), client.bottom - 4) << "more than the first screen";
    EXPECT_EQ(FirstWrongRow(image, 0), -1);
    EXPECT_TRUE(b.ToolbarBack());
}

TEST(ScrollCapture, ATemporaryFileThatCannotBeCreatedShowsTheErrorAndRestoresTheProgram) {
    ScrollBench b;
    // Something that is not a file already holds the name.
    ASSERT_TRUE(CreateDirectoryA(b.ScrollFile().c_str(), nullptr));
    b.Start();
    Fixture f("wheel_window.exe", "120 80 360 300 700", "PixmoorWheelFrame");
    b.Pick(f.ViewCentre());
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(b.Session().Pid())) != nullptr; }, 15000));
    EXPECT_NE(DialogText(box).find("Cannot create file"), std::string::npos) << DialogText(box);
    ASSERT_TRUE(ClickDialogButton(box, "OK"));
    EXPECT_TRUE(b.ToolbarBack());
    EXPECT_TRUE(FilesIn(b.Session().Folder().Path() + "images").empty()) << "nothing delivered";
    EXPECT_TRUE(FilesIn(b.ScrollFile()).empty()) << "nothing half-written";
    // The hotkeys answer again.
    b.Session().Request(0);
    EXPECT_TRUE(b.Session().WaitImage("1.bmp"));
}

// The browser_pane fixture run from the session's folder, so its log lands there.
struct BrowserFixture : Fixture {
    BrowserFixture(ScrollBench& b, int docHeight, const std::string& extra = "")
        : Fixture(CopyIn(b), "120 80 360 300 " + std::to_string(docHeight) + extra, "PixmoorBrowserFrame"),
          log(b.Session().Folder().Path() + "browser_pane.log") {}
    static std::string CopyIn(ScrollBench& b) {
        const std::string exe = b.Session().Folder().File("browser_pane.exe");
        CopyFileA(FixturePath("browser_pane.exe").c_str(), exe.c_str(), FALSE);
        return exe;
    }
    bool Logged(const std::string& line) const {
        std::ifstream in(log, std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        all.erase(std::remove(all.begin(), all.end(), '\r'), all.end());
        return ("\n" + all).find("\n" + line + "\n") != std::string::npos;
    }
    RECT Client() const {
        RECT r{};
        GetClientRect(view, &r);
        return r;
    }
    std::string log;
};

TEST(ScrollCapture, ABrowserPaneGivesItsDocumentPageByPageWithTheLastRowsRight) {
    ScrollBench b;
    b.Start();
    // 300 outside: the pane's client height is the same whatever the document.
    int pageHeight = 0;
    {
        BrowserFixture probe(b, 100);
        ASSERT_NE(probe.view, nullptr);
        ASSERT_EQ(WindowClass(probe.view), "Internet Explorer_Server");
        pageHeight = probe.Client().bottom - 4;
        probe.process.Kill();
    }
    const int docHeight = 3 * pageHeight + 17;
    BrowserFixture f(b, docHeight);
    ASSERT_NE(f.view, nullptr);
    const RECT client = f.Client();
    b.Pick(f.ViewCentre());

    const gfx::Bitmap24 image = b.Result("1.bmp");
    ASSERT_FALSE(image.IsEmpty());
    const int visibleWidth = client.right - 4 - GetSystemMetrics(SM_CYVSCROLL);
    EXPECT_EQ(image.Height(), docHeight);
    EXPECT_EQ(FirstWrongRow(image.Crop({0, 0, visibleWidth, docHeight}), 0, true), -1);
    EXPECT_EQ(FirstWrongRow(image.Crop({0, docHeight - 17, visibleWidth, docHeight}), docHeight - 17, true), -1)
        << "the last 17 rows";
    EXPECT_TRUE(f.Logged("SB_TOP"));
    for (int y : {pageHeight, 2 * pageHeight, docHeight}) EXPECT_TRUE(f.Logged("window.scroll 0 " + std::to_string(y))) << y;
    EXPECT_FALSE(f.Logged("window.scroll 0 " + std::to_string(3 * pageHeight)));
    EXPECT_TRUE(b.ToolbarBack());
}

TEST(ScrollCapture, ABrowserPaneWithAShortOrNoDocumentGivesItsClientArea) {
    for (const char* extra : {"", " --no-document"}) {
        SCOPED_TRACE(*extra ? "no document" : "a document shorter than the pane");
        ScrollBench b;
        b.Start();
        BrowserFixture f(b, 120, extra);
        ASSERT_NE(f.view, nullptr);
        const RECT client = f.Client();
        b.Pick(f.ViewCentre());
        const gfx::Bitmap24 image = b.Result("1.bmp");
        ASSERT_EQ(image.Width(), client.right);
        ASSERT_EQ(image.Height(), client.bottom);
        // The pane as it shows at the top: its grey edge, the 120 rows, white below them.
        EXPECT_EQ(FirstWrongRow(image.Crop({2, 2, client.right - 2, 2 + 120}), 0, true), -1);
        EXPECT_EQ(image.GetPixel(0, 0), gfx::MakeColor(0x80, 0x80, 0x80));
        EXPECT_EQ(image.GetPixel(client.right / 2, 2 + 130), gfx::MakeColor(255, 255, 255));
        EXPECT_TRUE(f.Logged("WM_HTML_GETOBJECT"));
        EXPECT_FALSE(f.Logged("window.scroll 0 120"));
    }
}
