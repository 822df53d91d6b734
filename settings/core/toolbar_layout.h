#pragma once
// The main toolbar's layout: which buttons (by image index: 0-7 the capture tools, 8 the
// Options button) are shown, in order from the left, and which are hidden. The options
// dialog's two bars use the same type for the tools alone (Shown: its shown bar, Hidden: its
// hidden bar). The Options button is always last and always shown, whether a layout lists
// it or not.
#include <utility>
#include <vector>

inline constexpr int kOptionsButtonImage = 8;

struct TToolbarLayout {
    std::vector<int> Shown;
    std::vector<int> Hidden;

    // The eight tools shown in CaptureMode order, nothing hidden.
    static TToolbarLayout AllTools();

    // Every hidden button goes back, in its order, to the end of the shown bar.
    void ShowAll();
    // Takes `button` out of whichever bar holds it and puts it at the front of the shown or
    // the hidden bar; false (and no change) when neither bar holds it.
    bool MoveToFront(int button, bool shown);

    // The main toolbar from the left as (image index, shown): the shown tools, the hidden
    // tools, then the Options button.
    std::vector<std::pair<int, bool>> Positions() const;

    bool operator==(const TToolbarLayout& o) const { return Shown == o.Shown && Hidden == o.Hidden; }
};
