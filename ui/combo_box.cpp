#include "ui/combo_box.h"

namespace ui {

ComboBox::ComboBox(const CreateArgs& args) { CreateControl("COMBOBOX", args, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP); }

void ComboBox::SetItems(const std::vector<std::string>& items) {
    SendMessageA(hwnd_, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::Count() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCOUNT, 0, 0)); }

int ComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0)); }

void ComboBox::SetItemIndex(int index) {
    SendMessageA(hwnd_, CB_SETCURSEL, index >= 0 && index < Count() ? index : -1, 0);
}

std::string ComboBox::Item(int index) const {
    const LRESULT n = SendMessageA(hwnd_, CB_GETLBTEXTLEN, index, 0);
    if (n == CB_ERR) return {};
    std::string s(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(hwnd_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(n));
    return s;
}

int ComboBox::IndexOf(const std::string& text) const {
    for (int i = 0, n = Count(); i < n; ++i)
        if (Item(i) == text) return i;
    return -1;
}

bool ComboBox::OnCommand(WORD code) {
    if (code != CBN_SELCHANGE || !OnChange) return false;
    OnChange();
    return true;
}

}  // namespace ui
