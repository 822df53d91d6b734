#pragma once
// The application object: the hidden owner window, the event loop with nested loops, and the
// standard error box for exceptions that reach a window procedure or the loop.
#include <windows.h>

#include <exception>
#include <string>

namespace ui {

class Form;
class Window;

class Application {
public:
    static Application& Get();

    // Registers the window classes and creates the hidden application window.
    void Initialize(HINSTANCE instance, const std::string& title);
    HINSTANCE Instance() const { return instance_; }
    HWND Handle() const { return handle_; }
    const std::string& Title() const { return title_; }

    // The main form: when it closes, the loop ends. Set by the main form itself (null again
    // when it goes).
    void SetMainForm(Form* form) { mainForm_ = form; }
    Form* MainForm() const { return mainForm_; }

    // Runs the event loop until Terminate() or WM_QUIT; returns the exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Dispatches every message already queued, then returns (the framework's ProcessMessages).
    void ProcessMessages();
    // Waits for one message and dispatches it; false once the application is terminating.
    bool HandleMessage();

    // Restores a minimised application / brings its active window to the front.
    void Restore();
    void BringToFront();

    // The standard error box: the exception's message, the application title, an error icon.
    // Anything not derived from std::exception shows an empty message.
    void ShowException(const std::exception* e);
    // Called from a catch (...) block: shows the exception currently being handled.
    void HandleCurrentException();
    // An error box is up (its loop still dispatches messages: nothing new should start).
    bool ShowingError() const { return errorBoxes_ > 0; }

private:
    Application() = default;
    void Dispatch(MSG& msg);

    HINSTANCE instance_ = nullptr;
    Window* window_ = nullptr;  // the hidden application window
    HWND handle_ = nullptr;
    std::string title_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
    int errorBoxes_ = 0;
    int exitCode_ = 0;
};

// Runs `body`, turning any exception into the standard error box. Used at every boundary an
// exception must not cross (window procedures, hook procedures, timer callbacks).
template <typename F>
void Guarded(F&& body) {
    try {
        body();
    } catch (...) {
        Application::Get().HandleCurrentException();
    }
}

}  // namespace ui
