#pragma once
// More thin wrappers around standard controls: a drop-down list, and a number field with its
// up-down control.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/track_bar.h"

namespace ui {


// A drop-down list (no typing).
class ComboBox : public Control {
public:
    ComboBox(const CreateArgs& args, const std::vector<std::string>& items);
    int ItemIndex() const;            // -1 for none
    void SetItemIndex(int index);     // -1 or out of range: none; raises no OnChange
    std::string ItemText(int index) const;
    int Count() const;
    std::function<void()> OnChange;   // the user chose an item
    bool OnCommand(WORD code) override;
};

// An edit field with an up-down control at its right edge. Digits only when asked.
class NumberEdit : public Edit {
public:
    NumberEdit(const CreateArgs& args, int min, int max, int step = 1, bool digitsOnly = true);
    void SetNumber(int value);        // writes the text (OnChange runs)
    // The arrows' position: the last valid number in the range the text held.
    int Position() const;
    // The text as a number; throws EConvertError ("'x' is not a valid integer value").
    int Value() const;
    void SetVisible(bool visible) override;

private:
    std::unique_ptr<UpDown> upDown_;
};


}  // namespace ui
