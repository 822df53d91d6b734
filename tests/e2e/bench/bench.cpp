/*
 * Test bench helpers that run the program under test and drive it from outside. ProgramFolder
 * builds a fresh temporary folder per bench holding a copy of the program and its files, and
 * removes it on destruction; Program starts a Process in that folder and closes it by message,
 * then by force. The other helpers find a process's top-level windows by class or caption, read
 * and click dialogs, send keyboard and mouse input, and grab or load images for pixel comparison.
 * WaitFor polls through Pause, which pumps this thread's own messages so that windows the test
 * owns keep responding while it waits.
 */
#include "tests/e2e/bench/bench.h"

#include <shellapi.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/constants.h"
#include "gfx/bmp_file.h"
#include "ui/menu.h"

namespace e2e {

// Polls the condition every pollMs until it holds or timeoutMs has passed. It checks once more
// after the deadline, so a condition that became true during the last pause still counts. With a
// timeout of 0 it checks twice at once and never pauses.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs, DWORD pollMs) {
    // DWORD subtraction of tick counts stays correct across the wrap of GetTickCount.
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount() - start >= timeoutMs) return condition();
        Pause(pollMs);
    }
}

// Waits at least ms while dispatching every queued message. The do-while runs one pass even when
// ms is 0, and each pass sleeps at most 10 ms, unless new input arrives first.
void Pause(DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < ms);
}

// The build folder from the compile-time path, with forward slashes turned into backslashes and
// one trailing backslash, so callers can append file names directly.
std::string BuildDir() {
    std::string s = PIXMOOR_BUILD_DIR;
    for (char& c : s) if (c == '/') c = '\\';
    return s + "\\";
}

std::string SourceDir() {
    std::string s = PIXMOOR_SOURCE_DIR;
    for (char& c : s) if (c == '/') c = '\\';
    return s + "\\";
}

std::string FixturePath(const std::string& exeName) { return BuildDir() + "fixtures\\" + exeName; }

namespace {

// Deletes a folder and everything in it, without prompts or error dialogs; a missing folder is not
// reported.
void RemoveTree(const std::string& path) {
    std::string from = path;
    while (!from.empty() && from.back() == '\\') from.pop_back();
    // pFrom must be a list ending in two NULs: this pushes one and c_str supplies the other. The
    // trailing backslashes are removed first because the shell will not delete a path that ends in
    // one.
    from.push_back('\0');
    SHFILEOPSTRUCTA op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&op);
}

}  // namespace

ProgramFolder::ProgramFolder(const std::string& programName) {
    static std::atomic<int> counter{0};
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "bench";
    // Slashes in test names would otherwise create extra path levels.
    for (char& c : name) if (c == '/' || c == '\\') c = '_';
    path_ = std::string(temp) + "pixmoor-e2e\\" + name + "-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++counter) + "\\";
    // CreateDirectoryA makes only the last level, so the shared parent is created first. Failure
    // because it already exists is harmless.
    CreateDirectoryA((std::string(temp) + "pixmoor-e2e").c_str(), nullptr);
    // Clears anything left under the same name by an earlier run before creating the folder empty.
    RemoveTree(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
    program_ = path_ + programName;
    // The test build of the program (see cmake/windows.cmake).
    CopyFileA((BuildDir() + "probe\\Corvane.exe").c_str(), program_.c_str(), FALSE);
    CopyFileA((BuildDir() + "Kestrix.dll").c_str(), (path_ + "Kestrix.dll").c_str(), FALSE);
    CopyFileA((BuildDir() + "Camera.wav").c_str(), (path_ + "Camera.wav").c_str(), FALSE);
}

ProgramFolder::~ProgramFolder() { RemoveTree(path_); }

// Writes through the profile API, which creates the file and section if needed.
void ProgramFolder::WriteIni(const std::string& file, const std::string& section, const std::string& key,
                             const std::string& value) const {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), File(file).c_str());
}

// Returns fallback when the key or file is missing. The 2048-byte buffer bounds the result, so a
// longer value comes back cut short.
std::string ProgramFolder::ReadIni(const std::string& file, const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
    char buffer[2048];
    GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer, sizeof buffer,
                             File(file).c_str());
    return buffer;
}

void ProgramFolder::WriteText(const std::string& file, const std::string& text) const {
    // Binary mode with truncation, so the file holds exactly text, with no newline translation.
    std::ofstream out(File(file), std::ios::binary | std::ios::trunc);
    out << text;
}

std::string ProgramFolder::ReadText(const std::string& file) const {
    std::ifstream in(File(file), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ProgramFolder::Exists(const std::string& name) const {
    return GetFileAttributesA(File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

Process::~Process() { Kill(); }

// A moved-from Process holds zeroed handles, so its destructor's Kill returns at once and never
// ends the process that now belongs to this object.
Process::Process(Process&& o) noexcept : pi_(o.pi_) { o.pi_ = {}; }

Process& Process::operator=(Process&& o) noexcept {
    if (this != &o) {
        // Any process this object already owns is killed before it takes over the other one.
        Kill();
        pi_ = o.pi_;
        o.pi_ = {};
    }
    return *this;
}

Process Process::Start(const std::string& exe, const std::string& arguments, const std::string& workDir) {
    Process p;
    // The executable path is quoted so that spaces in the temporary path stay one argument.
    std::string commandLine = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    // CreateProcessA may write into the command-line buffer, so a mutable string is passed. An
    // empty workDir means the child uses this process's working folder.
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workDir.empty() ? nullptr : workDir.c_str(), &si, &p.pi_)) {
        ADD_FAILURE() << "cannot start " << exe << " (error " << GetLastError() << ")";
        // On failure the handles stay zero, so Running, WaitExit and Kill all treat the process as
        // absent.
        p.pi_ = {};
    }
    return p;
}

bool Process::Running() const {
    // A zero-timeout wait that times out means the process has not ended yet.
    return pi_.hProcess && WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Process::WaitExit(DWORD timeoutMs, DWORD* exitCode) const {
    if (!pi_.hProcess) return false;
    const bool ended = WaitFor([&] { return !Running(); }, timeoutMs);
    if (ended && exitCode) GetExitCodeProcess(pi_.hProcess, exitCode);
    return ended;
}

// Terminates with exit code 1 if the process is still alive and waits up to 5 s for it to end. The
// handles are closed and zeroed either way, so a second call does nothing.
void Process::Kill() {
    if (!pi_.hProcess) return;
    if (Running()) {
        TerminateProcess(pi_.hProcess, 1);
        WaitForSingleObject(pi_.hProcess, 5000);
    }
    CloseHandle(pi_.hProcess);
    CloseHandle(pi_.hThread);
    pi_ = {};
}

Program::~Program() { End(); }

void Program::Start(const std::string& arguments, bool waitForWindow) {
    process_ = Process::Start(folder_.ProgramPath(), arguments, folder_.Path());
    if (waitForWindow) {
        EXPECT_TRUE(WaitFor([&] { return MainWindow() != nullptr; }, 20000)) << "the main window did not appear";
    }
}

// Takes the last window of the main class in enumeration order, visible or not; nullptr if there
// is none.
HWND Program::MainWindow() const {
    HWND found = nullptr;
    for (HWND w : WindowsOfProcess(process_.Id(), MainWindowClass, nullptr, false)) found = w;
    return found;
}

// With a timeout of 0 this is an immediate check.
bool Program::WaitMainWindowVisible(DWORD timeoutMs) const {
    // Visible and done fading in (a fading window is layered and may not take clicks yet).
    return WaitFor([&] {
        HWND w = MainWindow();
        return w && IsWindowVisible(w) && !(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_LAYERED);
    }, timeoutMs);
}

// Asks the main window to close itself, with SMTO_ABORTIFHUNG and a 3 s limit so a hung program
// cannot block the test. It falls back to Kill if the process has not ended within 5 s, for
// example when there was no main window to ask.
void Program::End() {
    if (!process_.Running()) return;
    if (HWND w = MainWindow()) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(w, WM_CLOSE_INSTANCE, 0, 0, SMTO_ABORTIFHUNG, 3000, &ignored);
    }
    if (!process_.WaitExit(5000)) process_.Kill();
}

// Starts the pattern fixture at the given screen rectangle. With a folder, the executable is
// copied into it first, so the fixture runs from there and its log is written next to that copy.
PatternWindow::PatternWindow(int x, int y, int w, int h, const std::string& extraArgs, const ProgramFolder* folder) {
    std::string exe = FixturePath("pattern_window.exe");
    if (folder) {
        CopyFileA(exe.c_str(), folder->File("pattern_window.exe").c_str(), FALSE);
        exe = folder->File("pattern_window.exe");
    }
    logPath = exe.substr(0, exe.find_last_of('\\') + 1) + "pattern_window.log";
    std::string args = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h);
    if (!extraArgs.empty()) args += " " + extraArgs;
    process = Process::Start(exe, args, folder ? folder->Path() : "");
    // hwnd stays unset if no fixture window appears before WaitFor gives up.
    WaitFor([&] { return !WindowsOfProcess(process.Id(), "PixmoorPatternFixture").empty(); });
    auto windows = WindowsOfProcess(process.Id(), "PixmoorPatternFixture");
    if (!windows.empty()) hwnd = windows.front();
}

bool PatternWindow::BringToFront() {
    // Retries every 200 ms for up to 5 s, since SetForegroundWindow can be refused while another
    // process holds the foreground.
    return WaitFor([&] { SetForegroundWindow(hwnd); return GetForegroundWindow() == hwnd; }, 5000, 200);
}

HWND PatternWindow::Button() const { return FindWindowExA(hwnd, nullptr, "Button", nullptr); }

// Drops every carriage return, so lines written with CRLF compare as plain LF lines.
std::string PatternWindow::Log() const {
    std::ifstream in(logPath, std::ios::binary);
    std::string log;
    for (char c; in.get(c);)
        if (c != '\r') log += c;
    return log;
}

// Matches whole lines only. The leading newline lets the first line match, but a line counts only
// once a newline ends it, so a last line still being written is not seen.
bool PatternWindow::Got(const std::string& line) const {
    return ("\n" + Log()).find("\n" + line + "\n") != std::string::npos;
}

// Each input runs on its own thread, so the test thread stays free to pump messages or watch
// windows while the input is delivered. Wait must be called before the sender is destroyed,
// because it joins and clears the threads.
void InputSender::Send(std::function<void()> input) { threads_.emplace_back(std::move(input)); }

void InputSender::Wait() {
    for (std::thread& t : threads_) t.join();
    threads_.clear();
}

// Count is written as given, independent of how many entries follow, so a test can declare more or
// fewer hotkeys than it writes. With entries {{44,0},{123,2}} and count 3, the file gets Count=3,
// HotKey0=44, CASKey0=0, HotKey1=123 and CASKey1=2.
void WriteHotkeys(const ProgramFolder& folder, const std::vector<std::pair<int, int>>& entries, int count) {
    folder.WriteIni("HotKey.ini", "HotKey", "Count", std::to_string(count));
    for (size_t i = 0; i < entries.size(); ++i) {
        folder.WriteIni("HotKey.ini", "HotKey", "HotKey" + std::to_string(i), std::to_string(entries[i].first));
        folder.WriteIni("HotKey.ini", "HotKey", "CASKey" + std::to_string(i), std::to_string(entries[i].second));
    }
}

// Returns full paths of the plain files directly in the folder, sorted. Subfolders, including the
// "." and ".." entries, are skipped, and a missing folder gives an empty list.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::string dir = folder;
    if (!dir.empty() && dir.back() != '\\') dir += '\\';
    std::vector<std::string> files;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return files;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(dir + fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

struct EnumArgs {
    DWORD pid;
    const char* className;
    const char* caption;
    bool visibleOnly;
    std::vector<HWND>* out;
};

// Adds hwnd only if it belongs to the process and passes each filter that was given; a null class
// name or caption matches anything. It returns TRUE every time so the enumeration covers all
// top-level windows.
BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lp) {
    auto* a = reinterpret_cast<EnumArgs*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != a->pid) return TRUE;
    if (a->visibleOnly && !IsWindowVisible(hwnd)) return TRUE;
    if (a->className && WindowClass(hwnd) != a->className) return TRUE;
    if (a->caption && WindowCaption(hwnd) != a->caption) return TRUE;
    a->out->push_back(hwnd);
    return TRUE;
}

}  // namespace

std::vector<HWND> WindowsOfProcess(DWORD pid, const char* className, const char* caption, bool visibleOnly) {
    std::vector<HWND> out;
    EnumArgs args{pid, className, caption, visibleOnly, &out};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&args));
    return out;
}

HWND HelperWindow(DWORD pid, const char* className) {
    std::vector<HWND> found = WindowsOfProcess(pid, className, nullptr, false);
    return found.empty() ? nullptr : found.front();
}

// Posts the command id to the menu host window, which handles it as if the menu item had been
// chosen. A missing host fails the test and returns before anything is posted.
void Choose(DWORD pid, int id) {
    HWND host = HelperWindow(pid, ui::kMenuHostClass);
    ASSERT_NE(host, nullptr);
    PostMessageA(host, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

HWND WaitForWindow(DWORD pid, const char* className, DWORD timeoutMs) {
    HWND found = nullptr;
    WaitFor([&] {
        std::vector<HWND> w = WindowsOfProcess(pid, className);
        found = w.empty() ? nullptr : w.front();
        return found != nullptr;
    }, timeoutMs);
    return found;
}

HWND ChildByCaption(HWND parent, const std::string& caption) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WindowCaption(c) == caption) return c;
    return nullptr;
}

// "#32770" is the system dialog class, so this finds any dialog of the process, not only message
// boxes. The first one in enumeration order is returned.
HWND FindMessageBox(DWORD pid) {
    std::vector<HWND> boxes = WindowsOfProcess(pid, "#32770");
    return boxes.empty() ? nullptr : boxes.front();
}

std::string WindowCaption(HWND hwnd) {
    char buffer[1024] = {};
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

std::string WindowClass(HWND hwnd) {
    char buffer[256] = {};
    GetClassNameA(hwnd, buffer, sizeof buffer);
    return buffer;
}

// Joins the non-empty Static children, one per line. Statics with no text, such as a message box's
// icon, are skipped.
std::string DialogText(HWND dialog) {
    std::string text;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (WindowClass(child) != "Static") continue;
        const std::string t = WindowCaption(child);
        if (t.empty()) continue;
        if (!text.empty()) text += "\n";
        text += t;
    }
    return text;
}

// The '&' mnemonic markers are stripped, so "&OK" matches "OK". The click is posted to the dialog
// as BN_CLICKED rather than made with the mouse, so it needs neither focus nor a visible button,
// and it returns before the dialog has handled it.
bool ClickDialogButton(HWND dialog, const std::string& caption) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        std::string t = WindowCaption(child);
        std::string plain;
        for (char c : t) if (c != '&') plain += c;
        if (WindowClass(child) == "Button" && plain == caption) {
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(child), BN_CLICKED),
                         reinterpret_cast<LPARAM>(child));
            return true;
        }
    }
    return false;
}

namespace {

void SendKey(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, 0));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

void SendMouse(DWORD flags, int x, int y) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    // Absolute input uses coordinates from 0 to 65535 across the screen, rounded to the nearest
    // step. On a 1920-pixel screen x=0 gives 0 and x=1919 gives (1919*65535+959)/1919 = 65535, the
    // right edge.
    in.mi.dx = (x * 65535 + (w - 1) / 2) / (w - 1);
    in.mi.dy = (y * 65535 + (h - 1) / 2) / (h - 1);
    // Every event carries the position (MOVE): under Wine a press without one can land where
    // the X pointer was before the last move.
    in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
}

}  // namespace

void KeyDown(WORD vk) { SendKey(vk, false); }
void KeyUp(WORD vk) { SendKey(vk, true); }

// Keys go down in the order given and come up in reverse. For {Ctrl, Shift, S} the release order
// is S, Shift, Ctrl.
void PressKeys(std::initializer_list<WORD> keys) {
    // A person's chord: keys a little apart, the last one held, released in reverse.
    for (WORD k : keys) {
        KeyDown(k);
        Pause(kKeyGapMs);
    }
    Pause(kHoldMs);
    for (auto it = keys.end(); it != keys.begin();) {
        KeyUp(*--it);
        Pause(kKeyGapMs);
    }
}

void MoveMouse(int x, int y) {
    // Position first: under Wine a lone absolute move can be undone by the X pointer shortly after.
    SetCursorPos(x, y);
    SendMouse(0, x, y);
}

void MouseButton(bool down, int x, int y, bool right) {
    SendMouse(right ? (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP) : (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP),
              x, y);
}

// The pointer is moved first, so the press and release both land at (x, y), with the button held
// for holdMs in between.
void Click(int x, int y, bool right, DWORD holdMs) {
    MoveMouse(x, y);
    SendMouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, x, y);
    Pause(holdMs);
    SendMouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, x, y);
}

// Copies the screen rectangle into a 24-bit bitmap. An empty rectangle returns before any GDI
// call.
gfx::Bitmap24 GrabRect(const RECT& r) {
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    gfx::Bitmap24 out(w, h);
    if (out.IsEmpty()) return out;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    // A negative height makes the DIB top-down, so its first row is the top of the rectangle.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    // Makes sure the BitBlt has finished before the DIB bits are read.
    GdiFlush();
    // The copy is byte for byte, so out takes the DIB's top-down 24-bit row layout as it is.
    memcpy(out.Data(), bits, out.ByteSize());
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return out;
}

gfx::Bitmap24 GrabScreen() {
    RECT r;
    GetWindowRect(GetDesktopWindow(), &r);
    return GrabRect(r);
}

// Decodes the first frame of any image the system codecs can read. An empty bitmap is returned if
// the factory, decoder or conversion fails.
gfx::Bitmap24 LoadImageFile(const std::string& path) {
    gfx::Bitmap24 out;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory))))
        return out;
    // Each byte of the path is widened on its own, without any code-page conversion.
    std::wstring wide(path.begin(), path.end());
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    if (SUCCEEDED(factory->CreateDecoderFromFilename(wide.c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom))) {
        UINT w = 0, h = 0;
        converter->GetSize(&w, &h);
        std::vector<BYTE> pixels(static_cast<size_t>(w) * h * 4);
        if (SUCCEEDED(converter->CopyPixels(nullptr, w * 4, static_cast<UINT>(pixels.size()), pixels.data()))) {
            out.Resize(static_cast<int>(w), static_cast<int>(h));
            for (UINT y = 0; y < h; ++y)
                for (UINT x = 0; x < w; ++x) {
                    const BYTE* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
                    out.SetPixel(static_cast<int>(x), static_cast<int>(y), gfx::MakeColor(p[2], p[1], p[0]));
                }
        }
    }
    if (converter) converter->Release();
    if (frame) frame->Release();
    if (decoder) decoder->Release();
    factory->Release();
    return out;
}

// Reports the half-open box around all differing pixels, comparing only the area the two bitmaps
// share. Differences at (3,4) and (7,2) give "differences within (3,2)-(8,5)"; no difference gives
// "".
std::string DifferenceBox(const gfx::Bitmap24& a, const gfx::Bitmap24& b) {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < std::min(a.Height(), b.Height()); ++y)
        for (int x = 0; x < std::min(a.Width(), b.Width()); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
    if (right < 0) return "";
    return "differences within (" + std::to_string(left) + "," + std::to_string(top) + ")-(" + std::to_string(right) +
           "," + std::to_string(bottom) + ")";
}

int CountDifferentPixels(const gfx::Bitmap24& a, const gfx::Bitmap24& b, int tolerance) {
    // Bitmaps of different sizes return one more than a's pixel count, more than any real count
    // could be.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height() + 1;
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const gfx::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            // A pixel counts as different when any channel differs by more than tolerance; 0 means
            // an exact match.
            if (std::abs(gfx::RedOf(p) - gfx::RedOf(q)) > tolerance ||
                std::abs(gfx::GreenOf(p) - gfx::GreenOf(q)) > tolerance ||
                std::abs(gfx::BlueOf(p) - gfx::BlueOf(q)) > tolerance)
                ++count;
        }
    return count;
}

// Saves the whole screen as a BMP in e2e-shots under the build folder and returns the path, or ""
// if writing throws.
std::string SaveScreenshot(const std::string& name) {
    const std::string dir = BuildDir() + "e2e-shots";
    CreateDirectoryA(dir.c_str(), nullptr);
    const std::string path = dir + "\\" + name + ".bmp";
    try {
        gfx::WriteBmpFile(path, GrabScreen());
    } catch (const std::exception&) {
        return "";
    }
    return path;
}

}  // namespace e2e
