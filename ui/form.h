#pragma once
// Form: the base of every window of the program. One static window procedure attaches the
// object at WM_NCCREATE; messages go through a message map of named handlers; WM_COMMAND and
// WM_NOTIFY are reflected to the control that sent them. Show/hide/modal with a modal
// result, double-buffered painting and key preview.
#include <windows.h>

#include <functional>
#include <string>
#include <unordered_map>

namespace ui {

enum class ModalResult { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
enum class CloseAction { None, Hide, Free };

struct FormArgs {
    std::string className;     // registered on first use
    std::string caption;
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    int clientWidth = 300;
    int clientHeight = 200;
    int x = CW_USEDEFAULT;     // CW_USEDEFAULT: centred on the owner (or the screen)
    int y = CW_USEDEFAULT;
    HWND owner = nullptr;
    HICON icon = nullptr;
    HBRUSH background = nullptr;  // null: the window colour
    HCURSOR cursor = nullptr;     // null: the arrow
    UINT classStyle = CS_DBLCLKS;
};

class Form {
public:
    using Handler = std::function<LRESULT(WPARAM, LPARAM)>;

    Form() = default;
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the native window. Called once, by the derived form's constructor or owner.
    void CreateWindowFrom(const FormArgs& args);
    HWND Handle() const { return hwnd_; }

    // Form* of one of our windows (or of the top-level window holding a control); else null.
    static Form* FromHandle(HWND hwnd);

    virtual void Show();
    virtual void Hide();
    bool Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
    void BringToFront();
    void CenterOn(HWND other);  // null: the primary screen's work area

    // Shows the form modally: disables the owner, runs a nested loop until a modal result is
    // set (or the form is closed), re-enables the owner, then hides the form.
    ModalResult ShowModal();
    bool IsModal() const { return modalDepth_ > 0; }
    void SetModalResult(ModalResult r) { modalResult_ = r; }
    ModalResult GetModalResult() const { return modalResult_; }

    // Asks the form to close: FormClose decides (hide, free or nothing). A modal form gets
    // the Cancel result if none was set. Closing the main form ends the application.
    void Close();

    // Registers a handler for a window message; the last one registered for a message wins.
    void OnMessage(UINT msg, Handler handler) { handlers_[msg] = std::move(handler); }

    // Key preview: the form sees WM_KEYDOWN before the focused control.
    bool keyPreview = false;
    // Tab and arrow navigation between the form's controls, Enter/Esc as IDOK/IDCANCEL.
    bool dialogNavigation = false;
    // The form paints itself through OnPaint (otherwise WM_PAINT goes to the message map).
    bool customPaint = false;
    // Paint through a memory bitmap to avoid flicker (OnPaint receives the buffer).
    bool doubleBuffered = false;
    // Show and Hide fade the form in and out over this many milliseconds (0: at once);
    // both return when the fade is complete (see ui/skin.h).
    int fadeMs = 0;

    // Called by the event loop before a WM_KEYDOWN reaches the focused control of this form;
    // returns true when the key was handled and must go no further.
    bool PreviewKey(MSG& msg);

protected:
    virtual LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp);
    // Painting: called with the (possibly buffered) DC and the client rectangle.
    virtual void OnPaint(HDC /*dc*/, const RECT& /*client*/) {}
    // Close rules; the default hides the form (the main form defaults to Free).
    virtual void FormClose(CloseAction& action);
    // Key preview handler: set key to 0 to swallow it.
    virtual void FormKeyDown(WORD& /*key*/) {}

    HWND hwnd_ = nullptr;

private:
    static LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT DispatchMessageMap(UINT msg, WPARAM wp, LPARAM lp);
    void PaintNow();

    std::unordered_map<UINT, Handler> handlers_;
    ModalResult modalResult_ = ModalResult::None;
    int modalDepth_ = 0;
};

}  // namespace ui
