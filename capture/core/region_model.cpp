/*
 * Keeps a frame outline drawn into the frozen screen by inversion, so drawing the same outline
 * twice restores the pixels. Each move erases the old outline with the same call, then draws the
 * new one, and collects the changed strips for repainting. Capture erases the outline before
 * copying.
 */
#include "capture/core/region_model.h"

#include "gfx/invert_draw.h"

namespace capture {

void RegionModel::SetRegionSize(RegionSize size) {
    size_ = {ClampRegionSide(size.width), ClampRegionSide(size.height)};
}

gfx::Rect RegionModel::FrameAt(int x, int y) const {
    // Example: a width of 5 at x = 100 gives left 98 and right 103, which leaves one more pixel
    // right of x than left of it.
    const int left = x - size_.width / 2;
    const int top = y - size_.height / 2;
    return {left, top, left + size_.width, top + size_.height};
}

std::vector<gfx::Rect> RegionModel::EraseFrame() {
    std::vector<gfx::Rect> changed;
    if (!hasFrame_) return changed;
    gfx::InvertRectOutline(screen_, {frame_.left, frame_.top}, {frame_.right, frame_.bottom}, &changed);
    hasFrame_ = false;
    frame_ = {-1, -1, -1, -1};
    return changed;
}

std::vector<gfx::Rect> RegionModel::MouseMove(int x, int y) {
    std::vector<gfx::Rect> changed = EraseFrame();
    frame_ = FrameAt(x, y);
    hasFrame_ = true;
    gfx::InvertRectOutline(screen_, {frame_.left, frame_.top}, {frame_.right, frame_.bottom}, &changed);
    // The panel is centred horizontally on the pointer, kPanelGap rows under the frame.
    panel_ = {x - kPanelWidth / 2, frame_.bottom + kPanelGap};
    return changed;
}

std::optional<gfx::Bitmap24> RegionModel::Capture(gfx::Point pointer) {
    if (!CanCapture()) return std::nullopt;
    const gfx::Rect block = hasFrame_ ? frame_ : FrameAt(pointer.x, pointer.y);
    // The erase comes before the copy so that the image holds none of the outline's inverted
    // pixels.
    EraseFrame();
    gfx::Bitmap24 out(block.Width(), block.Height());
    out.CopyFrom(screen_, block, 0, 0);
    return out;
}

}  // namespace capture
