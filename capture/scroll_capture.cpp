/*
 * Chooses and runs a scroll capture for a picked window and wraps it as a front-end. A browser
 * pane goes to the browser path. Any other window runs the generic scroll loop under the paint
 * hook, which writes the temporary file that is then read back. The front-end holds the mouse hook
 * for the run and shares its state with the hook callbacks, which clear ScrollRunning or
 * WaitingForPaint.
 */
#include "capture/scroll_capture.h"

#include <algorithm>
#include <cstring>

#include "hooklib/binding/hook_library.h"
#include "capture/browser_scroll.h"
#include "capture/capture_tools.h"
#include "capture/core/generic_scroll.h"
#include "gfx/bmp_file.h"
#include "settings/core/app_settings.h"
#include "settings/project_dir.h"

namespace {

// The paint hook on the target's thread for the life of the scope.
class PaintHookScope {
public:
    PaintHookScope(HMODULE& library, HWND target) : library_(library) { hooklib::SetPaintHook(library_, target); }
    ~PaintHookScope() { hooklib::RemovePaintHook(library_); }
    PaintHookScope(const PaintHookScope&) = delete;
    PaintHookScope& operator=(const PaintHookScope&) = delete;

private:
    HMODULE& library_;
};

}  // namespace

std::string ScrollFilePath(const std::string& dataDir) {
    std::string path = dataDir;
    // A separator is added only when one is missing, e.g. "data" gives "data\scrolltmp.bmp", while
    // an empty folder gives the bare file name.
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + kScrollFileName;
}

gfx::Bitmap24 RunScrollCapture(HWND target, POINT click, TScrollState& state, const TScrollOptions& options,
                               HMODULE& hookLibrary, const std::string& dataDir) {
    char name[256] = "";
    GetClassNameA(target, name, sizeof name);
    if (std::strcmp(name, kBrowserPaneClass) == 0) return CaptureBrowserScroll(target, state, options);

    const std::string path = ScrollFilePath(dataDir);
    bool captured = false;
    {
        PaintHookScope paintHook(hookLibrary, target);
        TScrollWindow window(target, click, state, options);
        captured = scroll::RunGenericScroll(window, path);
    }
    // The hook is removed and the window wrapper destroyed before the file is read, and a failed
    // run reads nothing.
    if (!captured) return {};
    return gfx::ReadBmpFile(path);
}

namespace {

// The mouse hook in scroll mode for the life of the scope, so that a click, the wheel or Esc
// reach the capture; the pick took its own hook away when it ended.
class StopWatch {
public:
    explicit StopWatch(HMODULE& library) : library_(library) {
        hooklib::SetMouseHook(library_);
        hooklib::SetMouse(2);
    }
    ~StopWatch() {
        hooklib::SetMouseLM(library_);
        hooklib::RemoveMouseHook(library_);
    }
    StopWatch(const StopWatch&) = delete;
    StopWatch& operator=(const StopWatch&) = delete;

private:
    HMODULE& library_;
};

}  // namespace

void TScrollCapture::Begin(int, ICaptureSession& session) {
    HWND target = session.PickedWindow();
    POINT click{};
    // The cursor position is taken before the sound and the window check; it is the point every
    // wheel message will carry.
    GetCursorPos(&click);
    if (AppSettings.PlaySound) PlayShutterSound();
    if (!target || !IsWindow(target)) {
        session.Cancel();
        return;
    }
    // A negative ScrollTime is clamped before the unsigned cast, so -5 becomes 0 ms rather than a
    // wrapped, huge wait.
    const TScrollOptions options{.SettleMs = static_cast<DWORD>(std::max(AppSettings.ScrollTime, 0)),
                                 .CaptureMouse = AppSettings.CaptureMouse};
    gfx::Bitmap24 picture;
    try {
        StopWatch stops(session.HookLibrary());
        state_ = TScrollState{.ScrollRunning = true};
        picture = RunScrollCapture(target, click, state_, options, session.HookLibrary(), TheProjectDir().DataDir);
        state_.ScrollRunning = false;
    } catch (...) {
        // The flag is cleared and the session cancelled before the error propagates, so later hook
        // messages find no running capture.
        state_.ScrollRunning = false;
        session.Cancel();
        throw;
    }
    if (picture.IsEmpty())
        session.Cancel();
    else
        session.Deliver(picture);
}

void TScrollCapture::OnHookMouse(unsigned message) {
    // Pick messages count only while a capture runs. Clearing the flag makes the scroll loop's
    // Running check fail.
    if (state_.ScrollRunning && hooklib::EndsPick(message)) state_.ScrollRunning = false;
}

void TScrollCapture::OnHookPaint() { state_.WaitingForPaint = false; }
