/*
 * Wraps standard child windows. CreateControl makes the window, stores the Control pointer in a
 * window property so FromHandle can map a handle back to its object, and sets the font. Each
 * subclass picks its window class and style in its constructor and overrides OnCommand to raise
 * its own event. DefaultFont is built once from the system message font, scaled back to 96 dpi.
 */
#include "ui/control.h"

#include <commctrl.h>

#include "ui/application.h"

namespace ui {
namespace {
constexpr char kControlProp[] = "PixmoorControl";
}

LOGFONTA LayoutMessageFont() {
    NONCLIENTMETRICSA ncm{};
    ncm.cbSize = sizeof ncm;
    LOGFONTA lf{};
    // Falls back to the stock GUI font when the metrics cannot be read.
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) lf = ncm.lfMessageFont;
    else GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    // The system scales the font with the display; our layouts are in unscaled pixels, so the
    // text is brought back to the size they were drawn for, and no caption is cut off.
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
    if (screen) ReleaseDC(nullptr, screen);
    // Only larger scales are undone: at 144 dpi a height of -16 becomes MulDiv(-16, 96, 144) =
    // -11.
    if (dpi > USER_DEFAULT_SCREEN_DPI) lf.lfHeight = MulDiv(lf.lfHeight, USER_DEFAULT_SCREEN_DPI, dpi);
    return lf;
}

HFONT DefaultFont() {
    // Made on the first call and shared by every control for the rest of the run.
    static HFONT font = [] {
        const LOGFONTA lf = LayoutMessageFont();
        return CreateFontIndirectA(&lf);
    }();
    return font;
}

Control::~Control() {
    if (hwnd_) {
        // The property goes first, so FromHandle finds no object for this window while it is being
        // destroyed.
        RemovePropA(hwnd_, kControlProp);
        DestroyWindow(hwnd_);
    }
}

Control* Control::FromHandle(HWND hwnd) {
    return hwnd ? static_cast<Control*>(GetPropA(hwnd, kControlProp)) : nullptr;
}

void Control::CreateControl(const char* windowClass, const CreateArgs& args, DWORD baseStyle) {
    tag = args.tag;
    hwnd_ = CreateWindowExA(args.exStyle, windowClass, args.caption.c_str(),
                            WS_CHILD | WS_VISIBLE | baseStyle | args.style, args.rect.left, args.rect.top,
                            args.rect.right - args.rect.left, args.rect.bottom - args.rect.top, args.parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)),
                            Application::Get().Instance(), nullptr);
    // When creation fails, hwnd_ stays null and no property or font is set.
    if (!hwnd_) return;
    SetPropA(hwnd_, kControlProp, this);
    // FALSE sets the font without redrawing.
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(args.font ? args.font : DefaultFont()), FALSE);
}

void Control::SetText(const std::string& text) { SetWindowTextA(hwnd_, text.c_str()); }

std::string Control::Text() const {
    // One more character for the NUL GetWindowTextA writes, trimmed off afterwards.
    const int n = GetWindowTextLengthA(hwnd_);
    std::string s(static_cast<size_t>(n) + 1, '\0');
    GetWindowTextA(hwnd_, s.data(), n + 1);
    s.resize(static_cast<size_t>(n));
    return s;
}

void Control::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }
bool Control::Visible() const { return (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
void Control::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }
void Control::SetBounds(const RECT& r) {
    MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

Button::Button(const CreateArgs& args) : Button(args, BS_PUSHBUTTON) {}
Button::Button(const CreateArgs& args, DWORD style) { CreateControl("BUTTON", args, style | WS_TABSTOP); }
bool Button::OnCommand(WORD code) {
    // Without a handler the click is reported as unhandled.
    if (code != BN_CLICKED || !OnClick) return false;
    OnClick();
    return true;
}

bool CheckButton::Checked() const { return SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void CheckButton::SetChecked(bool checked) {
    SendMessageA(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

CheckBox::CheckBox(const CreateArgs& args) : CheckButton(args, BS_AUTOCHECKBOX) {}

RadioButton::RadioButton(const CreateArgs& args, bool firstInGroup)
    : CheckButton(args, BS_AUTORADIOBUTTON | (firstInGroup ? WS_GROUP : 0)) {}

Label::Label(const CreateArgs& args) { CreateControl("STATIC", args, 0); }

ProgressBar::ProgressBar(const CreateArgs& args, bool marquee) {
    CreateControl(PROGRESS_CLASSA, args, marquee ? PBS_MARQUEE : 0);
}
void ProgressBar::SetMarquee(bool running, UINT intervalMs) {
    SendMessageA(hwnd_, PBM_SETMARQUEE, running ? TRUE : FALSE, static_cast<LPARAM>(intervalMs));
}

Edit::Edit(const CreateArgs& args) {
    CreateControl("EDIT", args, ES_AUTOHSCROLL | WS_TABSTOP);
}
bool Edit::OnCommand(WORD code) {
    if (code != EN_CHANGE || !OnChange) return false;
    OnChange();
    return true;
}

}  // namespace ui
