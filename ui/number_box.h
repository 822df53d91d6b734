#pragma once
// NumberBox: an edit box with an up-down control at its right edge. The text stays free (a
// wrong entry shows when the number is read); the arrows step within the range.
#include <memory>

#include "ui/control.h"
#include "ui/track_bar.h"

namespace ui {

class NumberBox : public Edit {
public:
    // `args.rect` covers the edit and the arrows together.
    NumberBox(const CreateArgs& args, int low, int high);
    // The arrows' position: the last valid number within the range.
    int Position() const;
    void SetPosition(int value);  // sets the text too
    // The text as a number; throws EConvertError ("'x' is not a valid integer value").
    int Value() const;
    void SetVisible(bool visible) override;

private:
    std::unique_ptr<UpDown> upDown_;
};

}  // namespace ui
