#pragma once
// TrackBar (a horizontal slider without ticks) and UpDown (the arrow pair that steps a number
// box). A track bar reports its moves to its parent as WM_HSCROLL: the parent form passes
// them on with TrackBar::HandleScroll.
#include <windows.h>

#include <functional>

#include "ui/control.h"

namespace ui {

class TrackBar : public Control {
public:
    TrackBar(const CreateArgs& args, int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const;
    // Moves the thumb (clamped into the range) without raising OnChange.
    void SetPosition(int position);
    // Raised when the user moves the thumb (mouse or keys).
    std::function<void()> OnChange;

    // For a parent's WM_HSCROLL/WM_VSCROLL: raises OnChange of the track bar that sent it;
    // false when the sender is no TrackBar.
    static bool HandleScroll(LPARAM lp);

private:
    int min_;
    int max_;
    int last_;
};

class UpDown : public Control {
public:
    // Attached to the right edge of `buddy`, stepping its number within [min, max]: each step
    // writes the buddy's text, which raises the buddy's own change event.
    UpDown(HWND parent, const Control& buddy, int min, int max);
};

}  // namespace ui
