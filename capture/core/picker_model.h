#pragma once
// The colour picker overlay: a frozen screen, a magnifier with the pointer's pixel framed,
// and the colour under the pointer in its three notations. The zoom lives as long as the
// model (the program's run).
#include <string>

#include "gfx/bitmap24.h"

namespace capture {

class PickerModel {
public:
    static constexpr int kMagnifierSize = 180;
    static constexpr int kZoomMin = 6;
    static constexpr int kZoomMax = 14;
    static constexpr int kZoomStart = 8;
    static constexpr int kPanelWidth = 201;
    static constexpr int kPanelHeight = 369;

    PickerModel();

    // The frozen screen; the controller resizes and fills it before each use.
    gfx::Bitmap24& Screen() { return screen_; }
    const gfx::Bitmap24& Screen() const { return screen_; }

    // Pointer at (x, y): moves the panel out of the way, redraws the magnifier with its
    // marker and reads the colour. Returns true when the panel moved.
    bool MouseMove(int x, int y);
    // Wheel: a positive delta zooms in (up to 14), otherwise out (down to 6); then as a move.
    bool Wheel(int delta, int x, int y);

    int Zoom() const { return zoom_; }
    std::string ZoomText() const { return std::to_string(zoom_) + " X"; }
    gfx::Point Pointer() const { return pointer_; }
    // Colour of the pointer's pixel at the last move (0 before any move).
    gfx::Color Color() const { return color_; }
    const gfx::Bitmap24& Magnifier() const { return magnifier_; }
    // The pointer pixel's block in the magnifier (right and bottom excluded).
    gfx::Rect MarkerBox() const { return marker_; }
    // The info panel in overlay coordinates.
    gfx::Rect Panel() const { return panel_; }

    // The source block the magnifier shows for a pointer at (x, y) at the given zoom.
    static gfx::Rect SourceRect(int x, int y, int zoom);
    // The marker box for a zoom (it does not depend on the pointer's position).
    static gfx::Rect MarkerBoxFor(int zoom);

private:
    gfx::Bitmap24 screen_;
    gfx::Bitmap24 magnifier_;
    gfx::Rect panel_;
    gfx::Rect marker_;
    gfx::Point pointer_;
    gfx::Color color_ = 0;
    int zoom_ = kZoomStart;
    int markerZoom_ = 0;  // the zoom marker_ was found for
};

}  // namespace capture
