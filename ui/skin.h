#pragma once
// The program's one look: a flat palette, fading forms, and a self-drawn title bar with a
// centred caption, a close box and an optional extra button. Forms opt in: set Form::fadeMs
// for the fades, and attach a SkinFrame for the title bar and the dialog background.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/handles.h"

namespace ui {

class Form;

namespace skin {

// Palette.
inline constexpr COLORREF kFace = RGB(255, 255, 255);          // tool bars, menus
inline constexpr COLORREF kDialogFace = RGB(246, 248, 251);    // dialog backgrounds
inline constexpr COLORREF kCaption = RGB(32, 96, 196);          // active title bar
inline constexpr COLORREF kCaptionInactive = RGB(118, 138, 168);
inline constexpr COLORREF kCaptionText = RGB(255, 255, 255);
inline constexpr COLORREF kBorder = RGB(24, 72, 150);
inline constexpr COLORREF kHot = RGB(229, 240, 255);            // hovered item
inline constexpr COLORREF kHotBorder = RGB(150, 190, 245);
inline constexpr COLORREF kPressed = RGB(200, 224, 255);
inline constexpr COLORREF kText = RGB(30, 38, 52);
inline constexpr COLORREF kTextDisabled = RGB(160, 166, 176);
inline constexpr COLORREF kAccent = RGB(32, 112, 224);
inline constexpr COLORREF kCloseHot = RGB(221, 61, 52);
inline constexpr COLORREF kSeparator = RGB(222, 226, 232);

// How long forms take to fade in or out.
inline constexpr int kFadeMs = 150;

// The font of the program's windows, and its bold variant for captions.
HFONT Font();
HFONT CaptionFont();

// Shows a hidden window by raising its opacity from 0 to 255 over `ms`, and hides a shown
// one the other way. Both return when the window is fully shown or hidden, so a hide that
// precedes a screen copy is complete before the copy. A window that is already layered
// keeps its own opacity handling and is shown or hidden at once.
void FadeIn(HWND hwnd, int ms, int showCommand = SW_SHOW);
void FadeOut(HWND hwnd, int ms);

// Fills a rounded rectangle with a one-pixel border (the hot and pressed look).
void FillRounded(HDC dc, const RECT& r, COLORREF fill, COLORREF border, int radius = 4);

// The self-drawn non-client area of a form: a one-pixel border, a title bar with the caption
// centred, a close box (when the form has WS_SYSMENU), maximise and minimise boxes (with
// WS_MAXIMIZEBOX / WS_MINIMIZEBOX) and optionally one extra button with a 16-pixel icon at
// the right end. The form keeps its styles, so the system menu, Alt+F4, moving by the
// caption, sizing by the edges (WS_THICKFRAME) and maximising work as before; a maximised
// form fills the work area, caption included. Also paints the dialog background and the
// background of static, check and radio controls.
class SkinFrame {
public:
    static constexpr int kCaptionHeight = 28;
    static constexpr int kBorderWidth = 1;
    // A sizable form's left, right and bottom edges: a one-pixel line and a strip of the
    // background, wide enough to grab.
    static constexpr int kSizingBorderWidth = 4;
    // How far in from the window's edge the sizing edges reach.
    static constexpr int kSizingGrip = 5;

    // The smallest size the user can drag a sizable form to (zero: the system's).
    SIZE minTrackSize{0, 0};

    // Attaches to a created form and keeps its client size.
    void Attach(Form& form, COLORREF background = kDialogFace);

    // The extra title-bar button; OnClick gets the screen point below the button's left edge.
    void SetTitleButton(HICON icon, std::function<void(POINT)> onClick);

    // Window size for a wanted client size (a form without WS_THICKFRAME).
    static SIZE WindowSizeFor(int clientWidth, int clientHeight);

    // Rectangles in window coordinates (empty when absent).
    RECT CloseBoxRect() const;
    RECT MaximizeBoxRect() const;
    RECT MinimizeBoxRect() const;
    RECT TitleButtonRect() const;

private:
    enum class Part { None, Close, Maximize, Minimize, Title };
    // The width of the left, right and bottom edges as the window is now.
    int EdgeWidth() const;
    RECT BoxLeftOf(const RECT& right, LONG styleBit) const;
    Part HitPart(POINT windowPt) const;
    void Paint();
    void Track(Part part);
    void SetHot(Part part);
    LRESULT HitTest(LPARAM lp);

    Form* form_ = nullptr;
    HWND hwnd_ = nullptr;
    bool active_ = true;
    Part hot_ = Part::None;
    Part pressed_ = Part::None;
    HICON titleIcon_ = nullptr;
    std::function<void(POINT)> onTitleClick_;
    BrushHandle background_;
    COLORREF backgroundColor_ = kDialogFace;
};

}  // namespace skin
}  // namespace ui
