#include "app/main_form.h"

#include "app/constants.h"
#include "app/project_dir.h"
#include "ui/application.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm() {
    MainForm = this;
    ui::FormArgs args;
    args.className = MainWindowClass;
    args.caption = ProductTitle;
    args.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.exStyle = WS_EX_TOPMOST;
    args.clientWidth = 9 * 46;
    args.clientHeight = 52;
    args.owner = nullptr;  // unowned: the main window has the taskbar button
    CreateWindowFrom(args);

    OnMessage(WM_HOOK_KEY, [this](WPARAM wp, LPARAM lp) { OnHookKey(wp, lp); return 0; });
    OnMessage(WM_HOOK_MOUSE, [this](WPARAM wp, LPARAM) { OnHookMouse(wp); return 0; });
    OnMessage(WM_SHOW_INSTANCE, [this](WPARAM, LPARAM) { OnShowInstance(); return 0; });
    OnMessage(WM_CLOSE_INSTANCE, [this](WPARAM, LPARAM) { OnCloseInstance(); return 0; });
    OnMessage(WM_HOOK_PAINT, [this](WPARAM, LPARAM) { OnHookPaint(); return 0; });
    OnMessage(WM_SHOWWINDOW, [this](WPARAM wp, LPARAM lp) {
        if (wp) FormShow();
        return DefWindowProcA(hwnd_, WM_SHOWWINDOW, wp, lp);
    });
    Timer1.OnTimer = [this] { Timer1Timer(); };
    FormCreate();
}

TMainForm::~TMainForm() {
    FormDestroy();
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate() {
    TheProjectDir();
    HighlightedWindow = nullptr;
    LoadHotkeys();
}

void TMainForm::FormShow() { HotkeysEnabled = true; }

void TMainForm::FormDestroy() {}

void TMainForm::OnShowInstance() {
    ui::Application& app = ui::Application::Get();
    if (IsIconic(app.Handle()))
        app.Restore();
    else
        app.BringToFront();
}

void TMainForm::OnCloseInstance() {
    ExitRequested = true;
    Close();
}

void TMainForm::FormClose(ui::CloseAction& action) {
    // Every close ends the program for now; the tray and the close question refine this.
    action = ui::CloseAction::Free;
}

void TMainForm::ShowOutputMode(int) {}
void TMainForm::ShowOutputFlags(bool, bool, bool) {}
void TMainForm::ApplyToolbarLayout(const TToolbarLayout&) {}
TToolbarLayout TMainForm::CurrentToolbarLayout() const { return {}; }
void TMainForm::SetToolHint(int, const std::string&) {}
void TMainForm::SetTrayMenuAttached(bool) {}
