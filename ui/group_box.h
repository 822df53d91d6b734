#pragma once
// GroupBox: the framed caption that groups controls; the controls themselves stay children
// of the form, placed inside its rectangle. Transparent, so a parent that clips its
// children still paints the group's inside.
#include "ui/control.h"

namespace ui {

class GroupBox : public Control {
public:
    explicit GroupBox(const CreateArgs& args);
};

}  // namespace ui
