#pragma once
// Panel1 of the selection overlay: zoom, the magnifier picture, pointer position, selection
// size and the key help, painted by itself as one child window.
#include <windows.h>

#include <string>

#include "gfx/bitmap24.h"
#include "ui/window.h"

class TCapturePanel : public ui::CustomControl {
public:
    static constexpr int kWidth = 201;

    explicit TCapturePanel(HWND parent);

    // 353 shows the two mode hints; 313 (polygon) cuts them off.
    void SetHeight(int height);
    void MoveTo(int x, int y);
    void SetVisible(bool visible);
    // The read-outs and the magnifier picture (kept by the caller, read when painting).
    void SetReadouts(int zoom, int x, int y, int width, int height, const gfx::Bitmap24* magnifier);

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnPaint(HDC dc, const RECT& client) override;

private:
    int height_ = 353;
    std::string zoom_ = "4 X", x_, y_, size_;
    const gfx::Bitmap24* magnifier_ = nullptr;
};
