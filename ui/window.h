#pragma once
// Window: the one window procedure of the program. Every window class we register (forms,
// our own child controls, the hidden helper windows) derives from Window.
//
// The object is attached at WM_NCCREATE and detached at WM_NCDESTROY or in the destructor,
// whichever comes first; no handler runs on a half-destroyed object. A message goes first
// to the window's own handler, an override of WndProc, which calls the base WndProc for what
// it leaves alone; the base hands a control's WM_COMMAND and WM_NOTIFY back to the control
// wrapper that sent them (so a button raises its own OnClick), then looks in the message map
// (OnMessage), and last calls DefWindowProc.
// No exception leaves the window procedure: it is shown in the standard error box and the
// message counts as handled (a WM_CLOSE whose handler threw does not destroy the window).
#include <windows.h>

#include <functional>
#include <string>
#include <unordered_map>

namespace ui {

struct WindowArgs {
    std::string className;  // registered on first use, with the one window procedure
    UINT classStyle = CS_DBLCLKS;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;     // null: the arrow
    HBRUSH background = nullptr;  // null: none (the window paints all of itself)
    std::string caption;
    DWORD style = WS_POPUP;
    DWORD exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;  // window rectangle
    HWND parent = nullptr;  // the owner of a top-level window
    int id = 0;             // a child window's control id
};

class Window {
public:
    using Handler = std::function<LRESULT(WPARAM, LPARAM)>;

    Window() = default;
    virtual ~Window();  // detaches, then destroys the native window
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return hwnd_; }
    // The Window attached to one of our windows; null for any other window.
    static Window* FromHandle(HWND hwnd);

    // Registers a handler for a window message; the last one registered for a message wins.
    void OnMessage(UINT msg, Handler handler) { handlers_[msg] = std::move(handler); }

    // The window paints itself through OnPaint (otherwise WM_PAINT takes the default path).
    bool customPaint = false;
    // With customPaint: paint through a memory bitmap, so nothing flickers.
    bool doubleBuffered = false;

protected:
    // Creates the native window with this object attached. Called once, by a constructor.
    void CreateNative(const WindowArgs& args);
    // The window's own handler; the base reflects, then runs the message map, then the default.
    virtual LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp);
    // Painting: the (possibly buffered) DC and the client rectangle.
    virtual void OnPaint(HDC /*dc*/, const RECT& /*client*/) {}
    bool HasHandler(UINT msg) const { return handlers_.count(msg) != 0; }

    HWND hwnd_ = nullptr;

private:
    static LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void Detach();

    std::unordered_map<UINT, Handler> handlers_;
};

// Paints a window's invalid part through `paint`, double-buffered when asked: `paint`
// receives the DC to draw on and the client rectangle.
void PaintWindow(HWND hwnd, bool doubleBuffered, const std::function<void(HDC, const RECT&)>& paint);
// Draws through a memory bitmap of width x height, then copies it to `dc` at (0, 0) in one
// blit, so nothing flickers.
void PaintBuffered(HDC dc, int width, int height, const std::function<void(HDC)>& paint);

// A child window of our own class that is not a form: tool bars, image views and the like.
class CustomControl : public Window {
public:
    void SetBounds(const RECT& r);

protected:
    // Creates the child of `parent` at `rect` (parent's client coordinates), shown.
    void CreateChild(const std::string& className, HWND parent, const RECT& rect, DWORD style = 0,
                     HBRUSH background = nullptr);
};

}  // namespace ui
