/*
 * Implements the single window procedure shared by every registered class. CreateNative registers
 * the class once and passes the object as the creation parameter. StaticWndProc stores the object
 * in GWLP_USERDATA at WM_NCCREATE, routes each message to the virtual WndProc, and clears the
 * pointer at WM_NCDESTROY. The base WndProc paints, reflects control notifications, consults the
 * message map and then falls back to DefWindowProc.
 */
#include "ui/window.h"

#include <set>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/handles.h"

namespace ui {
namespace {

bool Register(const WindowArgs& args, WNDPROC proc) {
    // Holds the names registered by this process, so a second window of the same class skips
    // RegisterClassExA. A name is added only after registration succeeds, so a failed registration
    // is tried again next time.
    static std::set<std::string> registered;
    if (registered.count(args.className)) return true;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = args.classStyle;
    wc.lpfnWndProc = proc;
    wc.hInstance = Application::Get().Instance();
    wc.hIcon = args.icon;
    wc.hIconSm = args.icon;
    wc.hCursor = args.cursor ? args.cursor : LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = args.background;
    wc.lpszClassName = args.className.c_str();
    if (!RegisterClassExA(&wc)) return false;
    registered.insert(args.className);
    return true;
}

}  // namespace

Window::~Window() {
    if (!hwnd_) return;
    HWND hwnd = hwnd_;
    // Detaching first means the WM_DESTROY and WM_NCDESTROY sent by DestroyWindow find no object
    // and go straight to DefWindowProc, since the derived parts are already gone.
    Detach();
    DestroyWindow(hwnd);
}

void Window::Detach() {
    if (hwnd_) SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
}

Window* Window::FromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    // Other windows may use GWLP_USERDATA for anything; only our class procedure guarantees it
    // holds a Window pointer.
    if (reinterpret_cast<WNDPROC>(GetClassLongPtrA(hwnd, GCLP_WNDPROC)) != &Window::StaticWndProc) return nullptr;
    return reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void Window::CreateNative(const WindowArgs& args) {
    Register(args, &Window::StaticWndProc);
    // A child passes its control id in the menu parameter; a top-level window gets no menu.
    CreateWindowExA(args.exStyle, args.className.c_str(), args.caption.c_str(), args.style, args.x, args.y,
                    args.width, args.height, args.parent,
                    (args.style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)) : nullptr,
                    Application::Get().Instance(), this);
}

LRESULT CALLBACK Window::StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* created = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
        created->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, or after detaching, have no object.
    if (!window) return DefWindowProcA(hwnd, msg, wp, lp);
    LRESULT result = 0;
    try {
        result = window->WndProc(msg, wp, lp);
    } catch (...) {
        // Answered as handled: falling through to DefWindowProc would, for WM_CLOSE, destroy
        // the window under a live object.
        Application::Get().HandleCurrentException();
        result = 0;
    }
    if (msg == WM_NCDESTROY && GetWindowLongPtrA(hwnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(window))
        window->Detach();
    return result;
}

LRESULT Window::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT && customPaint) {
        PaintWindow(hwnd_, doubleBuffered, [this](HDC dc, const RECT& client) { OnPaint(dc, client); });
        return 0;
    }
    // The buffered paint covers the whole client area, so skipping the erase avoids a flash of
    // background.
    if (msg == WM_ERASEBKGND && customPaint && doubleBuffered) return 1;
    LRESULT reflected = 0;
    if (Reflect(msg, wp, lp, reflected)) return reflected;
    auto it = handlers_.find(msg);
    if (it != handlers_.end()) return it->second(wp, lp);
    return DefWindowProcA(hwnd_, msg, wp, lp);
}

bool Window::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // A nonzero lParam means a control sent the command. Menus and accelerators send 0 and go on
    // to the message map.
    if (msg == WM_COMMAND && lp != 0) {
        Control* c = Control::FromHandle(reinterpret_cast<HWND>(lp));
        result = 0;
        // The control's OnCommand decides whether the message counts as handled; if it does not,
        // the message map still sees it.
        return c && c->OnCommand(HIWORD(wp));
    }
    if (msg == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lp);
        Control* c = Control::FromHandle(hdr->hwndFrom);
        return c && c->OnNotify(hdr, result);
    }
    return false;
}

void PaintWindow(HWND hwnd, bool doubleBuffered, const std::function<void(HDC, const RECT&)>& paint) {
    PaintScope scope(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    if (!doubleBuffered) {
        paint(scope.Dc(), client);
        return;
    }
    PaintBuffered(scope.Dc(), client.right - client.left, client.bottom - client.top,
                  [&](HDC buffer) { paint(buffer, client); });
}

void PaintBuffered(HDC dc, int width, int height, const std::function<void(HDC)>& paint) {
    // An empty client area has nothing to draw and would ask for a zero-size bitmap.
    if (width <= 0 || height <= 0) return;
    MemoryDcHandle memDc(CreateCompatibleDC(dc));
    // The bitmap is made compatible with the target DC rather than the memory DC, so it has the
    // target's colour format instead of monochrome.
    BitmapHandle buffer(CreateCompatibleBitmap(dc, width, height));
    // Declared last, keep is destroyed first: the bitmap leaves the memory DC before both handles
    // are freed.
    SelectScope keep(memDc.Get(), buffer.Get());
    paint(memDc.Get());
    BitBlt(dc, 0, 0, width, height, memDc.Get(), 0, 0, SRCCOPY);
}

void CustomControl::CreateChild(const std::string& className, HWND parent, const RECT& rect, DWORD style,
                                HBRUSH background) {
    WindowArgs args;
    args.className = className;
    args.background = background;
    args.style = WS_CHILD | WS_VISIBLE | style;
    args.x = rect.left;
    args.y = rect.top;
    args.width = rect.right - rect.left;
    args.height = rect.bottom - rect.top;
    args.parent = parent;
    CreateNative(args);
}

void CustomControl::SetBounds(const RECT& r) {
    MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

}  // namespace ui
