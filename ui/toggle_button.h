#pragma once
// ToggleButton: a push button that stays down, showing a caption or an icon. The owner
// decides what a click does (independent toggles, or one of a group pressed at a time).
#include <functional>

#include "ui/control.h"

namespace ui {

class ToggleButton : public Control {
public:
    // With an icon the caption is not shown; the button does not own the icon.
    explicit ToggleButton(const CreateArgs& args, HICON icon = nullptr);
    bool Down() const;
    void SetDown(bool down);
    std::function<void()> OnClick;
    bool OnCommand(WORD code) override;
};

}  // namespace ui
