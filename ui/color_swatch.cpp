#include "ui/color_swatch.h"

#include <commdlg.h>

#include "gfx/bitmap24.h"
#include "ui/picture_box.h"

namespace ui {

bool ChooseColorDialog(HWND owner, gfx::Color& c) {
    // The custom colours persist between calls; any slot still 0 is shown as white.
    static COLORREF custom[16] = {};
    for (COLORREF& slot : custom)
        if (slot == 0) slot = RGB(255, 255, 255);
    CHOOSECOLORA cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = owner;
    // The mask drops the top byte, leaving the blue, green and red bytes a COLORREF holds.
    cc.rgbResult = static_cast<COLORREF>(c & 0x00FFFFFF);  // 0x00BBGGRR, as COLORREF
    cc.lpCustColors = custom;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
    if (!ChooseColorA(&cc)) return false;
    c = static_cast<gfx::Color>(cc.rgbResult & 0x00FFFFFF);
    return true;
}

ColorSwatch::ColorSwatch(const CreateArgs& args)
    : width_(args.rect.right - args.rect.left), height_(args.rect.bottom - args.rect.top) {
    CreateControl("STATIC", args, SS_BITMAP | SS_NOTIFY | WS_TABSTOP);
    SetColor(0);
}

void ColorSwatch::SetColor(gfx::Color c) {
    color_ = c & 0x00FFFFFF;
    gfx::Bitmap24 square(width_, height_);
    square.Fill(gfx::MakeColor(128, 128, 128));
    // Leaves a one-pixel grey frame: a 20 by 20 swatch shows an 18 by 18 square of the colour.
    square.FillRect({1, 1, width_ - 1, height_ - 1}, color_);
    BitmapHandle next(CreateDibFrom(square));
    SendMessageA(hwnd_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(next.Get()));
    // The control keeps drawing the bitmap it was given, so this handle lives in bitmap_; the
    // previous one is freed only after the control has switched.
    bitmap_ = std::move(next);
}

void ColorSwatch::Choose() {
    gfx::Color c = color_;
    if (!ChooseColorDialog(GetAncestor(hwnd_, GA_ROOT), c)) return;
    SetColor(c);
    if (OnChange) OnChange();
}

bool ColorSwatch::OnCommand(WORD code) {
    if (code != STN_CLICKED) return false;
    Choose();
    return true;
}

}  // namespace ui
