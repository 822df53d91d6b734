#pragma once
// TMainForm: the toolbar window. It owns the capture controller's state, the hotkey and
// hook-message handling, the toolbar, menus and the tray icon. Its methods are spread over
// files by job: main_form.cpp (window, close rules), capture_controller.cpp (StartCapture),
// window_pick.cpp (the pick highlighter and OnHookMouse), hotkeys.cpp (hook library binding).
#include <windows.h>

#include <string>

#include "settings/core/toolbar_layout.h"
#include "ui/form.h"
#include "ui/timer.h"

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

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
};

extern TMainForm* MainForm;
