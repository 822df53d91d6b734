#pragma once
// How far one wheel step moved a window's content. A marker whose pixels encode their own row
// offset is painted into the window and the wheel is turned; the pixel that arrives at the
// marker's starting row tells the distance. The reading is checked against copies of the
// window's inner band taken before and after the step: the rows that moved must be the rows
// that were there before, shifted by it. Where the platform does not carry pixels drawn by
// another program along with a window's own scrolling (the marker is lost, the content still
// moves), the copies alone tell the distance. A window whose content neither matches the
// reading nor any shift has repainted in some other way: the step is undone and the next
// probe column tried.
#include <array>
#include <cstdint>
#include <optional>

#include "capture/core/scroll_target.h"
#include "gfx/bitmap24.h"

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

// Whether the rows of `after` from `firstRow` down are those of `before` moved up by `shift`
// (the rows it brought in at the bottom are not compared). Column `skipColumn` (the marker's)
// is left out. Both copies must be the same size; at least one row must remain to compare.
bool RowsShiftedBy(const gfx::Bitmap24& before, const gfx::Bitmap24& after, int firstRow, int skipColumn, int shift);

// The distance the copies show: `reading` when it agrees with them, else the smallest shift up
// to half the compared rows that does; nothing when none does.
std::optional<int> ConfirmShift(const gfx::Bitmap24& before, const gfx::Bitmap24& after, int firstRow,
                                int skipColumn, std::optional<int> reading);

// Rows by which one wheel step moved the content up; 0 when it did not move, when all three
// probes failed, or when the capture was stopped before a probe. A column whose marker point is
// off the screen fails without a wheel step.
int Measure(ScrollTarget& target);

}  // namespace scroll
