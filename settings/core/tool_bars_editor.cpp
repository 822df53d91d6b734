/*
 * Keeps the options dialog's two tool bars and their selection in step. DropToolButton does every
 * move by working out a left edge and inserting at it. Hide, Show, the arrows and Drop call it
 * with a chosen x, then update the selected buttons and which arrows are enabled. Select sets the
 * enablement that Hide, Show and the arrows then act on; ClearSelection and Reset clear it.
 */
#include "settings/core/tool_bars_editor.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<int>& bar, int button) { return std::find(bar.begin(), bar.end(), button) != bar.end(); }

}  // namespace

bool DropToolButton(TToolbarLayout& bars, int button, bool onShownBar, int x, int shownWidth, int hiddenWidth) {
    std::vector<int>& target = onShownBar ? bars.Shown : bars.Hidden;
    std::vector<int>& other = onShownBar ? bars.Hidden : bars.Shown;
    const int width = onShownBar ? shownWidth : hiddenWidth;
    const bool sameBar = Holds(target, button);
    if (!sameBar && !Holds(other, button)) return false;

    // Example on the shown bar [0,1,2,3] with width 46: button 0 dropped at x=120 gets left 97.
    // The others at 46 and 92 are below it and 138 is not, so place is 2 and the bar becomes
    // [1,2,0,3].
    const int left = sameBar ? x - width / 2 : x + (target.empty() ? 0 : width / 2);
    // The others keep their left edges (index * width); the dropped one goes before every
    // button whose left edge is not below its own.
    size_t place = 0;
    for (size_t j = 0; j < target.size(); ++j)
        if (target[j] != button && static_cast<int>(j) * width < left) ++place;

    std::vector<int>& source = sameBar ? target : other;
    // The button is erased before inserting, so when source and target are the same bar the index
    // is applied to the bar without it.
    source.erase(std::find(source.begin(), source.end(), button));
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(std::min(place, target.size())), button);
    return true;
}

void TToolBarsEditor::Select(int button) {
    // A button in neither bar changes nothing. A shown button enables Hide and both arrows; a
    // hidden one enables only Show.
    if (Holds(bars_.Shown, button)) {
        selectedShown_ = button;
        selectedHidden_ = -1;
        showEnabled_ = false;
        hideEnabled_ = moveEnabled_ = true;
    } else if (Holds(bars_.Hidden, button)) {
        selectedHidden_ = button;
        selectedShown_ = -1;
        hideEnabled_ = moveEnabled_ = false;
        showEnabled_ = true;
    }
}

void TToolBarsEditor::ClearSelection() {
    selectedShown_ = selectedHidden_ = -1;
    hideEnabled_ = showEnabled_ = moveEnabled_ = false;
}

void TToolBarsEditor::Hide() {
    selectedHidden_ = -1;
    const int button = selectedShown_;
    if (button < 0) return;
    selectedShown_ = -1;
    // An x of 1000 puts the left edge past every existing slot: on the hidden bar it is 1000+19,
    // above j*39 for any j up to 26. The button therefore lands at the end.
    DropToolButton(bars_, button, false, 1000);
    hideEnabled_ = moveEnabled_ = false;
}

void TToolBarsEditor::Show() {
    selectedShown_ = -1;
    const int button = selectedHidden_;
    if (button < 0) return;
    selectedHidden_ = -1;
    DropToolButton(bars_, button, true, 1000);
    showEnabled_ = false;
}

void TToolBarsEditor::MoveLeft() {
    const auto it = std::find(bars_.Shown.begin(), bars_.Shown.end(), selectedShown_);
    if (it == bars_.Shown.end()) return;
    // Dropping at left-46 gives a new left edge of left-69, below the previous button's edge.
    // Example: index 2 (left 92) gives 23, so place is 1. At index 0 it stays first.
    const int left = static_cast<int>(it - bars_.Shown.begin()) * kShownBarButtonWidth;
    DropToolButton(bars_, selectedShown_, true, left - kShownBarButtonWidth);
}

void TToolBarsEditor::MoveRight() {
    const auto it = std::find(bars_.Shown.begin(), bars_.Shown.end(), selectedShown_);
    if (it == bars_.Shown.end()) return;
    const int left = static_cast<int>(it - bars_.Shown.begin()) * kShownBarButtonWidth;
    // The extra 30 lifts the new edge past the next button. From index 1 (left 46) the edge is 99,
    // above 92, so [0,1,2,3] becomes [0,2,1,3]. Without it the edge would be 69 and nothing would
    // move.
    DropToolButton(bars_, selectedShown_, true, left + kShownBarButtonWidth + 30);
}

void TToolBarsEditor::Reset() {
    ClearSelection();
    bars_.ShowAll();
    // Sorting the image indexes gives CaptureMode order, whatever order ShowAll appended the
    // hidden tools in.
    std::sort(bars_.Shown.begin(), bars_.Shown.end());
}

void TToolBarsEditor::Drop(int button, bool onShownBar, int x) {
    if (!DropToolButton(bars_, button, onShownBar, x)) return;
    // A drop inside the same bar keeps the selection. A selected button carried to the other bar
    // would leave arrows enabled for the wrong bar, so the selection is cleared.
    const bool selectionMoved = (button == selectedShown_ && !onShownBar) || (button == selectedHidden_ && onShownBar);
    if (selectionMoved) ClearSelection();
}
