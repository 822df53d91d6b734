/*
 * Puts the HSV box model into a child control. Presses and left-held drags go to the model, and
 * each change the model accepts re-renders the picture, repaints at once and raises OnChange.
 * SetColor re-renders without raising OnChange, so a colour set from outside does not come back as
 * a change. Painting only copies the rendered picture.
 */
#include "capture/hsv_box.h"

#include <windowsx.h>

#include "ui/dib.h"

THSVBox::THSVBox(HWND parent, int x, int y, HCURSOR cursor) {
    CreateChild("PixmoorHSVBox", parent, {x, y, x + capture::HsvBoxModel::kWidth, y + capture::HsvBoxModel::kHeight});
    customPaint = true;
    picture_ = model_.Render();

    OnMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM lp) -> LRESULT {
        if (model_.Press(GET_X_LPARAM(lp), GET_Y_LPARAM(lp))) {
            // Capture keeps drag moves arriving after the pointer leaves the box; only a press the
            // model accepts starts one.
            SetCapture(hwnd_);
            Changed();
        }
        return 0;
    });
    OnMessage(WM_MOUSEMOVE, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        if ((wp & MK_LBUTTON) && model_.Drag(GET_X_LPARAM(lp), GET_Y_LPARAM(lp))) Changed();
        return 0;
    });
    OnMessage(WM_LBUTTONUP, [this](WPARAM, LPARAM) -> LRESULT {
        model_.Release();
        if (GetCapture() == hwnd_) ReleaseCapture();
        return 0;
    });
    OnMessage(WM_CAPTURECHANGED, [this](WPARAM, LPARAM) -> LRESULT {
        // Capture lost any other way ends the drag in the model too.
        model_.Release();
        return 0;
    });
    OnMessage(WM_SETCURSOR, [cursor](WPARAM, LPARAM) -> LRESULT {
        SetCursor(cursor);
        return TRUE;
    });
}

void THSVBox::SetColor(gfx::Color c) {
    model_.SetColor(c);
    picture_ = model_.Render();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void THSVBox::Changed() {
    picture_ = model_.Render();
    InvalidateRect(hwnd_, nullptr, FALSE);
    UpdateWindow(hwnd_);
    if (OnChange) OnChange();
}

void THSVBox::OnPaint(HDC dc, const RECT& /*client*/) { ui::DrawBitmapArea(dc, picture_, picture_.Bounds()); }
