#include "capture/core/scroll_measure.h"

namespace scroll {

std::array<int, 3> ProbeColumns(int windowWidth) { return {5, windowWidth - 30, windowWidth / 2}; }

std::optional<int> ProbeDistance(std::uint32_t pixel, int windowHeight) {
    const auto v = static_cast<std::int32_t>(pixel);
    if (v < 0 || v > windowHeight) return std::nullopt;
    return v;
}

int Measure(ScrollTarget& target) {
    target.BringToFront();
    const int width = target.WindowWidth();
    const int height = target.WindowHeight();
    const int top = target.HeaderHeight() + kMarkerGap;
    for (int x : ProbeColumns(width)) {
        // A stop needs no more wheel steps: the loop around ends on the flag anyway.
        if (!target.Running()) return 0;
        // A point off the screen can tell nothing: fail it before turning the wheel, since undoing
        // a step that may not have moved would scroll back and bring in rows twice.
        if (target.ReadScreenPixel(x, top) == kInvalidColor) continue;
        target.Redraw();  // takes away an earlier marker
        target.Wait();
        target.PaintMarker(x, top, height / 2);
        target.Wheel(-kWheelDelta);
        target.WaitForPaint();
        if (auto distance = ProbeDistance(target.ReadScreenPixel(x, top), height)) return *distance;
        target.Wheel(kWheelDelta);
    }
    return 0;
}

}  // namespace scroll
