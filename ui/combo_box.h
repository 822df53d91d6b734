#pragma once
// A drop-down list: the user chooses one of a fixed list of items.
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ComboBox : public Control {
public:
    // args.rect's height is the closed box; the list drops `dropRows` items below it.
    ComboBox(const CreateArgs& args, const std::vector<std::string>& items, int dropRows = 14);

    int ItemIndex() const;  // -1: nothing chosen
    void SetItemIndex(int index);
    std::string ItemText(int index) const;
    int Count() const;

    // Raised when the user chooses an item (not when SetItemIndex is called).
    std::function<void()> OnChange;
    bool OnCommand(WORD code) override;
};

}  // namespace ui
