#pragma once
// More thin wrappers around standard controls: group box, drop-down list, number field with
// an up-down control, and track bar. A track bar reports through WM_HSCROLL to its parent,
// which hands the message to TrackBar::Reflect (ui::Page does).
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class GroupBox : public Control {
public:
    explicit GroupBox(const CreateArgs& args);
};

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
    HWND UpDown() const { return upDown_; }
    void SetVisible(bool visible);

private:
    HWND upDown_ = nullptr;
};

class TrackBar : public Control {
public:
    TrackBar(const CreateArgs& args, int min, int max, int tickEvery, int lineSize = 1);
    int Position() const;
    void SetPosition(int position);   // raises no OnChange
    std::function<void()> OnChange;   // the user moved the thumb

    // A parent's WM_HSCROLL / WM_VSCROLL: raises OnChange of the track bar that sent it.
    static bool Reflect(LPARAM lp);
};

}  // namespace ui
