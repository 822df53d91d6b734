#include "app/capture_controller.h"

#include <algorithm>

#include "app/main_form.h"
#include "capture/capture_tools.h"
#include "output/ask_form.h"
#include "settings/core/app_settings.h"
#include "ui/application.h"

namespace {

// True when the middle of `r` shows `w` (or one of its children), not a window above it.
bool OnTop(HWND w, const RECT& r) {
    const HWND at = WindowFromPoint(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return at && (at == w || IsChild(w, at));
}

// Hides a form that is showing, at once (a fade would be in the picture or keep the user
// waiting), and records where it was and what it looked like.
void HideShowing(ui::Form* form, RECT& hidden, std::vector<HiddenShot>& shots) {
    if (!form || !form->Visible()) return;
    RECT r;
    GetWindowRect(form->Handle(), &r);
    UnionRect(&hidden, &hidden, &r);
    shots.push_back(HiddenShot{r, GrabRect(r)});
    // A window with a taskbar button loses it as it hides; the taskbar redraws on its own
    // time, so it is watched like the area the window leaves.
    const HWND w = form->Handle();
    const LONG_PTR exStyle = GetWindowLongPtrA(w, GWL_EXSTYLE);
    const bool hasButton = !(exStyle & WS_EX_TOOLWINDOW) && (!GetWindow(w, GW_OWNER) || (exStyle & WS_EX_APPWINDOW));
    const HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
    RECT bar;
    if (hasButton && taskbar && IsWindowVisible(taskbar) && GetWindowRect(taskbar, &bar) && OnTop(taskbar, bar) &&
        std::none_of(shots.begin(), shots.end(), [&](const HiddenShot& s) { return EqualRect(&s.rect, &bar); }))
        shots.push_back(HiddenShot{bar, GrabRect(bar)});
    form->HideAtOnce();
}

}  // namespace

CaptureController::CaptureController(TMainForm& window)
    : window_(window), sequence_(*this), pick_(window.HookLibrary) {
    pick_.OnCopied = [this](gfx::Bitmap24& picture, const RECT& r) {
        if (AppSettings.PlaySound) ::PlayShutterSound();
        if (AppSettings.CaptureMouse) DrawCursor(picture, r.left, r.top);
        sequence_.Deliver(picture);
    };
    pick_.OnPicked = [this](HWND w) {
        // The scroll capture takes the picked window over; without one the pick ends as
        // a cancelled one.
        pickedWindow_ = w;
        if (!Begin(6)) sequence_.Cancel();
    };
    pick_.OnCancelled = [this] { sequence_.Cancel(); };
}

CaptureController::~CaptureController() = default;

void CaptureController::SetFrontEnd(int mode, std::shared_ptr<ICaptureFrontEnd> frontEnd) {
    if (!frontEnd) {
        frontEnds_.erase(mode);
        return;
    }
    auto session = std::make_shared<Session>(*this, *frontEnd);
    frontEnds_[mode] = Registered{std::move(frontEnd), std::move(session)};
}

void CaptureController::StartCapture(int mode) {
    // Nothing starts behind an error box: its loop still dispatches hotkeys and menu choices.
    if (ui::Application::Get().ShowingError()) return;
    const TCaptureOptions options{.PlaySound = AppSettings.PlaySound,
                                  .DelayMs = AppSettings.CaptureDelay,
                                  .ShowToolbar = AppSettings.ShowToolsBar};
    hidden_ = RECT{};
    hiddenShots_.clear();
    sequence_.Start(mode, options);
}

void CaptureController::OnHookMouse(WPARAM message) {
    if (running_) running_->OnHookMouse(static_cast<unsigned>(message));
    else pick_.OnHookMouse(message);
}

void CaptureController::OnHookPaint() {
    if (running_) running_->OnHookPaint();
}

void CaptureController::HidePreview() { HideShowing(AskForm, hidden_, hiddenShots_); }
void CaptureController::HideToolbar() {
    HideShowing(&window_, hidden_, hiddenShots_);
    // Published at the start: a front-end may keep the request going for long.
    window_.PublishState();
}
void CaptureController::ShowToolbar() { window_.Show(); }
void CaptureController::SetHotkeysEnabled(bool enabled) { window_.HotkeysEnabled = enabled; }
void CaptureController::SetTrayMenuAttached(bool attached) { window_.SetTrayMenuAttached(attached); }
void CaptureController::PlayShutterSound() { ::PlayShutterSound(); }

void CaptureController::Wait(int ms) {
    ui::Application::Get().ProcessMessages();
    WaitProcessing(static_cast<DWORD>(ms));
}

gfx::Bitmap24 CaptureController::Copy(int mode) {
    // The windows just hidden must not be in the picture.
    WaitForRepaintBeneath(hidden_, hiddenShots_);
    hiddenShots_.clear();
    gfx::Bitmap24 bitmap;
    int originX = 0, originY = 0;
    if (mode == 0) {
        bitmap = GrabScreen();
    } else {
        // No window in front, or a hidden one: nothing is captured (an empty picture).
        HWND front = GetForegroundWindow();
        if (!front || !IsWindowVisible(front)) return bitmap;
        RECT r;
        bitmap = GrabWindow(front, r);
        originX = r.left;
        originY = r.top;
    }
    if (AppSettings.CaptureMouse) DrawCursor(bitmap, originX, originY);
    return bitmap;
}

void CaptureController::Deliver(gfx::Bitmap24& bitmap) {
    running_ = nullptr;
    pickedWindow_ = nullptr;
    DeliverCapture(bitmap, *this);
}

bool CaptureController::ArmWindowPick(int mode) {
    pickedWindow_ = nullptr;
    return pick_.Arm(mode);
}

bool CaptureController::BeginFrontEnd(int mode) { return Begin(mode); }

bool CaptureController::Begin(int mode) {
    auto it = frontEnds_.find(mode);
    if (it == frontEnds_.end()) return false;
    // Held here too: a front-end replaced while it runs stays alive until Begin returns.
    Registered registered = it->second;
    running_ = registered.frontEnd.get();
    try {
        registered.frontEnd->Begin(mode, *registered.session);
    } catch (...) {
        running_ = nullptr;
        throw;
    }
    return true;
}

HWND CaptureController::OwnerWindow() const { return window_.Handle(); }

void CaptureController::Session::Deliver(gfx::Bitmap24& bitmap) {
    if (!Current()) return;
    controller_.sequence_.Deliver(bitmap);
}

void CaptureController::Session::Cancel() {
    if (!Current()) return;
    controller_.running_ = nullptr;
    controller_.pickedWindow_ = nullptr;
    controller_.sequence_.Cancel();
}

HMODULE& CaptureController::Session::HookLibrary() { return controller_.window_.HookLibrary; }
