/*
 * Works on a copy of the buttons: each accepted name removes one entry, so a second name for the
 * same button finds nothing. The Options image is never taken from the layout, so it stays in the
 * pool and is placed last.
 */
#include "app/core/toolbar_placement.h"

#include <algorithm>

TToolbarLayout PlaceToolButtons(const std::vector<int>& buttons, const TToolbarLayout& layout, int optionsImage) {
    std::vector<int> pool = buttons;
    auto take = [&pool, optionsImage](int image) {
        if (image == optionsImage) return false;
        auto it = std::find(pool.begin(), pool.end(), image);
        if (it == pool.end()) return false;
        pool.erase(it);
        return true;
    };
    TToolbarLayout placed;
    for (int image : layout.Shown)
        if (take(image)) placed.Shown.push_back(image);
    for (int image : layout.Hidden)
        if (take(image)) placed.Hidden.push_back(image);
    bool hasOptions = false;
    // For example, with buttons {1, 2, 3, 9}, options 9 and layout shown {3} and hidden {1}, the
    // result is shown {3, 2, 9} and hidden {1}.
    for (int image : pool) {
        if (image == optionsImage) hasOptions = true;
        else placed.Shown.push_back(image);
    }
    if (hasOptions) placed.Shown.push_back(optionsImage);
    return placed;
}
