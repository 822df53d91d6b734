// The update check against product pages served on 127.0.0.1 by the test itself: the result
// window for the latest and a new version, the notice box for every failure (no markers, a
// server that never answers, no server), the temporary file gone and the toolbar back after
// each way out.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/constants.h"
#include "app/menu_ids.h"
#include "tests/e2e/bench/bench.h"
#include "ui/menu.h"
#include "ui/tray_icon.h"
#include "update/check_update_form.h"

using namespace e2e;

namespace {

constexpr char kProgressClass[] = "PixmoorCheckUpdateForm";
constexpr char kResultClass[] = "PixmoorCheckUpdateResultForm";
constexpr char kNoticeText[] = "Check error, Please check your network connection.";

// A one-page HTTP server on a free port of 127.0.0.1. It answers every request with the
// current page, or, while silent, reads the request and never answers.
class PageServer {
public:
    PageServer() {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener_, 8);
        int len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { AcceptLoop(); });
    }
    ~PageServer() {
        Stop();
        WSACleanup();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/pixmoor/index.html"; }
    void SetPage(std::string page) {
        std::lock_guard<std::mutex> lock(mutex_);
        page_ = std::move(page);
        silent_ = false;
    }
    void SetSilent() {
        std::lock_guard<std::mutex> lock(mutex_);
        silent_ = true;
    }
    int Requests() const { return requests_; }
    // Closes the port (later connections are refused) and every held connection.
    void Stop() {
        if (listener_ != INVALID_SOCKET) {
            closesocket(listener_);
            listener_ = INVALID_SOCKET;
        }
        if (thread_.joinable()) thread_.join();
        for (SOCKET s : held_) closesocket(s);
        held_.clear();
    }

private:
    void AcceptLoop() {
        for (;;) {
            SOCKET client = accept(listener_, nullptr, nullptr);
            if (client == INVALID_SOCKET) return;
            ++requests_;
            ReadRequest(client);
            std::string page;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (silent_) {
                    held_.push_back(client);
                    continue;
                }
                page = page_;
            }
            const std::string response = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                         std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page;
            size_t sent = 0;
            while (sent < response.size()) {
                const int n = send(client, response.data() + sent, static_cast<int>(response.size() - sent), 0);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            shutdown(client, SD_SEND);
            closesocket(client);
        }
    }
    static void ReadRequest(SOCKET client) {
        DWORD timeoutMs = 5000;
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeoutMs), sizeof timeoutMs);
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
    }

    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string page_;
    bool silent_ = false;
    std::vector<SOCKET> held_;
    std::atomic<int> requests_{0};
};

std::string Page(const std::string& version, const std::string& release) {
    return "<html><body>\r\n<div class=\"product\">\r\n  <div class=\"product-version\">V" + version +
           "</div>\r\n <div class=\"product-release\">" + release + "</div>\r\n</div></body></html>\r\n";
}

HWND FirstWindow(DWORD pid, const char* className, DWORD timeoutMs) {
    HWND found = nullptr;
    WaitFor([&] {
        std::vector<HWND> w = WindowsOfProcess(pid, className);
        found = w.empty() ? nullptr : w.front();
        return found != nullptr;
    }, timeoutMs);
    return found;
}

// The program with the update address pointing at the test's server.
struct Session {
    PageServer server;
    ProgramFolder folder;
    Program program{folder};
    HWND main = nullptr;

    Session() {
        SetEnvironmentVariableA("PIXMOOR_UPDATE_URL", server.Url().c_str());
        folder.WriteIni("Config.ini", "Interface", "PlaySound", "0");
        program.Start();
        SetEnvironmentVariableA("PIXMOOR_UPDATE_URL", nullptr);
        EXPECT_TRUE(program.WaitMainWindowVisible());
        main = program.MainWindow();
    }
    DWORD Pid() { return program.Proc().Id(); }

    // Chooses a "Check Update..." item the way a click on it ends.
    void Choose(int id) {
        std::vector<HWND> hosts = WindowsOfProcess(Pid(), ui::kMenuHostClass, nullptr, false);
        ASSERT_FALSE(hosts.empty());
        PostMessageA(hosts.front(), WM_COMMAND, static_cast<WPARAM>(id), 0);
    }
    bool TempFileGone() { return !folder.Exists("versiontmp.txt"); }
    // The notice box of a failed check: its text, then OK; the toolbar comes back.
    void ExpectNotice(DWORD timeoutMs) {
        HWND box = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (box = FindMessageBox(Pid())) != nullptr; }, timeoutMs));
        EXPECT_EQ(WindowCaption(box), "Notice");
        EXPECT_NE(DialogText(box).find(kNoticeText), std::string::npos) << DialogText(box);
        EXPECT_FALSE(IsWindowVisible(main));
        EXPECT_TRUE(TempFileGone());
        ASSERT_TRUE(ClickDialogButton(box, "OK"));
        EXPECT_TRUE(program.WaitMainWindowVisible());
        EXPECT_TRUE(WindowsOfProcess(Pid(), kProgressClass).empty());
    }
};

// Waits until a window is shown and its fade-in has ended.
bool WaitShown(HWND w) {
    return WaitFor([&] { return IsWindowVisible(w) && !(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_LAYERED); }, 3000);
}

HWND ChildWithText(HWND parent, const std::string& text) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WindowCaption(c) == text) return c;
    return nullptr;
}

// Pixels of a window's area that are mostly of one colour channel.
int CountPixels(HWND w, bool red) {
    RECT r;
    GetWindowRect(w, &r);
    const gfx::Bitmap24 shot = GrabRect(r);
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const gfx::Color c = shot.GetPixel(x, y);
            const int rr = c & 0xff, g = (c >> 8) & 0xff, b = (c >> 16) & 0xff;
            if (red ? (rr > 150 && g < 100 && b < 100) : (b > 150 && rr < 100 && g < 100)) ++n;
        }
    return n;
}

}  // namespace

TEST(UpdateCheck, ResultWindowForTheLatestAndANewVersion) {
    Session s;
    // A page of several megabytes without a single line end still gives its texts.
    s.server.SetPage("<html>" + std::string(6 << 20, ' ') + "<div class=\"product-version\">V1.0.1</div>"
                     " <div class=\"product-release\">July-11-2014</div></html>");
    // A copy left over from an earlier run is not mistaken for the page.
    s.folder.WriteText("versiontmp.txt", Page("9.9.9", "Never"));

    s.Choose(kIdTitleCheckUpdate);
    HWND result = FirstWindow(s.Pid(), kResultClass, 15000);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(WaitShown(result));
    EXPECT_FALSE(IsWindowVisible(s.main));
    EXPECT_TRUE(s.TempFileGone());
    EXPECT_EQ(WindowCaption(result), "Check for Update");
    EXPECT_EQ(DialogText(result),
              "Current Version:\n1.0.1\nJuly-11-2014\nLastest Version:\n1.0.1\nJuly-11-2014\n"
              "You are running the latest version.\nView Version History");

    // The link turns red under the pointer and blue again when it leaves.
    HWND link = ChildWithText(result, "View Version History");
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(WaitFor([&] { return CountPixels(link, false) > 20; }, 3000));
    RECT lr;
    GetWindowRect(link, &lr);
    MoveMouse(lr.left + 20, (lr.top + lr.bottom) / 2);
    EXPECT_TRUE(WaitFor([&] { return CountPixels(link, true) > 20 && CountPixels(link, false) == 0; }, 3000));
    SaveScreenshot("update_result_latest");
    MoveMouse(lr.left + 20, lr.bottom + 60);
    EXPECT_TRUE(WaitFor([&] { return CountPixels(link, false) > 20 && CountPixels(link, true) == 0; }, 3000));

    HWND ok = ChildWithText(result, "OK");
    ASSERT_NE(ok, nullptr);
    RECT br;
    GetWindowRect(ok, &br);
    MoveMouse((br.left + br.right) / 2, (br.top + br.bottom) / 2);
    Pause(150);
    Click((br.left + br.right) / 2, (br.top + br.bottom) / 2);
    ASSERT_TRUE(s.program.WaitMainWindowVisible());
    EXPECT_TRUE(WindowsOfProcess(s.Pid(), kResultClass).empty());

    // An older number on the page, odd bytes around it, from the tray menu's item: still a
    // new version, and our own release date is unchanged.
    s.server.SetPage(std::string("\x00\xff\xfe\r\r\n", 6) + Page("1.0.0", "June-1-2014") + "\x80\x81");
    s.Choose(kIdTrayCheckUpdate);
    result = FirstWindow(s.Pid(), kResultClass, 15000);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(WaitShown(result));
    EXPECT_EQ(DialogText(result),
              "Current Version:\n1.0.1\nJuly-11-2014\nLastest Version:\n1.0.0\nJune-1-2014\n"
              "A new version is available.\nPlease go to the following link and download the latest version!\n"
              "View the New Version");
    SaveScreenshot("update_result_new_version");
    EXPECT_TRUE(s.TempFileGone());
    PressKeys({VK_ESCAPE});
    EXPECT_TRUE(s.program.WaitMainWindowVisible());
    EXPECT_EQ(s.server.Requests(), 2);
}

TEST(UpdateCheck, EveryFailureEndsWithTheNoticeBox) {
    Session s;
    // A page without the release marker's leading space: not the product page.
    s.server.SetPage("<div class=\"product-version\">V1.0.1</div>\n<div class=\"product-release\">July-11-2014</div>\n");
    s.Choose(kIdTitleCheckUpdate);
    s.ExpectNotice(15000);

    // A server that takes the request and never answers: the progress window shows, the
    // program keeps answering, and the check gives up within its bound.
    s.server.SetSilent();
    const DWORD started = GetTickCount();
    s.Choose(kIdTitleCheckUpdate);
    HWND progress = FirstWindow(s.Pid(), kProgressClass, 5000);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(WindowCaption(progress), "Checking for New Updates");
    RECT pr;
    GetWindowRect(progress, &pr);
    EXPECT_EQ(pr.right - pr.left, TCheckUpdateForm::kWidth);
    EXPECT_EQ(pr.bottom - pr.top, TCheckUpdateForm::kHeight);
    EXPECT_FALSE(IsWindowVisible(s.main));
    // The tray menu is withdrawn meanwhile: no second check can start.
    std::vector<HWND> tray = WindowsOfProcess(s.Pid(), ui::kTrayWindowClass, nullptr, false);
    ASSERT_FALSE(tray.empty());
    PostMessageA(tray.front(), ui::kTrayCallbackMessage, 1, WM_RBUTTONUP);
    // The marquee runs.
    HWND bar = FindWindowExA(progress, nullptr, "msctls_progress32", nullptr);
    ASSERT_NE(bar, nullptr);
    RECT barRect;
    GetWindowRect(bar, &barRect);
    const gfx::Bitmap24 before = GrabRect(barRect);
    EXPECT_TRUE(WaitFor([&] { return CountDifferentPixels(before, GrabRect(barRect), 40) > 0; }, 3000));
    Pause(1000);
    EXPECT_TRUE(WindowsOfProcess(s.Pid(), "#32768").empty());
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutA(progress, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer), 0);
    SaveScreenshot("update_progress");
    s.ExpectNotice(TCheckUpdateForm::kCheckBoundMs + 5000);
    EXPECT_GE(GetTickCount() - started, TCheckUpdateForm::kCheckBoundMs - 1000);

    // The given-up download was stopped: the server answers again and the next check works
    // at once, not after the stuck one.
    s.server.SetPage(Page("1.0.1", "July-11-2014"));
    s.Choose(kIdTitleCheckUpdate);
    HWND result = FirstWindow(s.Pid(), kResultClass, 8000);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(WaitShown(result));
    // Its close box is a way out too.
    RECT r;
    GetWindowRect(result, &r);
    MoveMouse(r.right - 20, r.top + 14);
    Pause(150);
    Click(r.right - 20, r.top + 14);
    EXPECT_TRUE(s.program.WaitMainWindowVisible());

    // No server at all.
    s.server.Stop();
    s.Choose(kIdTrayCheckUpdate);
    s.ExpectNotice(15000);
}
