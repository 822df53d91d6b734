#pragma once
// A colour swatch: a small framed field of one colour; a click raises OnClick.
#include <functional>

#include "gfx/color.h"
#include "ui/window.h"

class TColorSwatch : public ui::CustomControl {
public:
    // `cursor` (optional) is shown over the swatch.
    TColorSwatch(HWND parent, const RECT& rect, HCURSOR cursor = nullptr);

    void SetColor(gfx::Color c);
    gfx::Color Color() const { return color_; }
    std::function<void()> OnClick;

private:
    void OnPaint(HDC dc, const RECT& client) override;
    gfx::Color color_ = 0;
};
