/*
 * Keeps one hue-saturation-value colour and maps presses in the saturation-value field or the hue
 * bar to changes of it. Press picks the part under the pointer, Drag keeps changing that part
 * until Release, and Render draws the field for the current hue, the bar and both markers from the
 * stored value.
 */
#include "capture/core/hsv_box_model.h"

#include <algorithm>

namespace capture {

void HsvBoxModel::SetColor(gfx::Color c) {
    const Hsv next = RgbToHsv(c);
    // Grey and black carry no hue: keep the one shown so the field does not jump to red.
    hsv_.s = next.s;
    hsv_.v = next.v;
    // Only the hue is kept when the new colour has no saturation or value.
    if (next.s > 0 && next.v > 0) hsv_.h = next.h;
}

bool HsvBoxModel::Press(int x, int y) {
    const gfx::Point p{x, y};
    if (Field().Contains(p))
        dragging_ = Part::Field;
    else if (HueBar().Contains(p))
        dragging_ = Part::Hue;
    else
        return false;
    // The part is stored before Apply, so the following Drag calls keep using it.
    Apply(dragging_, x, y);
    return true;
}

bool HsvBoxModel::Drag(int x, int y) {
    if (dragging_ == Part::None) return false;
    Apply(dragging_, x, y);
    return true;
}

void HsvBoxModel::Apply(Part part, int x, int y) {
    const gfx::Rect field = Field();
    const int yy = std::clamp(y, 0, kHeight - 1);
    if (part == Part::Field) {
        const int xx = std::clamp(x, field.left, field.right - 1);
        // The field is 376 pixels wide, so x 0 gives saturation 0 and x 375 gives 1; y 0 gives
        // value 1 and y 194 gives 0.
        hsv_.s = static_cast<double>(xx - field.left) / (field.Width() - 1);
        hsv_.v = 1.0 - static_cast<double>(yy) / (kHeight - 1);
    } else {
        // Divides by the full height, so y 194 gives hue 358.2 and the bar never reaches 360.
        hsv_.h = 360.0 * yy / kHeight;
    }
}

gfx::Bitmap24 HsvBoxModel::Render() const {
    gfx::Bitmap24 out(kWidth, kHeight);
    // The grey background shows in the gap and at the bar's 4-pixel sides, where the notches go.
    out.Fill(gfx::MakeColor(240, 240, 240));
    const gfx::Rect field = Field();
    for (int y = 0; y < kHeight; ++y) {
        const double v = 1.0 - static_cast<double>(y) / (kHeight - 1);
        for (int x = field.left; x < field.right; ++x)
            out.SetPixel(x, y, HsvToRgb({hsv_.h, static_cast<double>(x - field.left) / (field.Width() - 1), v}));
    }
    const gfx::Rect bar = HueBar();
    for (int y = 0; y < kHeight; ++y) out.FillRect({bar.left + 4, y, bar.right - 4, y + 1}, HsvToRgb({360.0 * y / kHeight, 1, 1}));

    // Field marker: a ring, white on dark colours and black on light ones.
    const int mx = field.left + static_cast<int>(hsv_.s * (field.Width() - 1) + 0.5);
    const int my = static_cast<int>((1 - hsv_.v) * (kHeight - 1) + 0.5);
    const gfx::Color ring = hsv_.v < 0.6 ? gfx::MakeColor(255, 255, 255) : 0;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
            const int d2 = dx * dx + dy * dy;
            // Squared distances 12 to 25 make a ring about 3.5 to 5 pixels from the marker's
            // centre, clipped to the field.
            if (d2 >= 12 && d2 <= 25 && field.Contains({mx + dx, my + dy})) out.SetPixel(mx + dx, my + dy, ring);
        }
    // Hue marker: a dark notch on each side of the bar.
    const int hy = std::min(kHeight - 1, static_cast<int>(hsv_.h / 360.0 * kHeight));
    for (int i = 0; i < 4; ++i) {
        // Column i spans 7 - 2i rows, 7 at the bar's edge and 1 at the fourth column, a notch
        // narrowing inwards.
        out.FillRect({bar.left + i, hy - (3 - i), bar.left + i + 1, hy + (3 - i) + 1}, gfx::MakeColor(40, 40, 40));
        out.FillRect({bar.right - 1 - i, hy - (3 - i), bar.right - i, hy + (3 - i) + 1}, gfx::MakeColor(40, 40, 40));
    }
    return out;
}

}  // namespace capture
