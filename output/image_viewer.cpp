/*
 * A custom control that keeps a zoom-ready copy of the picture, a ViewZoom with the zoom and
 * offset, an off-screen frame bitmap and a DIB section of the client size. Messages change the
 * ViewZoom: the wheel zooms around the pointer, a left drag pans and a resize refits, and each
 * change invalidates the window. Paint renders the chessboard and the visible picture into the
 * frame, copies the frame to the DIB and blits it to the window in one piece. Background erasing
 * is suppressed because Paint covers every client pixel.
 */
#include "output/image_viewer.h"

#include <windowsx.h>

#include <cmath>

#include "ui/handles.h"

namespace {
constexpr int kChessCell = 8;
constexpr gfx::Color kChessLight = gfx::MakeColor(255, 255, 255);
constexpr gfx::Color kChessDark = gfx::MakeColor(228, 228, 228);
}  // namespace

TImageViewer::TImageViewer(HWND parent, const RECT& rect) {
    // Sets the view size and the buffers to the client area right after creation.
    CreateChild("PixmoorImageViewer", parent, rect, WS_CLIPSIBLINGS, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Resized();
}

void TImageViewer::SetImage(const gfx::Bitmap24& picture) {
    source_ = gfx::ZoomSource(picture);
    view_.SetImageSize(picture.Width(), picture.Height());
    view_.ShowInitial();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TImageViewer::ShowActualSize() {
    view_.ShowActualSize();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TImageViewer::ShowFitted() {
    view_.ShowFitted();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TImageViewer::Resized() {
    RECT client;
    GetClientRect(hwnd_, &client);
    view_.SetViewSize(client.right, client.bottom);
    // The buffers are rebuilt only when the client size changes.
    if (!buffer_ || buffer_->Width() != client.right || buffer_->Height() != client.bottom) {
        buffer_ = std::make_unique<ui::DibSection>(client.right, client.bottom);
        frame_.Resize(client.right, client.bottom);
    }
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TImageViewer::WheelZoom(int delta, int screenX, int screenY) {
    if (!HasImage() || delta == 0) return;
    POINT p{screenX, screenY};
    ScreenToClient(hwnd_, &p);
    // One notch (120) multiplies the zoom by 1.25. Two notches back (-240) divide it by 1.5625.
    view_.ZoomAt(std::pow(ViewZoom::kWheelStep, delta / 120.0), p.x, p.y);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TImageViewer::Paint() {
    ui::PaintScope paint(hwnd_);
    if (frame_.IsEmpty() || !buffer_) return;
    const gfx::Rect image = HasImage() ? view_.ImageRectInView() : gfx::Rect{};
    // The chessboard only where the picture leaves room: no work under the picture.
    const gfx::Rect all = frame_.Bounds();
    if (image.IsEmpty()) {
        gfx::FillChessboard(frame_, all, kChessCell, kChessLight, kChessDark);
    } else {
        gfx::FillChessboard(frame_, {0, 0, all.right, image.top}, kChessCell, kChessLight, kChessDark);
        gfx::FillChessboard(frame_, {0, image.bottom, all.right, all.bottom}, kChessCell, kChessLight, kChessDark);
        gfx::FillChessboard(frame_, {0, image.top, image.left, image.bottom}, kChessCell, kChessLight, kChessDark);
        gfx::FillChessboard(frame_, {image.right, image.top, all.right, image.bottom}, kChessCell, kChessLight,
                            kChessDark);
        gfx::DrawZoomed(frame_, image, source_, view_.Zoom(), view_.Left(), view_.Top());
    }
    buffer_->CopyFrom(frame_);
    BitBlt(paint.Dc(), 0, 0, frame_.Width(), frame_.Height(), buffer_->Dc(), 0, 0, SRCCOPY);
}

LRESULT TImageViewer::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SIZE:
            Resized();
            return 0;
        case WM_MOUSEWHEEL:
            WheelZoom(GET_WHEEL_DELTA_WPARAM(wp), GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd_);
            dragging_ = true;
            dragFrom_ = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            // Capture keeps the drag going when the pointer leaves the control.
            SetCapture(hwnd_);
            return 0;
        case WM_MOUSEMOVE:
            if (dragging_) {
                const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
                // Pans by the move since the last message. ViewZoom keeps the running offset and
                // Clamp limits it.
                view_.PanBy(p.x - dragFrom_.x, p.y - dragFrom_.y);
                dragFrom_ = p;
                InvalidateRect(hwnd_, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONUP:
        // Losing capture to another window also ends the drag. ReleaseCapture is needed only on
        // button up, because otherwise the capture is already gone.
        case WM_CAPTURECHANGED:
            if (dragging_) {
                dragging_ = false;
                if (msg == WM_LBUTTONUP) ReleaseCapture();
            }
            return 0;
        case WM_SETCURSOR:
            // The move cursor shows only when the scaled image is larger than the view on some
            // axis. Other hit areas, or no picture, fall through to the default handling.
            if (LOWORD(lp) == HTCLIENT && HasImage()) {
                // The hand tells that the picture can be dragged, the wheel zooms.
                const bool pannable = view_.Zoom() * view_.ImageWidth() > frame_.Width() ||
                                      view_.Zoom() * view_.ImageHeight() > frame_.Height();
                SetCursor(LoadCursor(nullptr, pannable ? IDC_SIZEALL : IDC_ARROW));
                return TRUE;
            }
            break;
        default:
            break;
    }
    return ui::CustomControl::WndProc(msg, wp, lp);
}
