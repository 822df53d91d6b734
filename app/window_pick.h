#pragma once
// TWindowPick: the pick of the Window and Scroll captures. A blinking red frame follows the
// window under the cursor; the hook library reports the clicks as WM_HOOK_MOUSE. A left
// press picks the window under the cursor, a right click, the wheel or Esc cancels. The frame
// is taken away by putting back the pixels it covered, so that neither the copy nor the
// screen depends on when the window repaints itself.
#include <windows.h>

#include <functional>

#include <memory>

#include "gfx/bitmap24.h"
#include "ui/dib.h"
#include "ui/timer.h"

class TWindowPick {
public:
    explicit TWindowPick(HMODULE& hookLibrary);
    ~TWindowPick();
    TWindowPick(const TWindowPick&) = delete;
    TWindowPick& operator=(const TWindowPick&) = delete;

    // How a pick ends; exactly one is called, after the frame and the mouse hook are gone.
    std::function<void(gfx::Bitmap24& picture, const RECT& screenRect)> OnCopied;  // Window
    std::function<void(HWND window)> OnPicked;                                   // Scroll
    std::function<void()> OnCancelled;

    // Sets the mouse hook and starts the frame, for mode 2 (copy the window) or 6 (pick the
    // window to scroll). False when the hook library cannot pick (nothing was started).
    bool Arm(int mode);
    bool Armed() const { return armed_; }
    void OnHookMouse(WPARAM message);

private:
    void TimerTick();
    void Highlight(HWND w);
    void Unhighlight(HWND w);
    void Disarm(bool awaitRightRelease);
    void ReleaseMouseHook();

    HMODULE& hookLibrary_;
    ui::Timer timer_{200};  // Tag is the blink counter
    // After a right press cancelled the pick, the hook stays (swallowing the release) until the
    // release has come or this bound has passed.
    ui::Timer releaseBound_{3000};
    bool awaitingRelease_ = false;
    HWND highlighted_ = nullptr;
    // The pixels under the frame while it is shown, and where they came from.
    std::unique_ptr<ui::DibSection> covered_;
    RECT coveredRect_{};
    bool armed_ = false;
    bool scroll_ = false;
};
