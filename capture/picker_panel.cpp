/*
 * Paints the picker's side panel from the model it is given: the zoom, the magnifier image, the
 * colour swatch with its Hex/RGB/Dec texts, the pointer position and the key help. Its only state
 * is moved_, which Refresh sets. Until the first Refresh, the zoom reads "4 X" and the texts and
 * coordinates stay blank.
 */
#include "capture/picker_panel.h"

#include <string>

#include "capture/core/color_notation.h"
#include "ui/dib.h"
#include "ui/handles.h"
#include "ui/skin.h"

namespace {

constexpr int kMagnifierLeft = 10;
constexpr int kMagnifierTop = 32;
constexpr int kSwatchTop = 222;
constexpr COLORREF kFieldBorder = RGB(170, 178, 190);

void Text(HDC dc, int x, int y, const std::string& text) { TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size())); }

void Fill(HDC dc, const RECT& r, COLORREF color) {
    ui::BrushHandle brush(CreateSolidBrush(color));
    FillRect(dc, &r, brush.Get());
}

// A read-only field: white box, thin border, the text inside.
void Field(HDC dc, const RECT& r, const std::string& text) {
    Fill(dc, r, kFieldBorder);
    // The one-pixel inset leaves the border colour showing as the field's outline.
    Fill(dc, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, RGB(255, 255, 255));
    Text(dc, r.left + 4, r.top + 1, text);
}

}  // namespace

TPickerPanel::TPickerPanel(HWND parent, const capture::PickerModel& model) : model_(model) {
    const gfx::Rect at = model.Panel();
    CreateChild("PixmoorPickerPanel", parent, {at.left, at.top, at.right, at.bottom});
    customPaint = true;
    doubleBuffered = true;
}

void TPickerPanel::Refresh() {
    // From the first refresh on, live values are painted instead of the blanks.
    moved_ = true;
    InvalidateRect(hwnd_, nullptr, FALSE);
    UpdateWindow(hwnd_);
}

void TPickerPanel::OnPaint(HDC dc, const RECT& client) {
    Fill(dc, client, ui::skin::kBorder);
    Fill(dc, {1, 1, client.right - 1, client.bottom - 1}, ui::skin::kDialogFace);
    SelectObject(dc, ui::skin::Font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ui::skin::kText);

    Text(dc, 10, 9, "Zoom:");
    Text(dc, 56, 9, moved_ ? model_.ZoomText() : "4 X");

    // The magnifier in its sunken box.
    RECT box{kMagnifierLeft - 2, kMagnifierTop - 2, kMagnifierLeft + 182, kMagnifierTop + 182};
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
    POINT old;
    // Moving the viewport origin lets the magnifier be drawn from its own (0,0) into the sunken
    // box. The origin is then restored for the rest of the panel.
    SetViewportOrgEx(dc, kMagnifierLeft, kMagnifierTop, &old);
    ui::DrawBitmapArea(dc, model_.Magnifier(), model_.Magnifier().Bounds());
    SetViewportOrgEx(dc, old.x, old.y, nullptr);

    const gfx::Color c = model_.Color();
    // A one-pixel dark frame around the colour swatch.
    Fill(dc, {10, kSwatchTop, 60, kSwatchTop + 50}, RGB(90, 98, 112));
    Fill(dc, {11, kSwatchTop + 1, 59, kSwatchTop + 49}, static_cast<COLORREF>(c));
    const char* names[] = {"Hex:", "RGB:", "Dec:"};
    const std::string values[] = {capture::HexText(c), capture::RgbText(c), capture::DecText(c)};
    for (int i = 0; i < 3; ++i) {
        // Rows are 17 pixels apart: Hex at y 222, RGB at 239, Dec at 256.
        const int y = kSwatchTop + i * 17;
        Text(dc, 68, y + 1, names[i]);
        Field(dc, {100, y, 191, y + 16}, moved_ ? values[i] : "");
    }

    const gfx::Point p = model_.Pointer();
    Text(dc, 10, 282, "X:");
    Text(dc, 28, 282, moved_ ? std::to_string(p.x) : "");
    Text(dc, 100, 282, "Y:");
    Text(dc, 118, 282, moved_ ? std::to_string(p.y) : "");
    Fill(dc, {10, 302, client.right - 10, 303}, ui::skin::kSeparator);
    const char* help[] = {"Enter: Capture", "Space: Show/Hide", "Esc: Cancel", "Arrow: Move"};
    for (int i = 0; i < 4; ++i) Text(dc, 10, 308 + i * 15, help[i]);
}
