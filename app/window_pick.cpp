// The window pick: the blinking frame and the end of the pick.
#include "app/window_pick.h"

#include "capture/capture_tools.h"
#include "hooklib/binding/hook_library.h"
#include "ui/dib.h"
#include "ui/handles.h"
#include "ui/window_surface.h"

namespace {

using hooklib::EndsPick;
using ui::WindowSurface;

bool IsLeftPress(WPARAM m) { return m == WM_LBUTTONDOWN || m == WM_NCLBUTTONDOWN; }

constexpr int kBlinkOff = 3;   // ticks of 200 ms with the frame shown
constexpr int kBlinkCycle = 6; // ... and a full on/off period

}  // namespace

TWindowPick::TWindowPick(HMODULE& hookLibrary) : hookLibrary_(hookLibrary) {
    timer_.OnTimer = [this] { TimerTick(); };
    releaseBound_.OnTimer = [this] { ReleaseMouseHook(); };
}

TWindowPick::~TWindowPick() {
    if (armed_) Disarm(false);
    else if (awaitingRelease_) ReleaseMouseHook();
}

bool TWindowPick::Arm(int mode) {
    // A hook still kept for a release is taken over by the new pick.
    awaitingRelease_ = false;
    releaseBound_.SetEnabled(false);
    // Without the mouse hook or the mouse mode no click would ever end the pick.
    if (!hooklib::SetMouseHook(hookLibrary_)) return false;
    if (!hooklib::SetMouse(mode == 6 ? 2 : 1)) {
        hooklib::ReportMissing("SetMouse");
        hooklib::RemoveMouseHook(hookLibrary_);
        return false;
    }
    scroll_ = mode == 6;
    armed_ = true;
    timer_.SetEnabled(true);
    return true;
}

void TWindowPick::Disarm(bool awaitRightRelease) {
    armed_ = false;
    timer_.SetEnabled(false);
    // The frame must be gone before anything is copied from the screen.
    if (highlighted_) Unhighlight(highlighted_);
    highlighted_ = nullptr;
    hooklib::SetMouseLM(hookLibrary_);
    if (awaitRightRelease) {
        awaitingRelease_ = true;
        releaseBound_.SetEnabled(true);
        return;
    }
    hooklib::RemoveMouseHook(hookLibrary_);
}

void TWindowPick::ReleaseMouseHook() {
    awaitingRelease_ = false;
    releaseBound_.SetEnabled(false);
    hooklib::RemoveMouseHook(hookLibrary_);
}

void TWindowPick::TimerTick() {
    POINT p;
    if (!GetCursorPos(&p)) return;
    HWND w = WindowFromPoint(p);
    if (w && w == highlighted_) {
        if (++timer_.Tag == kBlinkOff) Unhighlight(highlighted_);
        if (timer_.Tag == kBlinkCycle) {
            timer_.Tag = 0;
            Unhighlight(highlighted_);
            Highlight(w);
        }
        return;
    }
    if (highlighted_) Unhighlight(highlighted_);
    highlighted_ = nullptr;
    if (w) Highlight(w);
    timer_.Tag = 0;
}

void TWindowPick::Highlight(HWND w) {
    highlighted_ = w;
    covered_.reset();
    WindowSurface surface(w);
    if (!surface) return;
    const int width = surface.Width(), height = surface.Height();
    // Draw on a copy and put it back in one blit: the window is not told. What the frame covers
    // is kept to be put back exactly.
    auto covered = std::make_unique<ui::DibSection>(width, height);
    BitBlt(covered->Dc(), 0, 0, width, height, surface.Dc(), surface.X(), surface.Y(), SRCCOPY);
    ui::DibSection copy(width, height);
    BitBlt(copy.Dc(), 0, 0, width, height, covered->Dc(), 0, 0, SRCCOPY);
    ui::PenHandle pen(CreatePen(PS_SOLID, 5, RGB(255, 0, 0)));
    {
        ui::SelectScope usePen(copy.Dc(), pen.Get());
        ui::SelectScope hollow(copy.Dc(), GetStockObject(NULL_BRUSH));
        Rectangle(copy.Dc(), 0, 0, width, height);
    }
    BitBlt(surface.Dc(), surface.X(), surface.Y(), width, height, copy.Dc(), 0, 0, SRCCOPY);
    covered_ = std::move(covered);
    coveredRect_ = surface.ScreenRect();
}

void TWindowPick::Unhighlight(HWND w) {
    if (!covered_) return;  // no frame is shown
    bool restored = false;
    if (w == highlighted_) {
        // The owner's repaint reaches the screen at a time of its own choosing (or never, when
        // it hangs): the covered pixels go back now, unless the window has moved meanwhile.
        WindowSurface surface(w);
        if (surface && EqualRect(&surface.ScreenRect(), &coveredRect_)) {
            BitBlt(surface.Dc(), surface.X(), surface.Y(), covered_->Width(), covered_->Height(), covered_->Dc(), 0,
                   0, SRCCOPY);
            GdiFlush();
            restored = true;
        }
    }
    covered_.reset();
    // Still asked to repaint, in case its content changed under the frame.
    RedrawWindow(w, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | (restored ? 0 : RDW_UPDATENOW));
}

void TWindowPick::OnHookMouse(WPARAM m) {
    if (!armed_) {
        if (awaitingRelease_ && m == WM_RBUTTONUP) ReleaseMouseHook();
        return;
    }
    if (!EndsPick(m)) return;
    // A right press is followed by its release, which the hook swallows only while it is set.
    Disarm(m == WM_RBUTTONDOWN || m == WM_NCRBUTTONDOWN);
    if (!IsLeftPress(m)) {  // right click, wheel or Esc: nothing is picked
        if (OnCancelled) OnCancelled();
        return;
    }
    POINT p{};
    GetCursorPos(&p);
    HWND w = WindowFromPoint(p);
    if (scroll_) {
        if (w && OnPicked) OnPicked(w);
        else if (OnCancelled) OnCancelled();
        return;
    }
    RECT r{};
    gfx::Bitmap24 bitmap;
    if (w) {
        // The window repaints where the frame was in its own time (another program's thread):
        // the copy waits for that, or the frame would be in the picture.
        RECT area;
        if (GetWindowRect(w, &area)) WaitForRepaintBeneath(area);
        WindowSurface surface(w);
        if (surface) {
            r = surface.ScreenRect();
            bitmap = ui::CopyFromDc(surface.Dc(), surface.X(), surface.Y(), surface.Width(), surface.Height());
        }
    }
    if (bitmap.IsEmpty()) {
        if (OnCancelled) OnCancelled();
        return;
    }
    if (OnCopied) OnCopied(bitmap, r);
}
