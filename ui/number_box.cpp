/*
 * Pairs an Edit with an UpDown buddy created in the same parent. The arrows' position is read and
 * set through the up-down control, while Value parses whatever text the edit holds.
 */
#include "ui/number_box.h"

#include <commctrl.h>

#include "settings/core/strict_int.h"

namespace ui {

NumberBox::NumberBox(const CreateArgs& args, int low, int high)
    : Edit(args), upDown_(std::make_unique<UpDown>(args.parent, *this, low, high)) {}

int NumberBox::Position() const { return static_cast<int>(SendMessageA(upDown_->Handle(), UDM_GETPOS32, 0, 0)); }

void NumberBox::SetPosition(int value) { SendMessageA(upDown_->Handle(), UDM_SETPOS32, 0, value); }

int NumberBox::Value() const { return StrToInt(Text()); }

void NumberBox::SetVisible(bool visible) {
    Edit::SetVisible(visible);
    upDown_->SetVisible(visible);
}

}  // namespace ui
