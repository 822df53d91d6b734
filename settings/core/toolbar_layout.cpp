/*
 * Holds the toolbar order as two vectors of image indexes. ShowAll and MoveToFront move indexes
 * between them, and Positions flattens both for the main toolbar with the Options button forced to
 * the end.
 */
#include "settings/core/toolbar_layout.h"

#include <algorithm>

TToolbarLayout TToolbarLayout::AllTools() { return {{0, 1, 2, 3, 4, 5, 6, 7}, {}}; }

void TToolbarLayout::ShowAll() {
    Shown.insert(Shown.end(), Hidden.begin(), Hidden.end());
    Hidden.clear();
}

bool TToolbarLayout::MoveToFront(int button, bool shown) {
    // The shown bar is searched first. A duplicate in both bars is taken only from Shown.
    for (std::vector<int>* bar : {&Shown, &Hidden}) {
        const auto it = std::find(bar->begin(), bar->end(), button);
        if (it == bar->end()) continue;
        bar->erase(it);
        std::vector<int>& target = shown ? Shown : Hidden;
        target.insert(target.begin(), button);
        return true;
    }
    return false;
}

std::vector<std::pair<int, bool>> TToolbarLayout::Positions() const {
    std::vector<std::pair<int, bool>> positions;
    // An Options entry listed in either bar is skipped, so it appears exactly once, as the final
    // shown entry.
    for (int b : Shown)
        if (b != kOptionsButtonImage) positions.emplace_back(b, true);
    for (int b : Hidden)
        if (b != kOptionsButtonImage) positions.emplace_back(b, false);
    positions.emplace_back(kOptionsButtonImage, true);
    return positions;
}
