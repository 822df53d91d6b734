/*
 * Keeps the zoom factor and the image's top-left offset in view pixels, and updates both when the
 * image size, view size, zoom or pan changes. Every mutator ends in Clamp: an axis whose scaled
 * image fits the view is centred, and otherwise the image's edges stay at or beyond the view's
 * edges. SetImageSize does not pick a zoom, so the viewer follows it with ShowInitial.
 */
#include "output/core/view_zoom.h"

#include <algorithm>
#include <cmath>

void ViewZoom::SetImageSize(int width, int height) {
    imageW_ = std::max(0, width);
    imageH_ = std::max(0, height);
    Clamp();
}

void ViewZoom::SetViewSize(int width, int height) {
    // An image shown whole (as first shown, or fitted) stays so at the new size: after a
    // maximise and restore it fits again rather than keeping the larger window's zoom.
    const bool atMin = std::abs(zoom_ - MinZoom()) < 1e-9;
    // Both tests use the old view size, with a tolerance because FitZoom comes from a division.
    const bool atFit = std::abs(zoom_ - FitZoom()) < 1e-9;
    viewW_ = std::max(0, width);
    viewH_ = std::max(0, height);
    // A zoom that was neither the minimum nor the fit is kept, but it is raised to the new
    // minimum: 0.5 becomes 0.8 when the larger view fits at 0.8.
    if (atMin)
        zoom_ = MinZoom();
    else if (atFit)
        zoom_ = FitZoom();
    else
        zoom_ = std::max(zoom_, MinZoom());
    Clamp();
}

double ViewZoom::FitZoom() const {
    if (imageW_ == 0 || imageH_ == 0 || viewW_ == 0 || viewH_ == 0) return 1.0;
    return std::min(static_cast<double>(viewW_) / imageW_, static_cast<double>(viewH_) / imageH_);
}

bool ViewZoom::FitsAtFullSize() const { return viewW_ >= imageW_ && viewH_ >= imageH_; }

double ViewZoom::MinZoom() const { return std::min(FitZoom(), 1.0); }

void ViewZoom::ShowInitial() {
    if (FitsAtFullSize())
        ShowActualSize();
    else
        ShowFitted();
}

void ViewZoom::ShowActualSize() { SetZoomCentred(1.0); }

void ViewZoom::ShowFitted() { SetZoomCentred(FitZoom()); }

void ViewZoom::SetZoomCentred(double zoom) {
    zoom_ = zoom;
    // The centred offset, floored to a whole pixel. On an overflowing axis it is negative and lies
    // between view - scaled and 0, so Clamp keeps it.
    left_ = std::floor((viewW_ - imageW_ * zoom_) / 2);
    top_ = std::floor((viewH_ - imageH_ * zoom_) / 2);
    Clamp();
}

void ViewZoom::ZoomAt(double factor, double x, double y) {
    const double newZoom = std::clamp(zoom_ * factor, MinZoom(), kMaxZoom);
    // This is the image point under the pointer at the old zoom. The new offset puts that point
    // back at (x, y): with left 0, zoom 1 and x 100, imageX is 100, and at zoom 2 left becomes
    // -100.
    const double imageX = (x - left_) / zoom_;
    const double imageY = (y - top_) / zoom_;
    zoom_ = newZoom;
    left_ = std::round(x - imageX * zoom_);
    top_ = std::round(y - imageY * zoom_);
    Clamp();
}

void ViewZoom::PanBy(double dx, double dy) {
    left_ += dx;
    top_ += dy;
    Clamp();
}

void ViewZoom::Clamp() {
    auto clampAxis = [](double& pos, double scaled, int view) {
        // A scaled image no larger than the view is centred on that axis, whatever pan was asked
        // for.
        if (scaled <= view)
            pos = std::floor((view - scaled) / 2);
        else
            pos = std::clamp(pos, view - scaled, 0.0);
    };
    clampAxis(left_, imageW_ * zoom_, viewW_);
    clampAxis(top_, imageH_ * zoom_, viewH_);
}

gfx::Rect ViewZoom::ImageRectInView() const {
    const gfx::Rect image{static_cast<int>(std::floor(left_)), static_cast<int>(std::floor(top_)),
                          static_cast<int>(std::ceil(left_ + imageW_ * zoom_)),
                          static_cast<int>(std::ceil(top_ + imageH_ * zoom_))};
    return image.Intersect({0, 0, viewW_, viewH_});
}
