/*
 * Builds a number field from two native controls: an edit and, 17 pixels wide beside it, an
 * up-down that writes its position into the edit. Position reads the edit's text back instead of
 * asking the arrows, so typed text counts too.
 */
#include "ui/up_down.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace ui {

UpDown::UpDown(const CreateArgs& edit, int min, int max, bool digitsOnly) : min_(min), max_(max) {
    CreateArgs field = edit;
    field.exStyle |= WS_EX_CLIENTEDGE;
    if (digitsOnly) field.style |= ES_NUMBER;
    edit_ = std::make_unique<Edit>(field);
    // A field id of 0 gives the arrows id 0 as well; otherwise they take the next id.
    CreateArgs arrows{.parent = edit.parent,
                      .rect = {edit.rect.right, edit.rect.top, edit.rect.right + 17, edit.rect.bottom},
                      .id = edit.id ? edit.id + 1 : 0,
                      .font = edit.font};
    CreateControl(UPDOWN_CLASSA, arrows, UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS);
    SendMessageA(hwnd_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_->Handle()), 0);
    SendMessageA(hwnd_, UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
    if (digitsOnly && max > 0) {
        // No more digits than the largest number has.
        const int digits = static_cast<int>(std::to_string(max).size());
        SendMessageA(edit_->Handle(), EM_LIMITTEXT, static_cast<WPARAM>(digits), 0);
    }
}

int UpDown::Position() const {
    const std::string text = edit_->Text();
    // Empty text gives min_, and text that is no number parses as 0. Text "300" in range 0..255
    // comes back as 255.
    const long value = text.empty() ? min_ : std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, min_, max_));
}

void UpDown::SetPosition(int value) {
    SendMessageA(hwnd_, UDM_SETPOS32, 0, static_cast<LPARAM>(std::clamp(value, min_, max_)));
}

}  // namespace ui
