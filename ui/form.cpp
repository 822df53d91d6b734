/*
 * Runs the life of a top-level window. CreateWindowFrom builds it hidden, sized from a client
 * size, and CenterOn places it. Show and Hide either fade it or switch it at once. ShowModal pumps
 * a nested message loop until modalResult_ leaves None, and Close lets FormClose choose an action.
 * ShowModal and Close share modalResult_ and modalDepth_: during a modal loop Close only sets the
 * result and leaves hiding to the loop.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/handles.h"
#include "ui/skin.h"

namespace ui {

// dynamic_cast yields null when the window found is not a Form.
Form* Form::FromHandle(HWND hwnd) { return dynamic_cast<Form*>(Window::FromHandle(hwnd)); }

void Form::CreateWindowFrom(const FormArgs& args) {
    // AdjustWindowRectEx grows the client rectangle by this style's frame and caption, so the
    // created window's client area is exactly clientWidth by clientHeight.
    RECT r{0, 0, args.clientWidth, args.clientHeight};
    AdjustWindowRectEx(&r, args.style, FALSE, args.exStyle);
    WindowArgs w;
    w.className = args.className;
    w.classStyle = args.classStyle;
    w.icon = args.icon;
    w.cursor = args.cursor;
    w.background = args.background ? args.background : GetSysColorBrush(COLOR_BTNFACE);
    w.caption = args.caption;
    // The window is always created hidden; Show, with its optional fade, makes it visible.
    w.style = args.style & ~WS_VISIBLE;
    w.exStyle = args.exStyle;
    // A default position becomes 0 here, and the form is centred after creation, since CenterOn
    // reads the real window rectangle.
    w.x = args.x == CW_USEDEFAULT ? 0 : args.x;
    w.y = args.y == CW_USEDEFAULT ? 0 : args.y;
    w.width = r.right - r.left;
    w.height = r.bottom - r.top;
    w.parent = args.owner;
    CreateNative(w);
    // A hidden owner is not used; the form is centred on the work area instead.
    if (args.x == CW_USEDEFAULT) CenterOn(args.owner && IsWindowVisible(args.owner) ? args.owner : nullptr);
}

void Form::CenterOn(HWND other) {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    RECT area;
    // If GetWindowRect fails or the rectangle is empty, the form centres on the work area from
    // SPI_GETWORKAREA.
    if (!other || !GetWindowRect(other, &area) || IsRectEmpty(&area)) {
        area = work;
    } else {
        // The work area of the monitor the other window is on, not only the primary one's.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (GetMonitorInfoA(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &monitor)) work = monitor.rcWork;
    }
    RECT me;
    GetWindowRect(hwnd_, &me);
    const int w = me.right - me.left;
    const int h = me.bottom - me.top;
    // Area 0..1920 with a form 400 wide gives x = (0 + 1920 - 400) / 2 = 760.
    int x = (area.left + area.right - w) / 2;
    int y = (area.top + area.bottom - h) / 2;
    // Keep the whole form, caption first, on the work area.
    x = std::max<int>(work.left, std::min<int>(x, work.right - w));
    // min is applied before max, so a form taller than the work area ends with its top at work.top
    // and its caption reachable.
    y = std::max<int>(work.top, std::min<int>(y, work.bottom - h));
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Show() {
    if (fadeMs > 0) skin::FadeIn(hwnd_, fadeMs);
    else ShowWindow(hwnd_, SW_SHOW);
    UpdateWindow(hwnd_);
}

void Form::Hide() {
    if (fadeMs > 0) skin::FadeOut(hwnd_, fadeMs);
    else ShowWindow(hwnd_, SW_HIDE);
}

void Form::BringToFront() {
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hwnd_);
}

ModalResult Form::ShowModal() {
    Application& app = Application::Get();
    // An owner already disabled, for example by an outer modal form, is left for that form to
    // re-enable.
    HWND owner = GetWindow(hwnd_, GW_OWNER);
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    modalResult_ = ModalResult::None;
    // While modalDepth_ is above zero, IsModal is true, which tells Close to set a result instead
    // of hiding.
    ++modalDepth_;
    Show();
    SetForegroundWindow(hwnd_);
    while (modalResult_ == ModalResult::None) {
        if (!app.HandleMessage()) {
            // The application is ending: leave the loop and let the outer one see the quit.
            PostQuitMessage(0);
            // A result already set is kept; only None becomes Cancel.
            if (modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
        }
        // A modal form destroyed or hidden from outside ends its loop as cancelled.
        if (modalResult_ == ModalResult::None && (!hwnd_ || !IsWindowVisible(hwnd_)))
            modalResult_ = ModalResult::Cancel;
    }
    --modalDepth_;
    // Re-enable the owner before hiding, so the system activates it rather than another program.
    if (disableOwner) EnableWindow(owner, TRUE);
    // hwnd_ can be null here if the window was destroyed during the loop.
    if (hwnd_) Hide();
    return modalResult_;
}

void Form::Close() {
    // The main form defaults to Free and any other form to Hide; FormClose may change either.
    CloseAction action = Application::Get().MainForm() == this ? CloseAction::Free : CloseAction::Hide;
    FormClose(action);
    if (IsModal()) {
        // FormClose refused, so the result goes back to None and the modal loop keeps running.
        if (action == CloseAction::None) {
            modalResult_ = ModalResult::None;
            return;
        }
        if (modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
        return;  // the modal loop hides the form
    }
    switch (action) {
        case CloseAction::None:
            break;
        case CloseAction::Hide:
            Hide();
            break;
        case CloseAction::Free:
            // Only the main form ends the application; any other form given Free is just hidden.
            if (Application::Get().MainForm() == this) {
                Hide();
                Application::Get().Terminate();
            } else {
                Hide();
            }
            break;
    }
}

void Form::FormClose(CloseAction& /*action*/) {}

bool Form::PreviewKey(MSG& msg) {
    if (!keyPreview) return false;
    WORD key = static_cast<WORD>(msg.wParam);
    FormKeyDown(key);
    // FormKeyDown swallows a key by setting it to 0; msg itself is never changed.
    return key == 0;
}

LRESULT Form::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    // WM_CLOSE returns here without default processing, which would destroy the window. A form
    // with its own WM_CLOSE handler goes to Window::WndProc instead.
    if (msg == WM_CLOSE && !HasHandler(WM_CLOSE)) {
        Close();
        return 0;
    }
    return Window::WndProc(msg, wp, lp);
}

}  // namespace ui
