#pragma once
// TImageViewer: shows one picture zoomed and panned with the mouse. The wheel zooms around
// the pointer, a left drag pans; no scroll bars. Where no picture is, a light chessboard.
// Zoomed pictures are filtered (box-filtered halves plus bilinear sampling), and only the
// visible part is drawn, so a 4K capture pans as smoothly as a small one.
#include <windows.h>

#include <memory>

#include "gfx/bitmap24.h"
#include "gfx/zoom_render.h"
#include "output/core/view_zoom.h"
#include "ui/dib.h"
#include "ui/window.h"

class TImageViewer : public ui::CustomControl {
public:
    TImageViewer(HWND parent, const RECT& rect);

    // Replaces the picture (a copy is kept) and shows it as ShowInitial does.
    void SetImage(const gfx::Bitmap24& picture);
    const gfx::Bitmap24& Image() const { return source_.Picture(); }
    bool HasImage() const { return !source_.IsEmpty(); }

    void ShowActualSize();
    void ShowFitted();
    const ViewZoom& View() const { return view_; }
    // Zooms by wheel `delta` (120 per notch) around the screen point (x, y).
    void WheelZoom(int delta, int screenX, int screenY);

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void Paint();
    void Resized();

    gfx::ZoomSource source_;
    ViewZoom view_;
    gfx::Bitmap24 frame_;
    std::unique_ptr<ui::DibSection> buffer_;
    bool dragging_ = false;
    POINT dragFrom_{};
};
