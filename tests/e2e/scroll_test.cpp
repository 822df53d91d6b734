// Scroll capture: the picked window is scrolled by the wheel and its pages joined into one
// tall picture through the temporary file in the data folder; a browser pane is captured
// through its document, page by page. A click, the wheel or Esc stops a capture and keeps
// what it has.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

constexpr int kScrollMode = 6;

// A fixture program whose first top-level window of `frameClass` holds the window to capture.
struct Fixture {
    Process process;
    HWND frame = nullptr;
    HWND view = nullptr;  // the first child: the window the pick lands on

    Fixture(const std::string& exe, const std::string& args, const char* frameClass, const std::string& workDir = "") {
        process = Process::Start(FixturePath(exe), args, workDir);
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
    void ClickAgain(POINT at) { sender_.Send([at] { Click(at.x, at.y); }); }
    void PressEsc() { sender_.Send([] { KeyDown(VK_ESCAPE); Sleep(100); KeyUp(VK_ESCAPE); }); }

    std::string ScrollFile() { return session_.Folder().File("scrolltmp.bmp"); }
    int ScrollFileSize() {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExA(ScrollFile().c_str(), GetFileExInfoStandard, &data)) return -1;
        return static_cast<int>(data.nFileSizeLow);
    }

    // The delivered picture (1.bmp), once stored.
    gfx::Bitmap24 Result(DWORD timeoutMs = 60000) {
        gfx::Bitmap24 image;
        if (!session_.WaitImage("1.bmp", timeoutMs)) {
            SaveScreenshot("scroll-no-result");
            return image;
        }
        WaitFor([&] { image = LoadImageFile(session_.ImagePath("1.bmp")); return !image.IsEmpty(); }, 5000);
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

// Rows of a wheel_window picture: pixel (x, k) shows document row k (red k & 255, green k >> 8)
// at column x (blue 0x80 | (x & 0x7F)). Returns the first row that does not, or -1.
int FirstWrongDocumentRow(const gfx::Bitmap24& image, int blueBase) {
    for (int k = 0; k < image.Height(); ++k)
        for (int x : {0, image.Width() / 2, image.Width() - 1}) {
            const gfx::Color c = image.GetPixel(x, k);
            if (gfx::RedOf(c) != (k & 255) || gfx::GreenOf(c) != ((k >> 8) & 255) ||
                gfx::BlueOf(c) != (blueBase | (x & (blueBase == 0x80 ? 0x7F : 0x3F))))
                return k;
        }
    return -1;
}

}  // namespace

TEST(ScrollCapture, AWheelScrolledWindowGivesItsWholeDocument) {
    ScrollBench b;
    b.Start();
    Fixture f("wheel_window.exe", "120 80 360 300 700", "PixmoorWheelFrame");
    ASSERT_NE(f.view, nullptr);
    RECT client{};
    GetClientRect(f.view, &client);
    b.Pick(f.ViewCentre());

    const gfx::Bitmap24 image = b.Result();
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_EQ(image.Width(), client.right - 4);
    EXPECT_EQ(image.Height(), 700 - 4) << "every row but the last ones under the band's edge";
    EXPECT_EQ(FirstWrongDocumentRow(image, 0x80), -1) << "rows repeated or left out";
    EXPECT_TRUE(b.ToolbarBack());
    EXPECT_GT(b.ScrollFileSize(), 0) << "the temporary file stays in the data folder";
}
