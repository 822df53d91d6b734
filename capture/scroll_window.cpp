/*
 * Puts a live Win32 window behind the generic scroll loop's window interface. Sizes are read fresh
 * on each call, pixels come from the screen DC, copies come from the window's own surface, and
 * wheel steps are sent as messages at the picking point. WaitForPaint pumps messages until the
 * paint hook handler clears the shared flag or three seconds pass.
 */
#include "capture/scroll_window.h"

#include <cstring>

#include "capture/capture_tools.h"
#include "ui/application.h"
#include "ui/dib.h"
#include "ui/handles.h"
#include "ui/window_surface.h"

namespace {

constexpr DWORD kPaintTimeoutMs = 3000;

RECT WindowRectOf(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}
RECT ClientRectOf(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    return r;
}

}  // namespace

void RedrawWholeWindow(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

TScrollWindow::TScrollWindow(HWND target, POINT click, TScrollState& state, const TScrollOptions& options)
    : target_(target), click_(click), state_(state), options_(options) {}

// Ends the loop when a hook message has cleared the flag or the target window has been destroyed.
bool TScrollWindow::Running() { return state_.ScrollRunning && IsWindow(target_); }

void TScrollWindow::BringToFront() { SetForegroundWindow(target_); }

void TScrollWindow::Redraw() { RedrawWholeWindow(target_); }

void TScrollWindow::Wait() { WaitProcessing(options_.SettleMs); }

int TScrollWindow::WindowWidth() {
    const RECT r = WindowRectOf(target_);
    return r.right - r.left;
}
int TScrollWindow::WindowHeight() {
    const RECT r = WindowRectOf(target_);
    return r.bottom - r.top;
}
// GetClientRect always has a zero origin, so right and bottom are the sizes.
int TScrollWindow::ClientWidth() { return ClientRectOf(target_).right; }
int TScrollWindow::ClientHeight() { return ClientRectOf(target_).bottom; }

int TScrollWindow::HeaderHeight() {
    // Only the first child is checked, and it counts only if it is a visible SysHeader32.
    HWND child = GetWindow(target_, GW_CHILD);
    if (!child || !IsWindowVisible(child)) return 0;
    char name[256] = "";
    GetClassNameA(child, name, sizeof name);
    if (std::strcmp(name, "SysHeader32") != 0) return 0;
    const RECT r = WindowRectOf(child);
    return r.bottom - r.top;
}

void TScrollWindow::PaintMarker(int x, int top, int length) {
    ui::WindowSurface surface(target_);
    if (!surface) return;
    // Pixel i gets colour value i, so consecutive marker pixels get distinct values.
    for (int i = 0; i < length; ++i) SetPixel(surface.Dc(), surface.X() + x, surface.Y() + top + i, static_cast<COLORREF>(i));
    // Reading a pixel back sends the drawing to the screen before the window is asked to scroll.
    GetPixel(surface.Dc(), surface.X() + x, surface.Y() + top);
}

void TScrollWindow::Wheel(int delta) {
    // The delta goes through short to WORD so a negative step keeps its sign: -120 becomes 0xFF88
    // in the high word.
    SendMessageA(target_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                 MAKELPARAM(click_.x, click_.y));
}

void TScrollWindow::WaitForPaint() {
    state_.WaitingForPaint = true;
    const DWORD start = GetTickCount();
    for (;;) {
        ui::Application::Get().ProcessMessages();
        const DWORD elapsed = GetTickCount() - start;
        if (!state_.WaitingForPaint || elapsed > kPaintTimeoutMs) break;
        // Waits at most the time left plus one, e.g. up to 2001 ms after 1000 ms have passed. Any
        // message wakes it so the flag is checked again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPaintTimeoutMs - elapsed + 1, QS_ALLINPUT);
    }
    // The flag is cleared on timeout too, so a late paint message finds nothing to clear.
    state_.WaitingForPaint = false;
}

std::uint32_t TScrollWindow::ReadScreenPixel(int x, int y) {
    const RECT r = WindowRectOf(target_);
    COLORREF c;
    {
        ui::WindowDc screen(nullptr);
        c = GetPixel(screen.Get(), r.left + x, r.top + y);
    }
    LockWindowUpdate(nullptr);
    // A failed read turns CLR_INVALID into the loop's own invalid value.
    return c == CLR_INVALID ? scroll::kInvalidColor : static_cast<std::uint32_t>(c);
}

gfx::Bitmap24 TScrollWindow::Copy(const gfx::Rect& area, bool withCursor) {
    gfx::Bitmap24 bitmap;
    {
        ui::WindowSurface surface(target_);
        if (!surface) return {};
        bitmap = ui::CopyFromDc(surface.Dc(), surface.X() + area.left, surface.Y() + area.top, area.Width(), area.Height());
    }
    // The cursor is drawn only when the caller asks and the option is on, at the copied area's
    // screen position.
    if (withCursor && options_.CaptureMouse) {
        // Where the cursor was on the screen, over the copied area.
        const RECT r = WindowRectOf(target_);
        DrawCursor(bitmap, r.left + area.left, r.top + area.top);
    }
    return bitmap;
}
