#include "app/main_form.h"

#include "app/about_form.h"
#include "app/close_ask_form.h"
#include "app/constants.h"
#include "app/icons.h"
#include "app/test_probe.h"
#include "settings/project_dir.h"
#include "settings/core/app_settings.h"
#include "settings/core/strict_int.h"
#include "settings/settings.h"
#include "settings/win_ini_store.h"
#include "ui/application.h"

namespace {

constexpr char kTrayHint[] = "Click here to Show/Hide Toolbar\nRight click to exit";
// The narrowest client area that still leaves the caption readable beside its buttons.
constexpr int kMinClientWidth = 150;

}  // namespace

TMainForm::TMainForm() {
    ui::FormArgs args;
    args.className = MainWindowClass;
    args.caption = ProductTitle;
    args.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.exStyle = WS_EX_TOPMOST;
    args.clientWidth = 9 * ui::ToolBar::kButtonSize;
    args.clientHeight = ui::ToolBar::kButtonSize;
    args.owner = nullptr;  // unowned: the main window has the taskbar button
    args.icon = ProgramIcon(32);
    args.background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    CreateWindowFrom(args);
    ui::Application::Get().SetMainForm(this);
    Capture = std::make_unique<CaptureController>(*this);
    RegisterFrontEnds(*Capture);
    SetMainWindowView(this);
    SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ProgramIcon(16)));
    fadeMs = ui::skin::kFadeMs;
    TitleBar.Attach(*this, ui::skin::kFace);
    TitleBar.SetTitleButton(TitleIcon(), [this](POINT at) { sTitleBar1Items0MouseUp(at); });

    OnMessage(WM_HOOK_KEY, [this](WPARAM wp, LPARAM lp) { OnHookKey(wp, lp); return 0; });
    OnMessage(WM_HOOK_MOUSE, [this](WPARAM wp, LPARAM) { Capture->OnHookMouse(wp); return 0; });
    OnMessage(WM_SHOW_INSTANCE, [this](WPARAM, LPARAM) { OnShowInstance(); return 0; });
    OnMessage(WM_CLOSE_INSTANCE, [this](WPARAM, LPARAM) { OnCloseInstance(); return 0; });
    OnMessage(WM_HOOK_PAINT, [this](WPARAM, LPARAM) { Capture->OnHookPaint(); return 0; });
    OnMessage(WM_SHOWWINDOW, [this](WPARAM wp, LPARAM lp) {
        if (wp) FormShow();
        else PublishState();
        return DefWindowProcA(hwnd_, WM_SHOWWINDOW, wp, lp);
    });

    CreateToolBars();
    CreateMenus();
    FitToToolBar();
    CenterOn(nullptr);
    FormCreate();
}

TMainForm::~TMainForm() {
    FormDestroy();
    SetMainWindowView(nullptr);
    if (ui::Application::Get().MainForm() == this) ui::Application::Get().SetMainForm(nullptr);
}

void TMainForm::FormCreate() {
    TheProjectDir();
    // The balloon tip is shown once, after the first minimise to the tray.
    try {
        TIFirst = ReadFlag(WinIniStore::InDataDir("Config.ini"), "Other", "TIFirst");
    } catch (...) {
        // A hand-edited value: say so and carry on without the tip.
        ui::Application::Get().HandleCurrentException();
        TIFirst = false;
    }
    AppSettings.TIFirst = TIFirst;
    doubleBuffered = true;

    NotifyIcon = std::make_unique<ui::TrayIcon>(TrayIconImage());
    NotifyIcon->SetPopupMenu(TrayPopupMenu.get());
    NotifyIcon->OnClick = [this] { OnTrayClick(); };
    NotifyIcon->SetHint(kTrayHint);
}

void TMainForm::StartUp() {
    // The hook library finds this window by class; a hotkey may start a capture at once, so
    // this runs once every window a capture reaches exists.
    LoadHotkeys();
    TAboutForm splash(hwnd_, true);
    splash.ShowModal();
}

void TMainForm::FormShow() {
    if (NotifyIcon && !NotifyIcon->Visible()) NotifyIcon->SetVisible(true);
    HotkeysEnabled = true;
    UpdateServiceItems();
}

void TMainForm::FormDestroy() { NotifyIcon.reset(); }

void TMainForm::PublishState() { PublishLastCaptureMode(hwnd_, Capture->LastCaptureMode()); }

void TMainForm::FitToToolBar() {
    const int width = std::max(ToolBar1->Width(), kMinClientWidth);
    const SIZE size = ui::skin::SkinFrame::WindowSizeFor(width, ToolBar1->Height());
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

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

RECT TMainForm::TrayRect() {
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    return RECT{w - 200, h - 50, w, h};
}

void TMainForm::FormClose(ui::CloseAction& action) {
    // A requested exit ends the program without a word.
    if (ExitRequested) {
        action = ui::CloseAction::Free;
        return;
    }
    // Hide, then ask unless the user said not to.
    Hide();
    if (!AppSettings.NotCloseAsk) {
        TCloseAskForm question(hwnd_);
        if (question.Ask() != ui::ModalResult::Ok) {
            action = ui::CloseAction::None;
            Show();
            return;
        }
    }
    // Minimise to the tray when the settings say so.
    if (AppSettings.MinitoTray) {
        action = ui::CloseAction::None;
        RECT from;
        GetWindowRect(hwnd_, &from);
        const RECT to = TrayRect();
        DrawAnimatedRects(hwnd_, IDANI_CAPTION, &from, &to);
        if (Visible()) Hide();
        if (TIFirst) {
            NotifyIcon->ShowBalloonHint("Minimize here", "You can click here to show Toolbar\nRight click to exit",
                                        NIIF_INFO, 220000);
            WinIniStore::InDataDir("Config.ini").WriteString("Other", "TIFirst", "0");
            TIFirst = false;
            AppSettings.TIFirst = false;
        }
        return;
    }
    // Otherwise exit, remembering where the window was.
    RECT r;
    GetWindowRect(hwnd_, &r);
    WinIniStore config = WinIniStore::InDataDir("Config.ini");
    config.WriteString("Other", "Left", std::to_string(r.left));
    config.WriteString("Other", "Top", std::to_string(r.top));
    RemoveHotkeys();
    action = ui::CloseAction::Free;
}

void TMainForm::ShowMainWindow1Click() {
    if (Visible()) return;
    const RECT from = TrayRect();
    RECT to;
    GetWindowRect(hwnd_, &to);
    DrawAnimatedRects(hwnd_, IDANI_CAPTION, &from, &to);
    Show();
}

void TMainForm::OnTrayClick() {
    // A dialog in progress only draws attention to itself.
    for (ui::Form* dialog : {OptionsDialog, PreviewWindow}) {
        if (!dialog || !dialog->Visible()) continue;
        FLASHWINFO flash{};
        flash.cbSize = sizeof flash;
        flash.hwnd = dialog->Handle();
        flash.dwFlags = FLASHW_CAPTION | FLASHW_TIMER;
        flash.uCount = 1;
        flash.dwTimeout = 300;
        FlashWindowEx(&flash);
        SetForegroundWindow(dialog->Handle());
        ui::Application::Get().ProcessMessages();
        return;
    }
    // Show or close the toolbar, except after a Scroll or Picker request.
    if (Capture->LastCaptureMode() >= 6) return;
    if (Visible())
        Close();
    else
        ShowMainWindow1Click();
}

void TMainForm::SetTrayMenuAttached(bool attached) {
    if (!NotifyIcon) return;
    NotifyIcon->SetPopupMenu(attached ? TrayPopupMenu.get() : nullptr);
    NotifyIcon->SetHint(attached ? kTrayHint : "");
}

void TMainForm::ShowOptions() {
    if (!RunOptionsDialog) return;
    HotkeysEnabled = false;
    Hide();
    SetTrayMenuAttached(false);
    RemoveHotkeys();
    // Given back however the dialog ends, a setting that fails to load while it opens included.
    struct Restore {
        TMainForm& form;
        ~Restore() {
            form.LoadHotkeys();
            form.SetTrayMenuAttached(true);
            form.Show();
            form.HotkeysEnabled = true;
        }
    } restore{*this};
    RunOptionsDialog();
}

void TMainForm::Exit1Click() {
    ExitRequested = true;
    Close();
}
