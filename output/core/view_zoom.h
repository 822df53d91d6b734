#pragma once
// Zoom and pan of the preview's image viewer. View coordinates are the viewer's client
// pixels; the image's top-left corner sits at (Left(), Top()) and one image pixel covers
// Zoom() view pixels. An image smaller than the view (at the current zoom) is centred on
// that axis; a larger one may be panned but never leaves a gap at its edges.
#include "gfx/geometry.h"

class ViewZoom {
public:
    static constexpr double kMaxZoom = 32.0;
    static constexpr double kWheelStep = 1.25;

    void SetImageSize(int width, int height);
    void SetViewSize(int width, int height);

    // The zoom at which the whole image just fits the view (1 for an empty image or view).
    double FitZoom() const;
    // True when the image fits the view at 100 %.
    bool FitsAtFullSize() const;
    // 100 % when the image fits the view, fitted otherwise: how a new image is shown.
    void ShowInitial();
    void ShowActualSize();  // 100 %, centred
    void ShowFitted();      // the whole image, centred
    // Multiplies the zoom by `factor`, keeping the image point under (x, y) where it is.
    void ZoomAt(double factor, double x, double y);
    void PanBy(double dx, double dy);

    double Zoom() const { return zoom_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    int ImageWidth() const { return imageW_; }
    int ImageHeight() const { return imageH_; }
    // The view pixels covered by the image (clipped to the view).
    gfx::Rect ImageRectInView() const;
    // Smallest zoom the wheel reaches: the fitted size, or 100 % for a small image.
    double MinZoom() const;

private:
    void SetZoomCentred(double zoom);
    void Clamp();

    int imageW_ = 0;
    int imageH_ = 0;
    int viewW_ = 0;
    int viewH_ = 0;
    double zoom_ = 1.0;
    double left_ = 0.0;
    double top_ = 0.0;
};
