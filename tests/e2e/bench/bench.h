#pragma once
// End-to-end bench: runs the real program under Wine and looks at what it leaves behind.
// Every wait polls a condition against a deadline; there are no bare sleeps where a
// condition exists.
#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gfx/bitmap24.h"

namespace e2e {

// Polls `condition` every `pollMs` until it holds or `timeoutMs` passes; true if it held.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 10000, DWORD pollMs = 50);
// Sleeps while still answering messages sent to this thread's windows (for fixture windows
// owned by the test itself). Use only where no condition can be polled.
void Pause(DWORD ms);

// The build's output folder and the source tree, as Windows paths.
std::string BuildDir();
std::string SourceDir();
std::string FixturePath(const std::string& exeName);  // a program of tests/e2e/fixtures

// A fresh folder holding Corvane.exe, Kestrix.dll and Camera.wav. The program there is a
// development build, so its settings files live in the same folder. Removed on destruction.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& programName = "Corvane.exe");
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::string& Path() const { return path_; }  // with a trailing backslash
    std::string File(const std::string& name) const { return path_ + name; }
    const std::string& ProgramPath() const { return program_; }

    // INI access through the profile functions, as the program does.
    void WriteIni(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) const;
    std::string ReadIni(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& fallback = "<missing>") const;
    // Writes a whole file as given (for malformed or hand-edited contents).
    void WriteText(const std::string& file, const std::string& text) const;
    std::string ReadText(const std::string& file) const;
    bool Exists(const std::string& name) const;

private:
    std::string path_;
    std::string program_;
};

// A started process (the program or a fixture). Ended on destruction if still running.
class Process {
public:
    Process() = default;
    ~Process();
    Process(Process&& o) noexcept;
    Process& operator=(Process&& o) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts `exe` with `arguments` (already quoted as needed) in `workDir`.
    static Process Start(const std::string& exe, const std::string& arguments = "",
                         const std::string& workDir = "");

    DWORD Id() const { return pi_.dwProcessId; }
    HANDLE Handle() const { return pi_.hProcess; }
    bool Running() const;
    // Waits for the process to end; true and its exit code when it did within the time.
    bool WaitExit(DWORD timeoutMs, DWORD* exitCode = nullptr) const;
    void Kill();

private:
    PROCESS_INFORMATION pi_{};
};

// The program under test in a ProgramFolder.
class Program {
public:
    explicit Program(const ProgramFolder& folder) : folder_(folder) {}
    ~Program();

    // Starts the program and, unless `waitForWindow` is false, waits until its main window
    // exists and the splash screen has gone (no visible window of the program but the main one
    // is required only by tests that care).
    void Start(const std::string& arguments = "", bool waitForWindow = true);
    Process& Proc() { return process_; }
    HWND MainWindow() const;                 // found by class name, or null
    // Waits until the main window is shown and has finished fading in.
    bool WaitMainWindowVisible(DWORD timeoutMs = 15000) const;
    // Ends the program at once ("-close"), then kills it if it is still there.
    void End();

private:
    const ProgramFolder& folder_;
    Process process_;
};

// fixtures/pattern_window.exe started at (x, y), w x h outside. With a folder it runs from a copy
// in that folder, so its log (keys and clicks it received) lands there.
struct PatternWindow {
    Process process;
    HWND hwnd = nullptr;
    std::string logPath;

    PatternWindow(int x, int y, int w, int h, const std::string& extraArgs = "", const ProgramFolder* folder = nullptr);
    bool BringToFront();
    HWND Button() const;  // the child button of --button
    // The log without carriage returns; Got: whether one whole line is in it.
    std::string Log() const;
    bool Got(const std::string& line) const;
};

// Input sent from other threads: SendInput waits until every low-level hook has run, and the
// program owning a hook may be busy (capturing), so a test keeps polling while input goes out.
class InputSender {
public:
    ~InputSender() { Wait(); }
    void Send(std::function<void()> input);
    void Wait();  // until everything sent so far has gone out

private:
    std::vector<std::thread> threads_;
};

// Writes HotKey.ini's Count and entries (key code, modifier mask) in order.
void WriteHotkeys(const ProgramFolder& folder, const std::vector<std::pair<int, int>>& entries, int count);
// Full paths of the files (not folders) in a folder, in name order.
std::vector<std::string> FilesIn(const std::string& folder);

// Top-level windows of a process, optionally of one class and/or caption.
std::vector<HWND> WindowsOfProcess(DWORD pid, const char* className = nullptr, const char* caption = nullptr,
                                   bool visibleOnly = true);
// A visible message box (#32770) of the process, or null.
HWND FindMessageBox(DWORD pid);
// The texts of a dialog's static controls joined by newlines, and its caption.
std::string DialogText(HWND dialog);
std::string WindowCaption(HWND hwnd);
std::string WindowClass(HWND hwnd);
// The program's hidden helper windows (menu host, tray window), found by class; or null.
HWND HelperWindow(DWORD pid, const char* className);
// Chooses a menu item the way a click on it ends: WM_COMMAND with its id to the menu host.
void Choose(DWORD pid, int id);
// Waits for a visible top-level window of the process and class; null when none came.
HWND WaitForWindow(DWORD pid, const char* className, DWORD timeoutMs = 5000);
// The child window with this caption, or null.
HWND ChildByCaption(HWND parent, const std::string& caption);
// Presses a dialog's button by its caption (e.g. "OK"); false when there is none.
bool ClickDialogButton(HWND dialog, const std::string& caption);

// Input through SendInput, as a user would give it: a key or button is held kHoldMs, the
// keys of a chord go down kKeyGapMs apart.
inline constexpr DWORD kHoldMs = 100;
inline constexpr DWORD kKeyGapMs = 30;
void KeyDown(WORD vk);
void KeyUp(WORD vk);
void PressKeys(std::initializer_list<WORD> keys);  // presses in order, releases in reverse
void MoveMouse(int x, int y);
void Click(int x, int y, bool right = false, DWORD holdMs = kHoldMs);
// One press or release at a screen point (for drags: press, MoveMouse, release).
void MouseButton(bool down, int x, int y, bool right = false);

// The primary screen as a picture.
gfx::Bitmap24 GrabScreen();
gfx::Bitmap24 GrabRect(const RECT& r);
// Decodes any image file WIC can read into a 24-bit picture (empty when it cannot).
gfx::Bitmap24 LoadImageFile(const std::string& path);
// Counts pixels that differ by more than `tolerance` in any channel.
int CountDifferentPixels(const gfx::Bitmap24& a, const gfx::Bitmap24& b, int tolerance = 0);
// "differences within (left,top)-(right,bottom)", or "" when the pictures are equal: where to
// look when a comparison fails.
std::string DifferenceBox(const gfx::Bitmap24& a, const gfx::Bitmap24& b);

// Saves a screenshot of the desktop as BMP under BuildDir()/e2e-shots/<name>.bmp; returns the path.
std::string SaveScreenshot(const std::string& name);

}  // namespace e2e
