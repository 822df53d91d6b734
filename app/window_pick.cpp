// Window pick: Window (and Scroll) capture arm a pick in which a blinking red frame follows
// the window under the cursor; the hook library reports the picking click as WM_HOOK_MOUSE.
#include "app/capture_tools.h"
#include "app/hook_library.h"
#include "app/main_form.h"
#include "output/deliver.h"
#include "settings/core/app_settings.h"
#include "ui/application.h"
#include "ui/dib.h"
#include "ui/handles.h"

namespace {

// Messages of the hook library that end a pick: left press, right press and release (Esc is
// reported as a right release), wheel, and the non-client variants of the buttons.
bool EndsPick(WPARAM m) {
    switch (m) {
        case WM_LBUTTONDOWN: case WM_NCLBUTTONDOWN:
        case WM_RBUTTONUP: case WM_NCRBUTTONUP:
        case WM_RBUTTONDOWN: case WM_NCRBUTTONDOWN:
        case WM_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

bool IsLeftPress(WPARAM m) { return m == WM_LBUTTONDOWN || m == WM_NCLBUTTONDOWN; }

constexpr int kBlinkOff = 3;   // ticks of 200 ms with the frame shown
constexpr int kBlinkCycle = 6; // ... and a full on/off period

// Runs the end of a pick on every way out of OnHookMouse, an exception from the output stage
// included, so the hook and the flags never stay behind.
template <typename F>
class AtExit {
public:
    explicit AtExit(F f) : f_(f) {}
    ~AtExit() { f_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    F f_;
};

// The surface of a window (frame included) to read from and draw on: the window DC of its
// top-level window, unclipped by children, with the origin moved to the window's corner. A
// child control of another program has no usable DC of its own under Wine (copies came back
// black, drawings vanished); its top-level window's DC shows the same pixels everywhere.
class WindowSurface {
public:
    explicit WindowSurface(HWND w) {
        if (!GetWindowRect(w, &rect_)) return;
        root_ = GetAncestor(w, GA_ROOT);
        if (!root_) root_ = w;
        RECT rootRect;
        if (!GetWindowRect(root_, &rootRect)) return;
        dc_ = GetDCEx(root_, nullptr, DCX_WINDOW | DCX_CACHE);
        x_ = rect_.left - rootRect.left;
        y_ = rect_.top - rootRect.top;
    }
    ~WindowSurface() {
        if (dc_) ReleaseDC(root_, dc_);
    }
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    explicit operator bool() const { return dc_ != nullptr && Width() > 0 && Height() > 0; }
    HDC Dc() const { return dc_; }
    int X() const { return x_; }  // the window's corner on Dc()
    int Y() const { return y_; }
    int Width() const { return rect_.right - rect_.left; }
    int Height() const { return rect_.bottom - rect_.top; }
    const RECT& ScreenRect() const { return rect_; }

private:
    RECT rect_{};
    HWND root_ = nullptr;
    HDC dc_ = nullptr;
    int x_ = 0, y_ = 0;
};

}  // namespace

void TMainForm::ArmWindowPick(int mode) {
    // Without the mouse hook or the mouse mode no click would ever end the pick: give up at once.
    auto giveUp = [this] {
        Timer1.SetEnabled(false);
        ScrollPick = false;
        if (AppSettings.ShowToolsBar) Show();
        HotkeysEnabled = true;
    };
    if (!hooklib::SetMouseHook(HookLibrary)) {
        giveUp();
        return;
    }
    ScrollPick = mode == 6;
    Timer1.SetEnabled(true);
    if (!hooklib::SetMouse(ScrollPick ? 2 : 1)) {
        hooklib::ReportMissing("SetMouse");
        hooklib::RemoveMouseHook(HookLibrary);
        giveUp();
        return;
    }
    ui::Application::Get().ProcessMessages();
    WaitProcessing(static_cast<DWORD>(AppSettings.CaptureDelay));
    HotkeysEnabled = true;
}

void TMainForm::Timer1Timer() {
    POINT p;
    if (!GetCursorPos(&p)) return;
    HWND w = WindowFromPoint(p);
    if (w && w == HighlightedWindow) {
        if (++Timer1.Tag == kBlinkOff) UnhighlightWindow(HighlightedWindow);
        if (Timer1.Tag == kBlinkCycle) {
            Timer1.Tag = 0;
            UnhighlightWindow(HighlightedWindow);
            HighlightWindow(w);
        }
        return;
    }
    if (HighlightedWindow) UnhighlightWindow(HighlightedWindow);
    HighlightedWindow = nullptr;
    if (w) HighlightWindow(w);
    Timer1.Tag = 0;
}

void TMainForm::HighlightWindow(HWND w) {
    HighlightedWindow = w;
    WindowSurface surface(w);
    if (!surface) return;
    const int width = surface.Width(), height = surface.Height();
    // Draw on a copy and put it back in one blit: the window is not told, and repaints itself
    // when the frame is taken away.
    ui::DibSection copy(width, height);
    BitBlt(copy.Dc(), 0, 0, width, height, surface.Dc(), surface.X(), surface.Y(), SRCCOPY);
    ui::PenHandle pen(CreatePen(PS_SOLID, 5, RGB(255, 0, 0)));
    {
        ui::SelectScope usePen(copy.Dc(), pen.Get());
        ui::SelectScope hollow(copy.Dc(), GetStockObject(NULL_BRUSH));
        Rectangle(copy.Dc(), 0, 0, width, height);
    }
    BitBlt(surface.Dc(), surface.X(), surface.Y(), width, height, copy.Dc(), 0, 0, SRCCOPY);
}

void TMainForm::UnhighlightWindow(HWND w) {
    InvalidateRect(w, nullptr, TRUE);
    UpdateWindow(w);
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

void TMainForm::OnHookMouse(WPARAM m) {
    // A click, the wheel or Esc during a scroll capture only stops it; the capture, running in
    // a nested loop, sees the flag and finishes the pick itself.
    if (ScrollRunning && EndsPick(m)) {
        ScrollRunning = false;
        return;
    }
    const bool endsPick = EndsPick(m);
    AtExit finish([this, m] {
        if (EndsPick(m)) {
            if (AppSettings.ShowToolsBar) Show();
            HotkeysEnabled = true;
            HighlightedWindow = nullptr;
        }
        hooklib::SetMouseLM(HookLibrary);
        ScrollRunning = false;
        hooklib::RemoveMouseHook(HookLibrary);
    });
    if (!endsPick) return;

    Timer1.SetEnabled(false);
    // The frame must be gone before anything is copied from the screen.
    if (HighlightedWindow) UnhighlightWindow(HighlightedWindow);
    if (!IsLeftPress(m)) return;  // right click, wheel or Esc: no capture

    POINT p{};
    GetCursorPos(&p);
    HWND w = WindowFromPoint(p);
    if (ScrollPick) {
        // Scroll capture is not part of the program yet: its pick ends like a cancelled one.
        ScrollPick = false;
        return;
    }
    if (AppSettings.PlaySound) PlayShutterSound();
    if (!w) return;
    RECT r{};
    gfx::Bitmap24 bitmap;
    {
        WindowSurface surface(w);
        if (!surface) return;
        r = surface.ScreenRect();
        bitmap = ui::CopyFromDc(surface.Dc(), surface.X(), surface.Y(), surface.Width(), surface.Height());
    }
    hooklib::SetMouseLM(HookLibrary);
    ScrollRunning = false;
    if (AppSettings.CaptureMouse) DrawCursor(bitmap, r.left, r.top);
    DeliverCapture(bitmap);
}
