#pragma once
// The fixed region overlay: a frame of a set size that follows the pointer over the frozen
// screen (drawn into it by inverting pixels), the panel below it, and the capture.
#include <optional>
#include <string>
#include <vector>

#include "capture/core/region_size.h"
#include "gfx/bitmap24.h"

namespace capture {

class RegionModel {
public:
    static constexpr int kPanelWidth = 289;
    static constexpr int kPanelHeight = 31;
    static constexpr int kPanelGap = 20;  // between the frame's bottom and the panel

    // The frozen screen; the frame is drawn into it while shown.
    gfx::Bitmap24& Screen() { return screen_; }
    const gfx::Bitmap24& Screen() const { return screen_; }

    // Sets the region size (each side brought into 0..9999); the drawn frame keeps its size
    // until the next move.
    void SetRegionSize(RegionSize size);
    RegionSize Size() const { return size_; }
    std::string LabelText() const { return RegionLabelText(size_); }

    // The frame of the current size centred on (x, y); the extra pixel of an odd side lies
    // to the right and below.
    gfx::Rect FrameAt(int x, int y) const;

    // Pointer at (x, y): the old frame is erased, the new one drawn, the panel placed below it.
    // Returns the strips of the screen that changed.
    std::vector<gfx::Rect> MouseMove(int x, int y);
    bool HasFrame() const { return hasFrame_; }
    // The frame as drawn; all -1 when none is.
    gfx::Rect Frame() const { return frame_; }
    // Top-left of the panel (it is not kept on the screen).
    gfx::Point PanelPos() const { return panel_; }

    // Removes the frame from the screen; returns the strips that changed.
    std::vector<gfx::Rect> EraseFrame();

    // Whether a capture would hold pixels: both sides of the size are above 0.
    bool CanCapture() const { return size_.width > 0 && size_.height > 0; }
    // Erases the frame and cuts the framed block out of the screen; the part outside the
    // screen is black. Before any move the frame is taken centred on `pointer`. Nothing when
    // a side of the size is 0 (then the frame stays as it is).
    std::optional<gfx::Bitmap24> Capture(gfx::Point pointer);

private:
    gfx::Bitmap24 screen_;
    RegionSize size_;
    gfx::Rect frame_{-1, -1, -1, -1};
    bool hasFrame_ = false;
    gfx::Point panel_{0, 0};
};

}  // namespace capture
