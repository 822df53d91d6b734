#include "capture/core/generic_scroll.h"

#include <algorithm>

#include "capture/core/scroll_measure.h"
#include "gfx/bmp_strip_file.h"

namespace scroll {

gfx::Rect InnerBand(int clientWidth, int clientHeight) { return {2, 2, clientWidth - 2, clientHeight - 2}; }

bool RunGenericScroll(ScrollTarget& target, const std::string& path) {
    target.BringToFront();
    target.Redraw();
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
            const gfx::Bitmap24 rowsIn = target.Copy({band.left, top, band.right, top + strip}, false);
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
