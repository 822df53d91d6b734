#pragma once
// The options dialog's two tool bars (shown and hidden) as the user edits them: selecting a
// button, the four arrows, "Reset" and dropping a dragged button at a horizontal position.
// Bars are laid out from x = 0, every button of a bar as wide as the bar's button width.
#include "settings/core/toolbar_layout.h"

inline constexpr int kShownBarButtonWidth = 46;
inline constexpr int kHiddenBarButtonWidth = 39;

// Drops `button` on a bar at `x` (the bar's own coordinates). Within its own bar the button's
// left edge becomes x - width/2; coming from the other bar it becomes x + (the target bar's
// first button's width)/2. The bar is then ordered by left edges, the others keeping theirs
// (ties: the dropped button goes first). False, and nothing changes, when no bar holds it.
bool DropToolButton(TToolbarLayout& bars, int button, bool onShownBar, int x,
                    int shownWidth = kShownBarButtonWidth, int hiddenWidth = kHiddenBarButtonWidth);

class TToolBarsEditor {
public:
    explicit TToolBarsEditor(TToolbarLayout& bars) : bars_(bars) {}

    // The selected (pressed) button of each bar by image index; -1 for none.
    int SelectedShown() const { return selectedShown_; }
    int SelectedHidden() const { return selectedHidden_; }
    bool HideEnabled() const { return hideEnabled_; }
    bool ShowEnabled() const { return showEnabled_; }
    bool MoveLeftEnabled() const { return moveEnabled_; }
    bool MoveRightEnabled() const { return moveEnabled_; }

    // A click on a button of either bar selects it and unselects the other bar.
    void Select(int button);
    // Nothing selected, every arrow disabled (a fresh showing of the dialog).
    void ClearSelection();
    void Hide();       // the selected shown button to the end of the hidden bar
    void Show();       // the selected hidden button to the end of the shown bar
    void MoveLeft();   // the selected shown button one place to the left; stays selected
    void MoveRight();  // one place to the right
    void Reset();      // every tool shown, in CaptureMode order; nothing selected
    // A dragged button dropped on a bar; a selection that changed bars is dropped.
    void Drop(int button, bool onShownBar, int x);

    const TToolbarLayout& Bars() const { return bars_; }

private:
    TToolbarLayout& bars_;
    int selectedShown_ = -1;
    int selectedHidden_ = -1;
    bool hideEnabled_ = false;
    bool showEnabled_ = false;
    bool moveEnabled_ = false;
};
