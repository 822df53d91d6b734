/*
 * A small child control that fills itself with one colour inside a grey one-pixel frame, raises
 * OnClick on a left press and, when given a cursor, shows it. SetColor stores the colour and
 * repaints.
 */
#include "capture/color_swatch.h"

#include "ui/handles.h"

TColorSwatch::TColorSwatch(HWND parent, const RECT& rect, HCURSOR cursor) {
    CreateChild("PixmoorColorSwatch", parent, rect);
    customPaint = true;
    // A press raises OnClick only when a handler is set.
    OnMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM) -> LRESULT {
        if (OnClick) OnClick();
        return 0;
    });
    if (cursor)
        OnMessage(WM_SETCURSOR, [cursor](WPARAM, LPARAM) -> LRESULT {
            SetCursor(cursor);
            return TRUE;
        });
}

void TColorSwatch::SetColor(gfx::Color c) {
    color_ = c;
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TColorSwatch::OnPaint(HDC dc, const RECT& client) {
    ui::BrushHandle edge(CreateSolidBrush(RGB(90, 98, 112)));
    // The whole client area takes the frame colour; the inset rectangle then leaves a one-pixel
    // rim.
    FillRect(dc, &client, edge.Get());
    ui::BrushHandle fill(CreateSolidBrush(static_cast<COLORREF>(color_)));
    const RECT inner{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    FillRect(dc, &inner, fill.Get());
}
