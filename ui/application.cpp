/*
 * Implements the application singleton. Initialize stores the instance and title and creates a
 * hidden popup window, which acts as the fallback owner. Run pulls messages through HandleMessage
 * until the program terminates, and ProcessMessages drains the queue for nested loops. Every
 * message goes through Dispatch, which first hands keyboard input to its top-level Form for key
 * preview and dialog navigation. Any exception thrown while dispatching is shown in an error box
 * instead of leaving the loop.
 */
#include "ui/application.h"

#include "ui/form.h"
#include "ui/window.h"

namespace ui {
namespace {

constexpr char kApplicationClass[] = "PixmoorApplication";

// A hidden, zero-sized window that owns the program's dialogs and carries its title.
class ApplicationWindow : public Window {
public:
    explicit ApplicationWindow(const std::string& title) {
        WindowArgs args;
        args.className = kApplicationClass;
        args.classStyle = 0;
        args.caption = title;
        args.style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
        CreateNative(args);
    }
};

}  // namespace

Application& Application::Get() {
    static Application app;
    return app;
}

void Application::Initialize(HINSTANCE instance, const std::string& title) {
    instance_ = instance;
    title_ = title;
    // Lives as long as the program: never destroyed, like the application object.
    window_ = new ApplicationWindow(title);
    handle_ = window_->Handle();
}

void Application::Dispatch(MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN || msg.message == WM_CHAR) {
        // GA_ROOT finds the top-level window, so keys typed into a child control reach its form. A
        // message already handled by preview or dialog navigation is not dispatched again.
        if (Form* form = Form::FromHandle(GetAncestor(msg.hwnd, GA_ROOT))) {
            if (msg.message == WM_KEYDOWN && form->PreviewKey(msg)) return;
            if (form->dialogNavigation && IsDialogMessageA(form->Handle(), &msg)) return;
        }
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

bool Application::HandleMessage() {
    MSG msg;
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // GetMessageA returns 0 for WM_QUIT, whose wParam is the exit code, and -1 on failure; either
    // one ends the loop.
    if (got <= 0) {
        terminated_ = true;
        if (got == 0) exitCode_ = static_cast<int>(msg.wParam);
        return false;
    }
    try {
        Dispatch(msg);
    } catch (...) {
        HandleCurrentException();
    }
    return !terminated_;
}

void Application::ProcessMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Leave the quit for the outermost loop.
            terminated_ = true;
            exitCode_ = static_cast<int>(msg.wParam);
            // The quit is posted again so that the outer loop's GetMessageA still sees it.
            PostQuitMessage(exitCode_);
            return;
        }
        try {
            Dispatch(msg);
        } catch (...) {
            HandleCurrentException();
        }
    }
}

int Application::Run() {
    while (!terminated_ && HandleMessage()) {
    }
    return exitCode_;
}

void Application::Terminate() {
    // Posts the quit message only once, however often it is called.
    if (terminated_) return;
    terminated_ = true;
    PostQuitMessage(0);
}

void Application::Restore() {
    if (IsIconic(handle_)) ShowWindow(handle_, SW_RESTORE);
    BringToFront();
}

void Application::BringToFront() {
    HWND target = GetLastActivePopup(mainForm_ ? mainForm_->Handle() : handle_);
    if (target && IsWindowVisible(target) && IsWindowEnabled(target)) SetForegroundWindow(target);
}

void Application::ShowException(const std::exception* e) {
    const std::string text = e ? e->what() : "";
    HWND owner = GetActiveWindow();
    // The count stays raised while the modal box runs, so ShowingError is true during it, nested
    // boxes included.
    ++errorBoxes_;
    MessageBoxA(owner ? owner : handle_, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
    --errorBoxes_;
}

void Application::HandleCurrentException() {
    try {
        // Rethrows the exception being handled so it can be sorted by type; this works only inside
        // a catch handler.
        throw;
    } catch (const std::exception& e) {
        ShowException(&e);
    } catch (...) {
        ShowException(nullptr);
    }
}

}  // namespace ui
