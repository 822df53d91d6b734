/*
 * Wraps a BUTTON control styled as a push-like check box, so its checked state is the down state.
 * A click reaches OnClick through OnCommand, which reports whether it handled the notification.
 */
#include "ui/toggle_button.h"

namespace ui {

ToggleButton::ToggleButton(const CreateArgs& args, HICON icon) {
    CreateControl("BUTTON", args, BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP | (icon ? BS_ICON : 0));
    if (icon) SendMessageA(hwnd_, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}

bool ToggleButton::Down() const { return SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void ToggleButton::SetDown(bool down) { SendMessageA(hwnd_, BM_SETCHECK, down ? BST_CHECKED : BST_UNCHECKED, 0); }

bool ToggleButton::OnCommand(WORD code) {
    if (code != BN_CLICKED || !OnClick) return false;
    OnClick();
    return true;
}

}  // namespace ui
