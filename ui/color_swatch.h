#pragma once
// ColorSwatch: a square of one colour with a thin frame. A click opens the colour dialog
// preset to the swatch's colour; confirming it takes the chosen colour and raises OnChange,
// cancelling changes nothing.
#include <windows.h>

#include <functional>

#include "gfx/color.h"
#include "ui/control.h"
#include "ui/handles.h"

namespace ui {

class ColorSwatch : public Control {
public:
    explicit ColorSwatch(const CreateArgs& args);
    gfx::Color Color() const { return color_; }
    // Shows `c` without raising OnChange.
    void SetColor(gfx::Color c);
    std::function<void()> OnChange;

    // Opens the colour dialog as a click does.
    void Choose();
    bool OnCommand(WORD code) override;

private:
    gfx::Color color_ = 0;
    int width_;
    int height_;
    BitmapHandle bitmap_;
};

// The standard colour dialog preset to `c`; true and the chosen colour when confirmed. The
// custom colours are kept for the rest of the run.
bool ChooseColorDialog(HWND owner, gfx::Color& c);

}  // namespace ui
