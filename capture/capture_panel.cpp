/*
 * Paints the overlay's read-out panel, a fixed-width child window that keeps only text and a
 * borrowed picture pointer between paints. SetReadouts turns the numbers into strings and
 * remembers the magnifier picture, then asks for a repaint. OnPaint redraws everything from those
 * fields: face and frame, labels and values, the key help, and the magnifier in its sunken box.
 * Hit-testing returns transparent, so pointer input goes to the overlay beneath, while SetHeight,
 * MoveTo and SetVisible let the owner resize, move and show the panel.
 */
#include "capture/capture_panel.h"

#include "capture/core/selection_model.h"
#include "ui/handles.h"
#include "ui/skin.h"

namespace {

constexpr int kMagnifierLeft = 11, kMagnifierTop = 30;  // inside the sunken 182 x 163 box at (9, 28)

struct HelpLine {
    int x, y;
    const char* text;
};
// Two columns at x 10 and 104, rows 18 pixels apart, drawn in the regular skin font.
constexpr HelpLine kHelp[] = {
    {10, 242, "Enter: Capture"}, {104, 242, "Space: Show/Hide"},
    {10, 260, "Esc: Cancel"},    {104, 260, "Arrow: Move"},
    {10, 278, "Wheel: In/Out"},  {104, 278, "Shift: Square"},
};
// Drawn with the caption font, not the regular one.
constexpr HelpLine kModeHints[] = {
    {10, 316, "Press '1' to Rectangle Mode"},
    {10, 333, "Press '2' to Ellipse Mode"},
};

// Passes the string's own length, so TextOutA needs no terminator and draws exactly these
// characters.
void Text(HDC dc, int x, int y, const std::string& s) { TextOutA(dc, x, y, s.c_str(), static_cast<int>(s.size())); }

}  // namespace

TCapturePanel::TCapturePanel(HWND parent) {
    customPaint = true;
    doubleBuffered = true;  // the read-outs change at every pointer movement
    // The initial height is height_'s default; WS_CLIPSIBLINGS keeps sibling windows' painting out
    // of the panel.
    CreateChild("TCapturePanel", parent, {24, 24, 24 + kWidth, 24 + height_}, WS_CLIPSIBLINGS);
    ShowWindow(hwnd_, SW_HIDE);  // until the overlay's first timer tick
}

void TCapturePanel::SetHeight(int height) {
    // Only the size changes: SWP_NOMOVE keeps the current place, and the new size shows on the
    // next paint.
    height_ = height;
    SetWindowPos(hwnd_, nullptr, 0, 0, kWidth, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCapturePanel::MoveTo(int x, int y) {
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// SW_SHOWNA shows the panel without activating it, so the active window stays active.
void TCapturePanel::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

// With zoom 4, width 120 and height 80, the strings become "4 X" and "120 x 80". Only the pointer
// is kept, so the caller's picture must stay alive until the next call.
void TCapturePanel::SetReadouts(int zoom, int x, int y, int width, int height, const gfx::Bitmap24* magnifier) {
    zoom_ = std::to_string(zoom) + " X";
    x_ = std::to_string(x);
    y_ = std::to_string(y);
    size_ = std::to_string(width) + " x " + std::to_string(height);
    magnifier_ = magnifier;
    // A hidden panel is not invalidated; it paints from these fields when shown.
    if (IsWindowVisible(hwnd_)) InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT TCapturePanel::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    // The pointer acts on the overlay beneath even over the panel: the panel must see the
    // pointer coming to jump out of its way, and a click there selects like anywhere else.
    if (msg == WM_NCHITTEST) return HTTRANSPARENT;
    // Reports the background as erased: OnPaint fills the whole client area itself.
    if (msg == WM_ERASEBKGND) return 1;
    return CustomControl::WndProc(msg, wp, lp);
}

void TCapturePanel::OnPaint(HDC dc, const RECT& client) {
    // The face fills the client area, then a one-pixel frame in the border colour goes round it.
    ui::BrushHandle face(CreateSolidBrush(ui::skin::kDialogFace));
    FillRect(dc, &client, face.Get());
    ui::BrushHandle border(CreateSolidBrush(ui::skin::kBorder));
    FrameRect(dc, &client, border.Get());

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ui::skin::kText);
    {
        // Each scope selects its font only for its group of lines, the regular font here and the
        // caption font below.
        ui::SelectScope font(dc, ui::skin::Font());
        Text(dc, 10, 8, "Zoom:");
        Text(dc, 60, 8, zoom_);
        Text(dc, 10, 198, "X:");
        Text(dc, 26, 198, x_);
        Text(dc, 104, 198, "Y:");
        Text(dc, 120, 198, y_);
        Text(dc, 10, 216, "Size:");
        Text(dc, 44, 216, size_);
        for (const HelpLine& h : kHelp) Text(dc, h.x, h.y, h.text);
    }
    {
        ui::SelectScope font(dc, ui::skin::CaptionFont());
        for (const HelpLine& h : kModeHints) Text(dc, h.x, h.y, h.text);
    }

    // The sunken box around the magnifier, black where nothing is sampled.
    RECT box{kMagnifierLeft - 2, kMagnifierTop - 2, kMagnifierLeft + capture::SelectionModel::kMagnifierWidth + 2,
             kMagnifierTop + capture::SelectionModel::kMagnifierHeight + 2};
    // The box reaches 2 pixels beyond the picture on each side, and the sunken edge fills that
    // margin.
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
    RECT inner{kMagnifierLeft, kMagnifierTop, kMagnifierLeft + capture::SelectionModel::kMagnifierWidth,
               kMagnifierTop + capture::SelectionModel::kMagnifierHeight};
    // Black first, so a missing, empty or smaller picture leaves the rest of the box black.
    FillRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (magnifier_ && !magnifier_->IsEmpty()) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = magnifier_->Width();
        // A negative height tells GDI the rows run from top to bottom.
        bi.bmiHeader.biHeight = -magnifier_->Height();
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        SetDIBitsToDevice(dc, kMagnifierLeft, kMagnifierTop, magnifier_->Width(), magnifier_->Height(), 0, 0, 0,
                          magnifier_->Height(), magnifier_->Data(), &bi, DIB_RGB_COLORS);
    }
}
