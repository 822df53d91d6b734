#pragma once
// The running scroll capture's Win32 side: the state it shares with the main window's hook
// messages, and the live window as the portable capture sees it.
#include <windows.h>

#include "capture/core/scroll_target.h"

// Shared with the hook message handlers while a scroll capture runs.
struct TScrollState {
    bool ScrollRunning = false;    // cleared by a click, the wheel or Esc: the capture stops
    bool WaitingForPaint = false;  // set after a wheel step, cleared by WM_HOOK_PAINT
};

struct TScrollOptions {
    DWORD SettleMs = 200;       // ScrollTime
    bool CaptureMouse = false;  // the cursor goes into the first capture
};

class TScrollWindow : public scroll::ScrollTarget {
public:
    // `click` is the screen point of the picking click: every wheel message carries it.
    TScrollWindow(HWND target, POINT click, TScrollState& state, const TScrollOptions& options);

    bool Running() override;
    void BringToFront() override;
    void Redraw() override;
    void Wait() override;
    int WindowWidth() override;
    int WindowHeight() override;
    int ClientWidth() override;
    int ClientHeight() override;
    int HeaderHeight() override;
    void PaintMarker(int x, int top, int length) override;
    void Wheel(int delta) override;
    void WaitForPaint() override;
    std::uint32_t ReadScreenPixel(int x, int y) override;
    gfx::Bitmap24 Copy(const gfx::Rect& area, bool withCursor) override;

private:
    HWND target_;
    POINT click_;
    TScrollState& state_;
    TScrollOptions options_;
};

// Invalidates, updates and redraws a window with its frame and children.
void RedrawWholeWindow(HWND window);
