#pragma once
// The wheel-driven scroll capture: the window's inner band (its client area less 2 pixels on
// every side) is captured once, then the window is scrolled step by step and only the rows
// each step brought in at the bottom are appended to a top-down BMP file, so the tall picture
// is never held in memory.
#include <string>

#include "capture/core/scroll_target.h"
#include "gfx/geometry.h"

namespace scroll {

// Pictures taller than this could not be stored in every image format: the capture ends there.
inline constexpr int kMaxScrollRows = 65535;

// The inner band of a client area `clientWidth` x `clientHeight`, in window coordinates.
gfx::Rect InnerBand(int clientWidth, int clientHeight);

// Runs the capture into `path`. Returns false, writing nothing, when the band is empty (a
// window too small to capture) or the window is gone before the first copy; a window that goes
// away later leaves the rows captured until then. Throws gfx::BmpError when the file cannot be written (the
// first write removes what it could not finish).
bool RunGenericScroll(ScrollTarget& target, const std::string& path);

}  // namespace scroll
