#pragma once
// The colour dialog's hue/saturation/value box: a saturation-value field for the current hue
// and a hue bar beside it. Portable: it maps positions to colours and draws its own picture.
#include "capture/core/color_notation.h"
#include "gfx/bitmap24.h"

namespace capture {

class HsvBoxModel {
public:
    static constexpr int kWidth = 417;
    static constexpr int kHeight = 195;
    static constexpr int kHueBarWidth = 35;
    static constexpr int kGap = 6;
    // Saturation grows to the right, value upwards; hue runs from 0 at the top of the bar.
    static gfx::Rect Field() { return {0, 0, kWidth - kHueBarWidth - kGap, kHeight}; }
    static gfx::Rect HueBar() { return {kWidth - kHueBarWidth, 0, kWidth, kHeight}; }

    void SetColor(gfx::Color c);
    gfx::Color Color() const { return HsvToRgb(hsv_); }
    const Hsv& Value() const { return hsv_; }

    // A press at (x, y): in the field it picks saturation and value, on the bar the hue;
    // returns false (and changes nothing) elsewhere. Drag continues whatever the press began,
    // with the position held inside that part.
    bool Press(int x, int y);
    bool Drag(int x, int y);
    void Release() { dragging_ = Part::None; }

    // The whole box as it should look: field for the current hue, the bar, and both markers.
    gfx::Bitmap24 Render() const;

private:
    enum class Part { None, Field, Hue };
    void Apply(Part part, int x, int y);

    Hsv hsv_;
    Part dragging_ = Part::None;
};

}  // namespace capture
