#pragma once
// TrackBar: a horizontal slider. Its parent form must pass WM_HSCROLL on (RouteScroll), since
// a track bar reports moves there rather than through WM_COMMAND/WM_NOTIFY.
#include <functional>

#include "ui/control.h"

namespace ui {

class TrackBar : public Control {
public:
    explicit TrackBar(const CreateArgs& args);
    void SetRange(int low, int high);
    int Position() const;
    // Moves the thumb without raising OnChange.
    void SetPosition(int position);
    std::function<void()> OnChange;  // the user moved the thumb

    // For the parent's WM_HSCROLL: raises OnChange of the track bar that sent it.
    static void RouteScroll(LPARAM lp);
};

}  // namespace ui
