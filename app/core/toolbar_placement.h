#pragma once
// Where the main toolbar's buttons go for a layout: the shown tools in the layout's order,
// then any tool the layout does not name (kept shown, in their present order), then the
// Options button, always last and shown; the hidden tools in the layout's order. Buttons
// are named by image index; a button named twice goes where it is named first, and names of
// buttons that do not exist are ignored.
#include <vector>

#include "settings/core/toolbar_layout.h"

// `buttons`: the image indices of every button, in their present order.
TToolbarLayout PlaceToolButtons(const std::vector<int>& buttons, const TToolbarLayout& layout, int optionsImage);
