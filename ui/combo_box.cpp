/*
 * Wraps a drop-down list; choice, items and count are read straight from the control through
 * combo-box messages.
 */
#include "ui/combo_box.h"

namespace ui {

ComboBox::ComboBox(const CreateArgs& args, const std::vector<std::string>& items, int dropRows) {
    CreateArgs dropped = args;
    // The window's height includes the dropped list: 16 pixels per row, so a 25-pixel box with 14
    // rows is 249 pixels high.
    dropped.rect.bottom = args.rect.top + (args.rect.bottom - args.rect.top) + dropRows * 16;
    CreateControl("COMBOBOX", dropped, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
    for (const std::string& item : items) SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0)); }

void ComboBox::SetItemIndex(int index) { SendMessageA(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

int ComboBox::Count() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCOUNT, 0, 0)); }

std::string ComboBox::ItemText(int index) const {
    // An index out of range gives CB_ERR and so an empty string.
    const LRESULT n = SendMessageA(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n == CB_ERR) return {};
    std::string text(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(n));
    return text;
}

bool ComboBox::OnCommand(WORD code) {
    // Without a handler the notification is reported as unhandled.
    if (code != CBN_SELCHANGE || !OnChange) return false;
    OnChange();
    return true;
}

}  // namespace ui
