#include "ui/number_box.h"

#include <commctrl.h>

#include "settings/core/strict_int.h"
#include "ui/application.h"

namespace ui {

NumberBox::NumberBox(const CreateArgs& args, int low, int high) : Edit(args) {
    upDown_ = CreateWindowExA(0, UPDOWN_CLASSA, "",
                              WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                              0, 0, 0, 0, args.parent, nullptr, Application::Get().Instance(), nullptr);
    SendMessageA(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd_), 0);
    SendMessageA(upDown_, UDM_SETRANGE32, low, high);
}

NumberBox::~NumberBox() {
    if (upDown_) DestroyWindow(upDown_);
}

int NumberBox::Position() const { return static_cast<int>(SendMessageA(upDown_, UDM_GETPOS32, 0, 0)); }

void NumberBox::SetPosition(int value) { SendMessageA(upDown_, UDM_SETPOS32, 0, value); }

int NumberBox::Value() const { return StrToInt(Text()); }

void NumberBox::SetVisible(bool visible) {
    Edit::SetVisible(visible);
    ShowWindow(upDown_, visible ? SW_SHOW : SW_HIDE);
}

}  // namespace ui
