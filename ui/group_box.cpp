/*
 * A BUTTON with BS_GROUPBOX, plus WS_EX_TRANSPARENT added to the caller's extended style.
 */
#include "ui/group_box.h"

namespace ui {

GroupBox::GroupBox(const CreateArgs& args) {
    CreateArgs a = args;
    a.exStyle |= WS_EX_TRANSPARENT;
    CreateControl("BUTTON", a, BS_GROUPBOX);
}

}  // namespace ui
