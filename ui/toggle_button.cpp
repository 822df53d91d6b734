#include "ui/toggle_button.h"

namespace ui {

ToggleButton::ToggleButton(const CreateArgs& args, HICON icon) {
    CreateControl("BUTTON", args, BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP | (icon ? BS_ICON : 0));
    if (icon) SendMessageA(hwnd_, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}

bool ToggleButton::Down() const { return SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void ToggleButton::SetDown(bool down) { SendMessageA(hwnd_, BM_SETCHECK, down ? BST_CHECKED : BST_UNCHECKED, 0); }

bool ToggleButton::OnCommand(WORD code) {
    if (code != BN_CLICKED || !OnClick) return false;
    OnClick();
    return true;
}

ColorSwatch::ColorSwatch(const CreateArgs& args)
    : width_(args.rect.right - args.rect.left - 2), height_(args.rect.bottom - args.rect.top - 2) {
    CreateControl("STATIC", args, SS_BITMAP | SS_NOTIFY | SS_SUNKEN | SS_REALSIZECONTROL);
    SetColor(0);
}

ColorSwatch::~ColorSwatch() {
    if (hwnd_) SendMessageA(hwnd_, STM_SETIMAGE, IMAGE_BITMAP, 0);
}

void ColorSwatch::SetColor(COLORREF color) {
    color_ = color & 0xFFFFFF;
    WindowDc screen(nullptr);
    BitmapHandle fresh(CreateCompatibleBitmap(screen.Get(), width_ > 0 ? width_ : 1, height_ > 0 ? height_ : 1));
    {
        MemoryDcHandle dc(CreateCompatibleDC(screen.Get()));
        SelectScope select(dc.Get(), fresh.Get());
        BrushHandle brush(CreateSolidBrush(color_));
        RECT r{0, 0, width_, height_};
        FillRect(dc.Get(), &r, brush.Get());
    }
    SendMessageA(hwnd_, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(fresh.Get()));
    bitmap_ = std::move(fresh);
}

bool ColorSwatch::OnCommand(WORD code) {
    if (code != STN_CLICKED || !OnClick) return false;
    OnClick();
    return true;
}

}  // namespace ui
