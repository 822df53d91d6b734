#pragma once
// HSVBox1 of the colour dialog: the hue/saturation/value box as a control. Clicking it or
// dragging over it with the left button held raises OnChange with the box's colour.
#include <functional>

#include "capture/core/hsv_box_model.h"
#include "ui/window.h"

class THSVBox : public ui::CustomControl {
public:
    THSVBox(HWND parent, int x, int y, HCURSOR cursor);

    void SetColor(gfx::Color c);
    gfx::Color Color() const { return model_.Color(); }
    std::function<void()> OnChange;

private:
    void OnPaint(HDC dc, const RECT& client) override;
    void Changed();

    capture::HsvBoxModel model_;
    gfx::Bitmap24 picture_;
};
