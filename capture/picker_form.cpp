/*
 * Runs the full-screen colour picker. The form paints the frozen screen from the model, forwards
 * pointer, wheel and key input to it, and keeps the panel child where the model places it. Run
 * shows the form modally. Pick hands the colour to the ask dialog, which either reopens the picker
 * (Again) or ends it with Ok. cursorInstalled_ decides whether WM_SETCURSOR shows the picker
 * cursor or the arrow.
 */
#include "capture/picker_form.h"

#include <windowsx.h>

#include "ui/application.h"
#include "ui/dib.h"

TPickerForm::TPickerForm() {
    cursor_ = LoadCursorA(ui::Application::Get().Instance(), "picker");
    // Falls back to the system cross when the "picker" cursor resource cannot be loaded.
    if (!cursor_) cursor_ = LoadCursor(nullptr, IDC_CROSS);

    ui::FormArgs args;
    args.className = "PixmoorPickerForm";
    args.caption = "Picker";
    args.style = WS_POPUP | WS_CLIPCHILDREN;
    args.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    args.x = 0;
    args.y = 0;
    args.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    CreateWindowFrom(args);
    customPaint = true;
    keyPreview = true;
    Panel1 = std::make_unique<TPickerPanel>(hwnd_, model_);
    pickAsk_ = std::make_unique<TPickAskForm>(hwnd_, cursor_);

    OnMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM lp) -> LRESULT {
        FormMouseMove(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        return 0;
    });
    OnMessage(WM_MOUSEWHEEL, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        // Wheel positions arrive in screen coordinates, unlike the other mouse messages handled
        // here.
        ScreenToClient(hwnd_, &p);
        const bool moved = model_.Wheel(GET_WHEEL_DELTA_WPARAM(wp), p.x, p.y);
        // When the model reports a move, the full move path runs and may reposition the panel;
        // otherwise only the panel redraws.
        if (moved) FormMouseMove(p.x, p.y);
        else Panel1->Refresh();
        return 0;
    });
    OnMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM) -> LRESULT {
        Pick();
        return 0;
    });
    OnMessage(WM_RBUTTONDOWN, [this](WPARAM, LPARAM) -> LRESULT {
        SetModalResult(ui::ModalResult::Cancel);
        return 0;
    });
    OnMessage(WM_SETCURSOR, [this](WPARAM, LPARAM) -> LRESULT {
        SetCursor(cursorInstalled_ ? cursor_ : LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    });
}

void TPickerForm::Run() {
    // Sized to the frozen screen on every run, because that picture is resized before each use.
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, model_.Screen().Width(), model_.Screen().Height(), SWP_NOACTIVATE);
    cursorInstalled_ = true;
    SetCursor(cursor_);
    // The panel shows the colour under the pointer from the start, not only after a move.
    POINT p;
    GetCursorPos(&p);
    model_.MouseMove(p.x, p.y);
    SetWindowPos(Panel1->Handle(), nullptr, model_.Panel().left, model_.Panel().top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Panel1->Refresh();
    ShowModal();
    cursorInstalled_ = false;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void TPickerForm::FormMouseMove(int x, int y) {
    if (model_.MouseMove(x, y)) {
        // Hidden while it moves, shown again afterwards (also after Space hid it).
        ShowWindow(Panel1->Handle(), SW_HIDE);
        SetWindowPos(Panel1->Handle(), nullptr, model_.Panel().left, model_.Panel().top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(Panel1->Handle(), SW_SHOWNA);
    }
    Panel1->Refresh();
}

void TPickerForm::FormKeyDown(WORD& key) {
    POINT p;
    GetCursorPos(&p);
    POINT to = p;
    switch (key) {
        case VK_RETURN:
            Pick();
            break;
        case VK_ESCAPE:
            SetModalResult(ui::ModalResult::Cancel);
            break;
        case VK_SPACE:
            ShowWindow(Panel1->Handle(), IsWindowVisible(Panel1->Handle()) ? SW_HIDE : SW_SHOWNA);
            break;
        case VK_LEFT: --to.x; break;
        case VK_UP: --to.y; break;
        case VK_RIGHT: ++to.x; break;
        case VK_DOWN: ++to.y; break;
        default:
            return;
    }
    // A handled key is set to 0. Unlisted keys return earlier and keep their code.
    key = 0;
    if (to.x != p.x || to.y != p.y) {
        SetCursorPos(to.x, to.y);
        // The move the system reports may come after the next key: an Enter right after an
        // arrow must pick the pixel the arrow went to.
        ScreenToClient(hwnd_, &to);
        FormMouseMove(to.x, to.y);
    }
}

void TPickerForm::Pick() {
    pickAsk_->SetColor(model_.Color());
    cursorInstalled_ = false;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // Lets pending messages, including the cursor change, be processed before the form hides and
    // the dialog runs.
    ui::Application::Get().ProcessMessages();
    Hide();
    // Retry (Again) brings the picker back with its cursor and stays in the modal loop. Any other
    // result, Close included, ends the picker with Ok.
    if (pickAsk_->Ask() == ui::ModalResult::Retry) {
        cursorInstalled_ = true;
        Show();
        SetForegroundWindow(hwnd_);
        SetCursor(cursor_);
        return;
    }
    SetModalResult(ui::ModalResult::Ok);
}

void TPickerForm::OnPaint(HDC dc, const RECT& /*client*/) {
    RECT box;
    // Nothing is drawn when the clip region is empty; otherwise only the invalid part of the
    // screen picture is copied.
    if (GetClipBox(dc, &box) == NULLREGION) return;
    ui::DrawBitmapArea(dc, model_.Screen(), {box.left, box.top, box.right, box.bottom});
}
