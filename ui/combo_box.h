#pragma once
// ComboBox: a drop-down list (no typing), items as strings, ItemIndex -1 for no choice.
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ComboBox : public Control {
public:
    // The rectangle's height is that of the dropped-down list.
    explicit ComboBox(const CreateArgs& args);
    void SetItems(const std::vector<std::string>& items);
    int Count() const;
    int ItemIndex() const;
    void SetItemIndex(int index);  // out of range: no choice
    std::string Item(int index) const;
    // Index of the item equal to `text` (case-sensitive), or -1.
    int IndexOf(const std::string& text) const;
    std::function<void()> OnChange;  // the user chose an item
    bool OnCommand(WORD code) override;
};

}  // namespace ui
