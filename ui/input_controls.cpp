/*
 * Wraps a drop-down list and an edit field paired with an up-down control. Both classes send
 * messages to the native controls and keep no state of their own.
 */
#include "ui/input_controls.h"

#include <commctrl.h>

#include "ui/convert_error.h"
#include "ui/application.h"

namespace ui {

ComboBox::ComboBox(const CreateArgs& args, const std::vector<std::string>& items) {
    // The height covers the dropped list; the closed box keeps the system's height.
    CreateArgs a = args;
    a.rect.bottom = a.rect.top + 300;
    CreateControl("COMBOBOX", a, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
    for (const std::string& item : items) SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0)); }
void ComboBox::SetItemIndex(int index) {
    // An out-of-range index is sent as -1, which clears the selection.
    SendMessageA(hwnd_, CB_SETCURSEL, index >= 0 && index < Count() ? index : -1, 0);
}
int ComboBox::Count() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCOUNT, 0, 0)); }

std::string ComboBox::ItemText(int index) const {
    // CB_GETLBTEXT writes a terminating null, so the buffer gets one extra byte that is trimmed
    // afterwards.
    const LRESULT n = SendMessageA(hwnd_, CB_GETLBTEXTLEN, index, 0);
    if (n == CB_ERR) return "";
    std::string s(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(hwnd_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(n));
    return s;
}

bool ComboBox::OnCommand(WORD code) {
    // Returning false tells the caller the notification was not handled; only CBN_SELCHANGE with a
    // handler set counts as handled.
    if (code != CBN_SELCHANGE || !OnChange) return false;
    OnChange();
    return true;
}

NumberEdit::NumberEdit(const CreateArgs& args, int min, int max, int step, bool digitsOnly)
    : Edit([&] {
          CreateArgs a = args;
          a.exStyle |= WS_EX_CLIENTEDGE;
          if (digitsOnly) a.style |= ES_NUMBER;
          return a;
      }()) {
    // The up-down is a sibling on the same parent, tied to this edit with the range min..max;
    // SetVisible must hide and show both.
    upDown_ = std::make_unique<UpDown>(args.parent, *this, min, max);
    // nSec 0 applies the increment from the first click, so with step 5 each arrow press moves the
    // number by 5.
    UDACCEL accel{0, static_cast<UINT>(step)};
    SendMessageA(upDown_->Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void NumberEdit::SetNumber(int value) { SetText(std::to_string(value)); }

int NumberEdit::Position() const { return static_cast<int>(SendMessageA(upDown_->Handle(), UDM_GETPOS32, 0, 0)); }

// This parses the edit's text, unlike Position, which reads the up-down; the two differ while the
// text is invalid.
int NumberEdit::Value() const { return StrToInt(Text()); }

void NumberEdit::SetVisible(bool visible) {
    Edit::SetVisible(visible);
    upDown_->SetVisible(visible);
}

}  // namespace ui
