#include "capture/core/generic_scroll.h"

#include <algorithm>

#include "capture/core/scroll_measure.h"
#include "gfx/bmp_strip_file.h"

namespace scroll {

gfx::Rect InnerBand(int clientWidth, int clientHeight) { return {2, 2, clientWidth - 2, clientHeight - 2}; }

namespace {

// A window of another program reaches the screen some time after it painted, more so on a busy
// system: copy until two copies a settle time apart agree (a few times at most).
gfx::Bitmap24 StableCopy(ScrollTarget& target, const gfx::Rect& area) {
    constexpr int kMaxWaits = 5;
    gfx::Bitmap24 copy = target.Copy(area, false);
    for (int i = 0; i < kMaxWaits; ++i) {
        target.Wait();
        gfx::Bitmap24 next = target.Copy(area, false);
        if (next == copy) break;
        copy = std::move(next);
    }
    return copy;
}

}  // namespace

bool RunGenericScroll(ScrollTarget& target, const std::string& path) {
    target.BringToFront();
    target.Redraw();
    target.Wait();  // the redraw (and the pick's frame taken away) reaches the screen
    const gfx::Rect band = InnerBand(target.ClientWidth(), target.ClientHeight());
    if (band.IsEmpty()) return false;

    const gfx::Bitmap24 first = target.Copy(band, true);
    if (first.Height() != band.Height()) return false;  // the window went away
    gfx::WriteTopDownBmpFile(path, first);
    int rows = band.Height();
    int distance = Measure(target);
    // The body runs once even when the first step did not move (the strip is then empty).
    while (target.Running() && rows < kMaxScrollRows) {
        target.Redraw();
        target.Wait();
        // The new rows are the bottom `distance` of the band; at the size limit only their top part.
        const int moved = std::min(distance, band.Height());
        const int strip = std::min(moved, kMaxScrollRows - rows);
        if (strip > 0) {
            const int top = band.bottom - moved;
            const gfx::Bitmap24 rowsIn = StableCopy(target, {band.left, top, band.right, top + strip});
            if (rowsIn.Height() != strip) break;  // the window went away
            gfx::AppendBmpRows(path, rowsIn);
            rows += strip;
        }
        distance = Measure(target);
        if (distance == 0) break;
    }
    target.Redraw();
    return true;
}

}  // namespace scroll
