#include "ui/input_controls.h"

#include <commctrl.h>

#include "ui/application.h"

namespace ui {

GroupBox::GroupBox(const CreateArgs& args) { CreateControl("BUTTON", args, BS_GROUPBOX); }

ComboBox::ComboBox(const CreateArgs& args, const std::vector<std::string>& items) {
    // The height covers the dropped list; the closed box keeps the system's height.
    CreateArgs a = args;
    a.rect.bottom = a.rect.top + 300;
    CreateControl("COMBOBOX", a, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
    for (const std::string& item : items) SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0)); }
void ComboBox::SetItemIndex(int index) {
    SendMessageA(hwnd_, CB_SETCURSEL, index >= 0 && index < Count() ? index : -1, 0);
}
int ComboBox::Count() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCOUNT, 0, 0)); }

std::string ComboBox::ItemText(int index) const {
    const LRESULT n = SendMessageA(hwnd_, CB_GETLBTEXTLEN, index, 0);
    if (n == CB_ERR) return "";
    std::string s(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(hwnd_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(n));
    return s;
}

bool ComboBox::OnCommand(WORD code) {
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
    upDown_ = CreateWindowExA(0, UPDOWN_CLASSA, "",
                              WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                              0, 0, 0, 0, args.parent, nullptr, Application::Get().Instance(), nullptr);
    SendMessageA(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd_), 0);
    SendMessageA(upDown_, UDM_SETRANGE32, min, max);
    UDACCEL accel{0, static_cast<UINT>(step)};
    SendMessageA(upDown_, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void NumberEdit::SetNumber(int value) { SetText(std::to_string(value)); }

void NumberEdit::SetVisible(bool visible) {
    Edit::SetVisible(visible);
    ShowWindow(upDown_, visible ? SW_SHOW : SW_HIDE);
}

TrackBar::TrackBar(const CreateArgs& args, int min, int max, int tickEvery, int lineSize) {
    CreateControl(TRACKBAR_CLASSA, args, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | WS_TABSTOP);
    SendMessageA(hwnd_, TBM_SETRANGEMIN, FALSE, min);
    SendMessageA(hwnd_, TBM_SETRANGEMAX, FALSE, max);
    SendMessageA(hwnd_, TBM_SETTICFREQ, tickEvery, 0);
    SendMessageA(hwnd_, TBM_SETLINESIZE, 0, lineSize);
    SendMessageA(hwnd_, TBM_SETPAGESIZE, 0, tickEvery);
}

int TrackBar::Position() const { return static_cast<int>(SendMessageA(hwnd_, TBM_GETPOS, 0, 0)); }
void TrackBar::SetPosition(int position) { SendMessageA(hwnd_, TBM_SETPOS, TRUE, position); }

bool TrackBar::Reflect(LPARAM lp) {
    auto* bar = dynamic_cast<TrackBar*>(Control::FromHandle(reinterpret_cast<HWND>(lp)));
    if (!bar || !bar->OnChange) return false;
    bar->OnChange();
    return true;
}

}  // namespace ui
