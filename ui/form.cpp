#include "ui/form.h"

#include <set>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/handles.h"
#include "ui/skin.h"

namespace ui {
namespace {

std::set<std::string>& RegisteredClasses() {
    static std::set<std::string> classes;
    return classes;
}

}  // namespace

Form::~Form() {
    if (hwnd_) {
        // Detach first, so no handler runs on a half-destroyed object.
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
}

Form* Form::FromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    if (reinterpret_cast<WNDPROC>(GetClassLongPtrA(hwnd, GCLP_WNDPROC)) != &Form::StaticWndProc) return nullptr;
    return reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void Form::CreateWindowFrom(const FormArgs& args) {
    Application& app = Application::Get();
    if (RegisteredClasses().insert(args.className).second) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = args.classStyle;
        wc.lpfnWndProc = &Form::StaticWndProc;
        wc.hInstance = app.Instance();
        wc.hIcon = args.icon;
        wc.hIconSm = args.icon;
        wc.hCursor = args.cursor ? args.cursor : LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = args.background ? args.background : GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = args.className.c_str();
        RegisterClassExA(&wc);
    }
    RECT r{0, 0, args.clientWidth, args.clientHeight};
    AdjustWindowRectEx(&r, args.style, FALSE, args.exStyle);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    hwnd_ = CreateWindowExA(args.exStyle, args.className.c_str(), args.caption.c_str(), args.style & ~WS_VISIBLE,
                            args.x == CW_USEDEFAULT ? 0 : args.x, args.y == CW_USEDEFAULT ? 0 : args.y, width,
                            height, args.owner, nullptr, app.Instance(), this);
    if (args.x == CW_USEDEFAULT) CenterOn(args.owner);
    app.SetMainForm(this);
}

void Form::CenterOn(HWND other) {
    RECT area;
    if (other && IsWindowVisible(other)) {
        GetWindowRect(other, &area);
    } else {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    RECT me;
    GetWindowRect(hwnd_, &me);
    const int w = me.right - me.left;
    const int h = me.bottom - me.top;
    int x = area.left + ((area.right - area.left) - w) / 2;
    int y = area.top + ((area.bottom - area.top) - h) / 2;
    // Keep the caption on the screen.
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    const int screenH = GetSystemMetrics(SM_CYSCREEN);
    if (x + w > screenW) x = screenW - w;
    if (y + h > screenH) y = screenH - h;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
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
    HWND owner = GetWindow(hwnd_, GW_OWNER);
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    modalResult_ = ModalResult::None;
    ++modalDepth_;
    Show();
    SetForegroundWindow(hwnd_);
    while (modalResult_ == ModalResult::None) {
        if (!app.HandleMessage()) {
            // The application is ending: leave the loop and let the outer one see the quit.
            PostQuitMessage(0);
            if (modalResult_ == ModalResult::None) modalResult_ = ModalResult::Cancel;
        }
        // A modal form destroyed or hidden from outside ends its loop as cancelled.
        if (modalResult_ == ModalResult::None && (!hwnd_ || !IsWindowVisible(hwnd_)))
            modalResult_ = ModalResult::Cancel;
    }
    --modalDepth_;
    // Re-enable the owner before hiding, so the system activates it rather than another program.
    if (disableOwner) EnableWindow(owner, TRUE);
    if (hwnd_) Hide();
    return modalResult_;
}

void Form::Close() {
    CloseAction action = Application::Get().MainForm() == this ? CloseAction::Free : CloseAction::Hide;
    FormClose(action);
    if (IsModal()) {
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
    return key == 0;
}

LRESULT CALLBACK Form::StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
        auto* form = static_cast<Form*>(cs->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!form) return DefWindowProcA(hwnd, msg, wp, lp);
    LRESULT result = 0;
    bool done = false;
    try {
        result = form->WndProc(msg, wp, lp);
        done = true;
    } catch (...) {
        Application::Get().HandleCurrentException();
    }
    if (!done) return DefWindowProcA(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY && GetWindowLongPtrA(hwnd, GWLP_USERDATA) != 0) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        form->hwnd_ = nullptr;
    }
    return result;
}

LRESULT Form::DispatchMessageMap(UINT msg, WPARAM wp, LPARAM lp) {
    auto it = handlers_.find(msg);
    if (it != handlers_.end()) return it->second(wp, lp);
    return DefWindowProcA(hwnd_, msg, wp, lp);
}

void Form::PaintNow() {
    PaintScope paint(hwnd_);
    RECT client;
    GetClientRect(hwnd_, &client);
    if (!doubleBuffered) {
        OnPaint(paint.Dc(), client);
        return;
    }
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    if (w <= 0 || h <= 0) return;
    MemoryDcHandle memDc(CreateCompatibleDC(paint.Dc()));
    BitmapHandle buffer(CreateCompatibleBitmap(paint.Dc(), w, h));
    SelectScope keep(memDc.Get(), buffer.Get());
    OnPaint(memDc.Get(), client);
    BitBlt(paint.Dc(), 0, 0, w, h, memDc.Get(), 0, 0, SRCCOPY);
}

LRESULT Form::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            if (lp != 0) {
                if (Control* c = Control::FromHandle(reinterpret_cast<HWND>(lp)))
                    if (c->OnCommand(HIWORD(wp))) return 0;
            }
            break;
        case WM_NOTIFY: {
            auto* hdr = reinterpret_cast<NMHDR*>(lp);
            if (Control* c = Control::FromHandle(hdr->hwndFrom)) {
                LRESULT result = 0;
                if (c->OnNotify(hdr, result)) return result;
            }
            break;
        }
        case WM_CLOSE:
            if (handlers_.count(WM_CLOSE) == 0) {
                Close();
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            if (customPaint && doubleBuffered) return 1;
            break;
        case WM_PAINT:
            if (customPaint) {
                PaintNow();
                return 0;
            }
            break;
        default:
            break;
    }
    return DispatchMessageMap(msg, wp, lp);
}

}  // namespace ui
