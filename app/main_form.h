#pragma once
// TMainForm: the toolbar window: the toolbar, menus, tray icon and close rules, the hotkeys
// and the hook library's messages. Capture requests go to its CaptureController. Its methods
// are spread over files by job: main_form.cpp (window, close rules, tray), menus.cpp (the
// three menus and their handlers), hotkeys.cpp (hotkeys and hook messages).
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "app/capture_controller.h"
#include "settings/core/main_window_view.h"
#include "settings/core/toolbar_layout.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/skin.h"
#include "ui/timer.h"
#include "ui/toolbar.h"
#include "ui/tray_icon.h"

class TMainForm : public ui::Form, public IMainWindowView {
public:
    TMainForm();
    ~TMainForm() override;

    // Hotkeys start captures only while this is set.
    bool HotkeysEnabled = true;
    // Publishes the last capture request (a window property, for diagnostics).
    void PublishState();

    // --- window state
    bool ExitRequested = false;
    bool TIFirst = false;

    // --- hook library
    HMODULE HookLibrary = nullptr;

    // --- the window's parts
    std::unique_ptr<CaptureController> Capture;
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

    // Hotkeys and hook messages.
    void LoadHotkeys();
    void RemoveHotkeys();
    void OnHookKey(WPARAM key, LPARAM info);

    // Settings shown by the window: the output menu's radio item whose Tag equals the mode
    // (none for a mode outside 0-8), its three check items, the toolbar layout and hints.
    void ShowOutputMode(int mode) override;
    void ShowOutputFlags(bool captureMouse, bool autoBorder, bool autoWatermark) override;
    void ApplyToolbarLayout(const TToolbarLayout& layout) override;
    TToolbarLayout CurrentToolbarLayout() const override;
    void SetToolHint(int tag, const std::string& hint) override;
    // The tray icon's menu and hint are withdrawn while the preview window or the options
    // dialog runs, and given back afterwards.
    void SetTrayMenuAttached(bool attached);

    // Turns the hotkeys on and shows the splash; called once the program's windows exist.
    void StartUp();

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
    static RECT TrayRect();
};
