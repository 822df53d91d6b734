/*
 * Hosts a capture::SelectionModel in a screen-sized top-most window. Window messages become model
 * calls, and the model calls back through the SelectionHost overrides to change the cursor, place
 * the panel, move the pointer, repaint pieces of its work copy, deliver the cut-out and close. Run
 * prepares one selection by sizing the window to the frozen picture, opening the model, placing
 * the panel and starting the 100 ms timer. It then blocks in ShowModal until Close sets the modal
 * result. Painting only ever copies the model's work copy, and background erasing is suppressed,
 * so the black class brush is never drawn over the picture.
 */
#include "capture/capture_form.h"

#include <windowsx.h>

#include "capture/capture_tools.h"
#include "settings/core/app_settings.h"
#include "ui/application.h"
#include "ui/handles.h"

namespace {

// The Default cursor, or a named resource that fails to load, falls back to the system arrow.
HCURSOR LoadOverlayCursor(capture::SelectionCursor c) {
    const char* name = nullptr;
    switch (c) {
        case capture::SelectionCursor::Shape1: name = "SHAPE1"; break;
        case capture::SelectionCursor::Shape2: name = "SHAPE2"; break;
        case capture::SelectionCursor::Shape: name = "SHAPE"; break;
        case capture::SelectionCursor::Polygon: name = "POLYGON"; break;
        case capture::SelectionCursor::Default: break;
    }
    HCURSOR cursor = name ? LoadCursorA(ui::Application::Get().Instance(), name) : nullptr;
    return cursor ? cursor : LoadCursor(nullptr, IDC_ARROW);
}

bool ShiftHeld(WPARAM keyFlags) { return (keyFlags & MK_SHIFT) != 0; }

// Posted after the overlay moved the pointer itself: the movement is handled even where the
// system reports none (under Wine a warp does not always come back as WM_MOUSEMOVE).
constexpr UINT kPointerNudged = WM_APP + 1;

}  // namespace

TCaptureForm::TCaptureForm() {
    const RECT screen = ScreenRect();
    CreateWindowFrom({.className = "TCaptureForm",
                      .caption = "Full Screen Capture",
                      .style = WS_POPUP | WS_CLIPCHILDREN,
                      .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
                      .clientWidth = screen.right - screen.left,
                      .clientHeight = screen.bottom - screen.top,
                      .x = 0,
                      .y = 0,
                      .background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
                      .classStyle = 0});  // no double clicks: two quick clicks are two clicks
    keyPreview = true;
    panel_ = std::make_unique<TCapturePanel>(hwnd_);
    cursor_ = LoadCursor(nullptr, IDC_ARROW);
    Timer1.OnTimer = [this] { Timer1Timer(); };

    // Erasing is skipped because WM_PAINT fills the dirty area from the work copy.
    OnMessage(WM_ERASEBKGND, [](WPARAM, LPARAM) -> LRESULT { return 1; });
    OnMessage(WM_PAINT, [this](WPARAM, LPARAM) -> LRESULT {
        ui::PaintScope paint(hwnd_);
        const RECT& d = paint.Dirty();
        BlitWork(paint.Dc(), {d.left, d.top, d.right, d.bottom});
        return 0;
    });
    // cursor_ applies only over this window's own client area; the borders and child windows such
    // as the panel keep the default handling.
    OnMessage(WM_SETCURSOR, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        if (LOWORD(lp) == HTCLIENT && reinterpret_cast<HWND>(wp) == hwnd_) {
            ::SetCursor(cursor_);
            return TRUE;
        }
        return DefWindowProcA(hwnd_, WM_SETCURSOR, wp, lp);
    });
    OnMessage(WM_MOUSEMOVE, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        PointerMoved({GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, ShiftHeld(wp), (wp & MK_LBUTTON) != 0);
        return 0;
    });
    OnMessage(kPointerNudged, [this](WPARAM, LPARAM) -> LRESULT {
        // The posted message carries no key flags, so the Shift and left button states are read
        // live.
        PointerMoved(PointerInClient(), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_LBUTTON) < 0);
        return 0;
    });
    const auto button = [this](capture::MouseButton b) {
        return [this, b](WPARAM wp, LPARAM lp) -> LRESULT {
            model_.OnMouseDown(b, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, ShiftHeld(wp));
            return 0;
        };
    };
    OnMessage(WM_LBUTTONDOWN, button(capture::MouseButton::Left));
    OnMessage(WM_RBUTTONDOWN, button(capture::MouseButton::Right));
    OnMessage(WM_MBUTTONDOWN, button(capture::MouseButton::Middle));
    OnMessage(WM_MOUSEWHEEL, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        // Wheel coordinates arrive in screen space, unlike button messages, so they are converted
        // to client coordinates.
        POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        ScreenToClient(hwnd_, &p);
        model_.OnWheel(GET_WHEEL_DELTA_WPARAM(wp), {p.x, p.y}, ShiftHeld(GET_KEYSTATE_WPARAM(wp)));
        return 0;
    });
    OnMessage(WM_CLOSE, [this](WPARAM, LPARAM) -> LRESULT {
        Close();
        return 0;
    });
}

TCaptureForm::~TCaptureForm() { Timer1.SetEnabled(false); }

// lastMove_ is reset so that a first movement at the previous run's last position is not dropped
// as a repeat.
bool TCaptureForm::Run(capture::ShapeMode mode, gfx::Bitmap24 screen, DeliverFn deliver) {
    deliver_ = std::move(deliver);
    delivered_ = false;
    lastMove_ = {-1, -1};
    // The window takes the frozen picture's size and is not activated here; ShowModal shows it.
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, screen.Width(), screen.Height(), SWP_NOACTIVATE);
    model_.FrozenScreen() = std::move(screen);
    model_.Open(mode);
    panel_->SetHeight(mode == capture::ShapeMode::Polygon ? capture::SelectionModel::kPanelHeightPolygon
                                                          : capture::SelectionModel::kPanelHeightShape);
    const gfx::Rect panel = model_.Panel();
    panel_->MoveTo(panel.left, panel.top);
    model_.OnShow();
    Timer1.Tag = 0;
    Timer1.SetEnabled(true);
    ui::Application::Get().ProcessMessages();
    ShowModal();
    // Hidden from outside (the program closing): end the selection all the same.
    if (model_.Shape() != capture::ShapeMode::None) Close();
    // Cleared so a Deliver arriving after the run has ended calls nothing.
    deliver_ = nullptr;
    return delivered_;
}

void TCaptureForm::PointerMoved(gfx::Point p, bool shift, bool leftHeld) {
    // A nudge can be followed by the system's own WM_MOUSEMOVE at the same spot, and that second
    // report is dropped here. Pressing Shift without moving changes the triple, so it still
    // reaches the model.
    if (p == lastMove_ && shift == lastShift_ && leftHeld == lastLeft_) return;
    lastMove_ = p;
    lastShift_ = shift;
    lastLeft_ = leftHeld;
    model_.OnMouseMove(p, shift, leftHeld);
}

void TCaptureForm::Timer1Timer() {
    // The model decides when the timer stops; its tag is copied into Timer1.Tag after every tick.
    if (!model_.OnTimerTick()) Timer1.SetEnabled(false);
    Timer1.Tag = model_.TimerTag();
}

// Every key goes to the model together with the pointer in client coordinates and the live Shift
// state, and the key is then cleared.
void TCaptureForm::FormKeyDown(WORD& key) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    model_.OnKey(key, PointerInClient(), shift);
    key = 0;
}

gfx::Point TCaptureForm::PointerInClient() const {
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(hwnd_, &p);
    return {p.x, p.y};
}

void TCaptureForm::BlitWork(HDC dc, const gfx::Rect& area) const {
    const gfx::Bitmap24& work = model_.WorkCopy();
    const gfx::Rect r = area.Intersect(work.Bounds());
    if (r.IsEmpty()) return;
    // The rows of `r` described as a picture of their own, so the copy needs no row arithmetic.
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = work.Width();
    // A negative height describes a top-down picture of just r's rows. For r = {10, 50, 110, 80},
    // biHeight is -30, the source starts at work.Row(50), xSrc is 10 and 30 lines are copied.
    bi.bmiHeader.biHeight = -r.Height();
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    SetDIBitsToDevice(dc, r.left, r.top, r.Width(), r.Height(), r.left, 0, 0, r.Height(), work.Row(r.top), &bi,
                      DIB_RGB_COLORS);
}

void TCaptureForm::SetCursor(capture::SelectionCursor cursor) {
    cursor_ = LoadOverlayCursor(cursor);
    ::SetCursor(cursor_);
}

void TCaptureForm::SetPanelVisible(bool visible) { panel_->SetVisible(visible); }

void TCaptureForm::MovePanel(gfx::Point topLeft) {
    panel_->SetVisible(false);
    panel_->MoveTo(topLeft.x, topLeft.y);
    panel_->SetVisible(true);
}

// The offset is applied in screen pixels from the pointer's current position; the posted handler
// reads the position back instead of assuming the requested one.
void TCaptureForm::NudgePointer(int dx, int dy) {
    POINT p{};
    GetCursorPos(&p);
    SetCursorPos(p.x + dx, p.y + dy);
    PostMessageA(hwnd_, kPointerNudged, 0, 0);
}

// Draws at once through a window DC instead of invalidating, so the changed pieces show without
// waiting for WM_PAINT; nothing is drawn while the window is hidden.
void TCaptureForm::Repaint(const gfx::Pieces& areas) {
    if (!Visible()) return;
    ui::WindowDc dc(hwnd_);
    for (const gfx::Rect& r : areas) BlitWork(dc.Get(), r);
}

void TCaptureForm::ReadoutsChanged() {
    const gfx::Point p = model_.Pointer();
    panel_->SetReadouts(model_.Zoom(), p.x, p.y, model_.SizeWidth(), model_.SizeHeight(), &model_.Magnifier());
}

void TCaptureForm::SetShapeIsRectangle(bool rectangle) { ShapeIsRectangle = rectangle; }

// The overlay is hidden and delivered_ is set before the callback runs, so a later Close ends the
// modal loop with Ok.
void TCaptureForm::Deliver(gfx::Bitmap24& image) {
    if (AppSettings.PlaySound) PlayShutterSound();
    Hide();
    delivered_ = true;
    if (deliver_) deliver_(image);
}

void TCaptureForm::Close() {
    Timer1.SetEnabled(false);
    Timer1.Tag = 0;
    if (model_.Shape() != capture::ShapeMode::None) model_.Reset();
    // The modal result follows delivered_: Ok after a delivery in this run, Cancel otherwise.
    SetModalResult(delivered_ ? ui::ModalResult::Ok : ui::ModalResult::Cancel);
}
