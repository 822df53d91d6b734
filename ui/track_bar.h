#pragma once
// TrackBar (a horizontal slider) and UpDown (the arrow pair that steps a number box). A track
// bar reports its moves to its parent as WM_HSCROLL: the parent passes them on with
// TrackBar::Reflect.
#include <windows.h>

#include <functional>

#include "ui/control.h"

namespace ui {

class TrackBar : public Control {
public:
    // tickEvery 0: no ticks; otherwise a tick (and a page step) every tickEvery.
    TrackBar(const CreateArgs& args, int min, int max, int tickEvery = 0, int lineSize = 1);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const;
    // Moves the thumb (clamped into the range) without raising OnChange.
    void SetPosition(int position);
    // Raised when the user moves the thumb (mouse or keys).
    std::function<void()> OnChange;

    // For a parent's WM_HSCROLL/WM_VSCROLL: raises OnChange of the track bar that sent it
    // when its position changed; false when the sender is no TrackBar.
    static bool Reflect(LPARAM lp);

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
