#pragma once
// The options dialog's "Hot Keys" page: eight rows of label, tool icon, read-only field,
// "Delete" and "Default". While the dialog is shown, a low-level keyboard hook of its own
// gives every key press to the focused field.
#include <windows.h>

#include <array>
#include <memory>
#include <vector>

#include "settings/core/hotkey_editor.h"
#include "ui/control.h"
#include "ui/handles.h"
#include "ui/page_control.h"

class THotkeyPage {
public:
    // `toolIcons`: the 32 x 32 pictures of the tools by CaptureMode (not owned).
    THotkeyPage(ui::Page& page, const std::vector<HICON>& toolIcons);
    ~THotkeyPage();

    // The fields from SettingsDialogState.
    void WriteFields();
    // The duplicate test of OK: colours reset, then the first duplicate pair in page order
    // gets the message box and turns red. True when OK may go on.
    bool CheckDuplicates(HWND owner);
    void ResetFieldColours();

    // Installs the hook for the life of the returned object (the dialog's showing).
    class HookScope {
    public:
        explicit HookScope(THotkeyPage& page);
        ~HookScope();
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;

    private:
        HHOOK hook_ = nullptr;
    };

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK FieldProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data);
    void OnHookKey(int code);
    int FocusedField() const;
    void ShowField(int tag);
    void SelectField(int tag);

    ui::Page& page_;
    THotkeyEditor editor_;
    std::array<std::unique_ptr<ui::Edit>, kToolCount> fields_;
    std::array<bool, kToolCount> red_{};
    std::vector<std::unique_ptr<ui::Control>> controls_;
    ui::BrushHandle redBrush_;
};
