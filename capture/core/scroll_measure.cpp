#include "capture/core/scroll_measure.h"

#include <cstring>

#include "capture/core/generic_scroll.h"

namespace scroll {

std::array<int, 3> ProbeColumns(int windowWidth) { return {5, windowWidth - 30, windowWidth / 2}; }

std::optional<int> ProbeDistance(std::uint32_t pixel, int windowHeight) {
    const auto v = static_cast<std::int32_t>(pixel);
    if (v < 0 || v > windowHeight) return std::nullopt;
    return v;
}

bool RowsShiftedBy(const gfx::Bitmap24& before, const gfx::Bitmap24& after, int firstRow, int skipColumn, int shift) {
    if (shift < 0 || firstRow < 0 || firstRow + shift >= after.Height()) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(after.Width()) * 3;
    const std::size_t skipFrom = skipColumn >= 0 && skipColumn < after.Width() ? static_cast<std::size_t>(skipColumn) * 3 : rowBytes;
    const std::size_t skipTo = skipFrom < rowBytes ? skipFrom + 3 : rowBytes;
    for (int y = firstRow; y + shift < after.Height(); ++y) {
        const std::uint8_t* a = after.Row(y);
        const std::uint8_t* b = before.Row(y + shift);
        if (std::memcmp(a, b, skipFrom) != 0 || std::memcmp(a + skipTo, b + skipTo, rowBytes - skipTo) != 0) return false;
    }
    return true;
}

std::optional<int> ConfirmShift(const gfx::Bitmap24& before, const gfx::Bitmap24& after, int firstRow,
                                int skipColumn, std::optional<int> reading) {
    if (before.Width() != after.Width() || before.Height() != after.Height()) return std::nullopt;
    if (reading && RowsShiftedBy(before, after, firstRow, skipColumn, *reading)) return reading;
    const int limit = (after.Height() - firstRow) / 2;
    for (int shift = 0; shift <= limit; ++shift)
        if (RowsShiftedBy(before, after, firstRow, skipColumn, shift)) return shift;
    return std::nullopt;
}

namespace {

// What the window painted reaches the screen a moment later on some systems: copy the band
// until it has changed from `before` and holds still, or for a few settle times when it stays
// the same (the content did not move).
gfx::Bitmap24 SettledCopy(ScrollTarget& target, const gfx::Rect& band, const gfx::Bitmap24& before) {
    constexpr int kMaxWaits = 6;
    target.Wait();
    gfx::Bitmap24 copy = target.Copy(band, false);
    for (int i = 1; i < kMaxWaits; ++i) {
        target.Wait();
        gfx::Bitmap24 next = target.Copy(band, false);
        const bool still = next == copy;
        copy = std::move(next);
        if (still && !(copy == before)) break;
    }
    return copy;
}

}  // namespace

int Measure(ScrollTarget& target) {
    target.BringToFront();
    const int width = target.WindowWidth();
    const int height = target.WindowHeight();
    const int top = target.HeaderHeight() + kMarkerGap;
    const gfx::Rect band = InnerBand(target.ClientWidth(), target.ClientHeight());
    for (int x : ProbeColumns(width)) {
        // A stop needs no more wheel steps: the loop around ends on the flag anyway.
        if (!target.Running()) return 0;
        // A point off the screen can tell nothing: fail it before turning the wheel, since undoing
        // a step that may not have moved would scroll back and bring in rows twice.
        if (target.ReadScreenPixel(x, top) == kInvalidColor) continue;
        target.Redraw();  // takes away an earlier marker
        target.Wait();
        const gfx::Bitmap24 before = target.Copy(band, false);
        target.PaintMarker(x, top, height / 2);
        target.Wheel(-kWheelDelta);
        target.WaitForPaint();
        const std::optional<int> reading = ProbeDistance(target.ReadScreenPixel(x, top), height);
        const gfx::Bitmap24 after = SettledCopy(target, band, before);
        if (auto distance = ConfirmShift(before, after, top - band.top, x - band.left, reading)) return *distance;
        target.Wheel(kWheelDelta);
    }
    return 0;
}

}  // namespace scroll
