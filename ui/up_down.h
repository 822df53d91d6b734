#pragma once
// An edit field with an up-down control beside it: a whole number within a range, the
// arrows and the keyboard's Up/Down step it. The edit field raises OnChange for every change,
// typed or stepped.
#include <memory>

#include "ui/control.h"

namespace ui {

class UpDown : public Control {
public:
    // `edit` is the field's rectangle; the arrows sit just right of it. digitsOnly adds the
    // number style, so the field takes digits and nothing else.
    UpDown(const CreateArgs& edit, int min, int max, bool digitsOnly = true);

    Edit& Field() { return *edit_; }
    int Position() const;  // the field's number, clamped to the range
    void SetPosition(int value);
    std::function<void()>& OnChange() { return edit_->OnChange; }

private:
    std::unique_ptr<Edit> edit_;
    int min_;
    int max_;
};

}  // namespace ui
