#pragma once
// Form: the base of every top-level window of the program (child windows of our own derive
// from CustomControl instead). Show/hide/modal with a modal result, close rules, key preview.
//
// A new form: derive from Form, fill FormArgs in the constructor and call CreateWindowFrom
// (the window is created hidden); wire messages with OnMessage or override WndProc (see
// ui/window.h for the order), set customPaint and override OnPaint to paint, override
// FormClose for close rules. The main form is the one given to Application::SetMainForm.
#include <windows.h>

#include <string>

#include "ui/window.h"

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

class Form : public Window {
public:
    Form() = default;

    // Creates the native window. Called once, by the derived form's constructor or owner.
    void CreateWindowFrom(const FormArgs& args);

    // The Form of one of our top-level windows; else null.
    static Form* FromHandle(HWND hwnd);

    virtual void Show();
    virtual void Hide();
    // Hides without the fade: a capture must neither wait for it nor catch it half faded.
    void HideAtOnce() { ShowWindow(hwnd_, SW_HIDE); }
    bool Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
    void BringToFront();
    // Centres the form on `other` (shown or hidden), or with none on the primary screen's work
    // area, keeping it inside the work area.
    void CenterOn(HWND other);

    // Shows the form modally: disables the owner, runs a nested loop until a modal result is
    // set (or the form is closed), re-enables the owner, then hides the form.
    ModalResult ShowModal();
    bool IsModal() const { return modalDepth_ > 0; }
    void SetModalResult(ModalResult r) { modalResult_ = r; }
    ModalResult GetModalResult() const { return modalResult_; }

    // Asks the form to close: FormClose decides (hide, free or nothing). A modal form gets
    // the Cancel result if none was set. Closing the main form ends the application.
    void Close();

    // Key preview: the form sees WM_KEYDOWN before the focused control.
    bool keyPreview = false;
    // Tab and arrow navigation between the form's controls, Enter/Esc as IDOK/IDCANCEL.
    bool dialogNavigation = false;
    // Show and Hide fade the form in and out over this many milliseconds (0: at once);
    // both return when the fade is complete (see ui/skin.h).
    int fadeMs = 0;

    // Called by the event loop before a WM_KEYDOWN reaches the focused control of this form;
    // returns true when the key was handled and must go no further.
    bool PreviewKey(MSG& msg);

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    // Close rules; the default hides the form (the main form defaults to Free).
    virtual void FormClose(CloseAction& action);
    // Key preview handler: set key to 0 to swallow it.
    virtual void FormKeyDown(WORD& /*key*/) {}

private:
    ModalResult modalResult_ = ModalResult::None;
    int modalDepth_ = 0;
};

}  // namespace ui
