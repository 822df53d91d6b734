#pragma once
// How far one wheel step moved a window's content: a marker whose pixels encode their own row
// offset is painted into the window, the wheel is turned, and the pixel that arrives at the
// marker's starting row tells the distance. A window that repainted over the marker instead
// of moving it fails the probe; the step is undone and the next column tried.
#include <array>
#include <cstdint>
#include <optional>

#include "capture/core/scroll_target.h"

namespace scroll {

// The marker starts this far below the header (or the window's top).
inline constexpr int kMarkerGap = 5;
inline constexpr int kWheelDelta = 120;

// The x positions tried, in order, for a window `windowWidth` wide: 5, W - 30, W / 2.
std::array<int, 3> ProbeColumns(int windowWidth);

// The distance a probe read tells for a window `windowHeight` high, or nothing when the probe
// failed: a colour above the height (painted over), or the invalid colour of an off-screen
// point. 0 means the content did not move.
std::optional<int> ProbeDistance(std::uint32_t pixel, int windowHeight);

// Rows by which one wheel step moved the content up; 0 when it did not move, when all three
// probes failed, or when the capture was stopped before a probe. A column whose marker point is
// off the screen fails without a wheel step.
int Measure(ScrollTarget& target);

}  // namespace scroll
