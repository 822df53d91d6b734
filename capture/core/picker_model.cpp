/*
 * Drives the colour picker overlay. Each pointer move or wheel step dodges the info panel,
 * resamples the magnifier from the frozen screen around the pointer, draws the marker and
 * cross-hair into it by inversion, and reads the pointer's colour. Wheel only changes the zoom and
 * then runs the same move.
 */
#include "capture/core/picker_model.h"

#include "capture/core/magnifier.h"
#include "capture/core/panel_dodge.h"
#include "capture/core/selection_model.h"
#include "gfx/invert_draw.h"

namespace capture {

PickerModel::PickerModel()
    : magnifier_(kMagnifierSize, kMagnifierSize),
      panel_(gfx::Rect::FromSize(kPanelMargin, kPanelMargin, kPanelWidth, kPanelHeight)) {}

gfx::Rect PickerModel::SourceRect(int x, int y, int zoom) {
    // Example at zoom 8: 180 / 8 = 22 and half is 11, so the source is x-11..x+11. At zoom 14 it
    // is 12 and 6.
    const int half = (kMagnifierSize / zoom) / 2;
    return {x - half, y - half, x + half, y + half};
}

gfx::Rect PickerModel::MarkerBoxFor(int zoom) {
    const int half = (kMagnifierSize / zoom) / 2;
    return StretchedPixelBox(2 * half, 2 * half, half, half, kMagnifierSize, kMagnifierSize);
}

bool PickerModel::MouseMove(int x, int y) {
    const gfx::Rect dodged = DodgePanel(panel_, x, y, screen_.Width(), screen_.Height());
    const bool moved = dodged != panel_;
    panel_ = dodged;
    pointer_ = {x, y};

    StretchSample(screen_, SourceRect(x, y, zoom_), magnifier_);
    // markerZoom_ starts at 0, below kZoomMin, so the first move always computes the marker; later
    // moves reuse it until the zoom changes.
    if (markerZoom_ != zoom_) {
        marker_ = MarkerBoxFor(zoom_);
        markerZoom_ = zoom_;
    }
    if (!marker_.IsEmpty()) {
        // Cross-hair lines lead up to the framed pixel from all four sides.
        const int midX = (marker_.left + marker_.right) / 2;
        const int midY = (marker_.top + marker_.bottom) / 2;
        // Each line stops at the marker's edge, so inverting the outline next does not invert the
        // lines' ends a second time.
        gfx::InvertHLine(magnifier_, 0, marker_.left, midY);
        gfx::InvertHLine(magnifier_, marker_.right, kMagnifierSize, midY);
        gfx::InvertVLine(magnifier_, midX, 0, marker_.top);
        gfx::InvertVLine(magnifier_, midX, marker_.bottom, kMagnifierSize);
        gfx::InvertRectOutline(magnifier_, {marker_.left, marker_.top}, {marker_.right, marker_.bottom});
    }
    color_ = screen_.GetPixel(x, y);
    return moved;
}

bool PickerModel::Wheel(int delta, int x, int y) {
    if (delta > 0) {
        // A zero delta counts as zooming out; the zoom stays within 6..14.
        if (zoom_ < kZoomMax) ++zoom_;
    } else if (zoom_ > kZoomMin) {
        --zoom_;
    }
    return MouseMove(x, y);
}

}  // namespace capture
