#pragma once
// The main toolbar's layout: which buttons (by image index: 0-7 the capture tools, 8 the
// Options button) are shown, in order from the left, and which are hidden.
#include <vector>

struct TToolbarLayout {
    std::vector<int> Shown;
    std::vector<int> Hidden;
};
