#pragma once
// The surface of a window (frame included) to read from and draw on: the window DC of its
// top-level window, unclipped by children, with the origin moved to the window's corner. A
// child control of another program has no usable DC of its own under Wine (copies came back
// black, drawings vanished); its top-level window's DC shows the same pixels everywhere.
#include <windows.h>

namespace ui {

class WindowSurface {
public:
    explicit WindowSurface(HWND w) {
        if (!GetWindowRect(w, &rect_)) return;
        root_ = GetAncestor(w, GA_ROOT);
        if (!root_) root_ = w;
        RECT rootRect;
        if (!GetWindowRect(root_, &rootRect)) return;
        dc_ = GetDCEx(root_, nullptr, DCX_WINDOW | DCX_CACHE);
        x_ = rect_.left - rootRect.left;
        y_ = rect_.top - rootRect.top;
    }
    ~WindowSurface() {
        if (dc_) ReleaseDC(root_, dc_);
    }
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    explicit operator bool() const { return dc_ != nullptr && Width() > 0 && Height() > 0; }
    HDC Dc() const { return dc_; }
    int X() const { return x_; }  // the window's corner on Dc()
    int Y() const { return y_; }
    int Width() const { return rect_.right - rect_.left; }
    int Height() const { return rect_.bottom - rect_.top; }
    const RECT& ScreenRect() const { return rect_; }

private:
    RECT rect_{};
    HWND root_ = nullptr;
    HDC dc_ = nullptr;
    int x_ = 0, y_ = 0;
};

}  // namespace ui
