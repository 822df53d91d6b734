#pragma once
// TMainForm: the toolbar window. It owns the capture controller's state, the hotkey and
// hook-message handling, the toolbar, menus and the tray icon. Its methods are spread over
// files by job: main_form.cpp (window, close rules, tray), menus.cpp (the three menus and
// their handlers), capture_controller.cpp (StartCapture), window_pick.cpp (the pick
// highlighter and OnHookMouse), hotkeys.cpp (hook library binding).
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "settings/core/toolbar_layout.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/skin.h"
#include "ui/timer.h"
#include "ui/toolbar.h"
#include "ui/tray_icon.h"

class TMainForm : public ui::Form {
public:
    TMainForm();
    ~TMainForm() override;

    // --- capture controller state
    int LastCaptureMode = 0;
    bool HotkeysEnabled = true;
    bool ScrollPick = false;
    bool ScrollRunning = false;
    HWND HighlightedWindow = nullptr;
    bool ShapeIsRectangle = true;
    ui::Timer Timer1{200};  // the pick highlighter; Tag is its blink counter
    bool WaitingForPaint = false;  // set by the scroll capture, cleared by OnHookPaint

    // --- window state
    bool ExitRequested = false;
    bool TIFirst = false;

    // --- hook library
    HMODULE HookLibrary = nullptr;

    // --- the window's parts
    std::unique_ptr<ui::ToolBar> ToolBar1;
    std::unique_ptr<ui::ToolBar> ToolBar2;  // never shown: holds the buttons the user hid
    std::unique_ptr<ui::PopupMenu> PopupMenu4;
    std::unique_ptr<ui::PopupMenu> TrayPopupMenu;
    std::unique_ptr<ui::PopupMenu> TitleMenu;
    std::unique_ptr<ui::TrayIcon> NotifyIcon;
    ui::skin::SkinFrame TitleBar;

    // --- windows and services that other parts of the program provide once they exist.
    // The menu items and buttons that need a missing one are hidden.
    ui::Form* PreviewWindow = nullptr;         // TAsk: flashed by a tray click while it runs
    ui::Form* OptionsDialog = nullptr;         // TConfig: the same
    std::function<void()> RunOptionsDialog;    // LoadSettings, then the options dialog modally
    std::function<void()> EditBorder;          // the border editor on a throw-away picture
    std::function<void()> EditWatermark;       // the watermark dialog, modally
    std::function<void()> RunUpdateCheck;      // the update check and its result window

    // Capture controller.
    void StartCapture(int mode);

    // Window pick (modes 2 and 6): ArmWindowPick runs the arming steps of StartCapture.
    void ArmWindowPick(int mode);
    void Timer1Timer();
    void HighlightWindow(HWND w);
    void UnhighlightWindow(HWND w);
    void OnHookMouse(WPARAM m);

    // Hotkeys and hook messages.
    void LoadHotkeys();
    void RemoveHotkeys();
    void OnHookKey(WPARAM key, LPARAM info);
    void OnHookPaint();

    // Settings shown by the window: the output menu's radio item whose Tag equals the mode
    // (none for a mode outside 0-8), its three check items, the toolbar layout and hints.
    void ShowOutputMode(int mode);
    void ShowOutputFlags(bool captureMouse, bool autoBorder, bool autoWatermark);
    void ApplyToolbarLayout(const TToolbarLayout& layout);
    TToolbarLayout CurrentToolbarLayout() const;
    void SetToolHint(int tag, const std::string& hint);
    // The tray icon's menu and hint are withdrawn while the preview window or the options
    // dialog runs, and given back afterwards.
    void SetTrayMenuAttached(bool attached);

    // Second starts.
    void OnShowInstance();
    void OnCloseInstance();

    // Toolbar and menu handlers.
    void ToolButton1Click(int senderTag);  // every capture button and capture menu item
    void ToolButton8Click();               // the Options button part: ShowOptions
    void ShowOptions();
    void AskMe1Click(ui::MenuItem& sender);
    void CaptionMouse1Click();
    void AutoBorder1Click();
    void AddWatermark1Click();
    void ShowMainWindow1Click();
    void Exit1Click();
    void A2Click();   // tray "About..."
    void A4Click();   // title menu "About..."
    void C2Click();   // "Check Update..."
    void MenuItem1Click();  // "Product Page"
    void Submitmyquestion1Click();
    void sTitleBar1Items0MouseUp(POINT at);
    void OnTrayClick();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void CreateToolBars();
    void CreateMenus();
    void UpdateServiceItems();
    void FitToToolBar();
    void PublishState();
    static RECT TrayRect();
};

extern TMainForm* MainForm;
