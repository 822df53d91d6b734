#pragma once
// Keeping an overlay's info panel out of the pointer's way: a panel in the top-left quarter
// jumps to the bottom-right corner when the pointer comes near it, and back again.
#include "gfx/geometry.h"

namespace capture {

constexpr int kPanelMargin = 24;
constexpr int kPanelApproach = 29;

// Where `panel` should be with the pointer at (x, y) on a W x H overlay (halves truncated);
// the same rectangle when it may stay.
gfx::Rect DodgePanel(const gfx::Rect& panel, int x, int y, int formWidth, int formHeight);

}  // namespace capture
