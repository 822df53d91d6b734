#pragma once
// GroupBox: the framed caption that groups controls; the controls themselves stay children
// of the form, placed inside its rectangle.
#include "ui/control.h"

namespace ui {

class GroupBox : public Control {
public:
    // Transparent, so a parent that clips its children still paints the group's inside.
    explicit GroupBox(const CreateArgs& args) {
        CreateArgs a = args;
        a.exStyle |= WS_EX_TRANSPARENT;
        CreateControl("BUTTON", a, BS_GROUPBOX);
    }
};

}  // namespace ui
