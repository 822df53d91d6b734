#include "capture/capture_panel.h"

#include "capture/core/selection_model.h"
#include "ui/application.h"
#include "ui/handles.h"
#include "ui/skin.h"

namespace {

constexpr char kClassName[] = "TCapturePanel";
constexpr int kMagnifierLeft = 11, kMagnifierTop = 30;  // inside the sunken 182 x 163 box at (9, 28)

struct HelpLine {
    int x, y;
    const char* text;
};
constexpr HelpLine kHelp[] = {
    {10, 242, "Enter: Capture"}, {104, 242, "Space: Show/Hide"},
    {10, 260, "Esc: Cancel"},    {104, 260, "Arrow: Move"},
    {10, 278, "Wheel: In/Out"},  {104, 278, "Shift: Square"},
};
constexpr HelpLine kModeHints[] = {
    {10, 316, "Press '1' to Rectangle Mode"},
    {10, 333, "Press '2' to Ellipse Mode"},
};

void Text(HDC dc, int x, int y, const std::string& s) { TextOutA(dc, x, y, s.c_str(), static_cast<int>(s.size())); }

}  // namespace

TCapturePanel::TCapturePanel(HWND parent) {
    static const bool registered = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &TCapturePanel::WndProc;
        wc.hInstance = ui::Application::Get().Instance();
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kClassName;
        return RegisterClassExA(&wc) != 0;
    }();
    (void)registered;
    hwnd_ = CreateWindowExA(0, kClassName, "", WS_CHILD | WS_CLIPSIBLINGS, 24, 24, kWidth, height_, parent, nullptr,
                            ui::Application::Get().Instance(), this);
}

TCapturePanel::~TCapturePanel() {
    if (!hwnd_) return;
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void TCapturePanel::SetHeight(int height) {
    height_ = height;
    SetWindowPos(hwnd_, nullptr, 0, 0, kWidth, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCapturePanel::MoveTo(int x, int y) {
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCapturePanel::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

void TCapturePanel::SetReadouts(int zoom, int x, int y, int width, int height, const gfx::Bitmap24* magnifier) {
    zoom_ = std::to_string(zoom) + " X";
    x_ = std::to_string(x);
    y_ = std::to_string(y);
    size_ = std::to_string(width) + " x " + std::to_string(height);
    magnifier_ = magnifier;
    if (IsWindowVisible(hwnd_)) InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT CALLBACK TCapturePanel::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE)
        SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams));
    auto* self = reinterpret_cast<TCapturePanel*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && msg == WM_ERASEBKGND) return 1;
    // The pointer acts on the overlay beneath even over the panel: the panel must see the
    // pointer coming to jump out of its way, and a click there selects like anywhere else.
    if (msg == WM_NCHITTEST) return HTTRANSPARENT;
    if (self && msg == WM_PAINT) {
        ui::Guarded([&] {
            ui::PaintScope paint(hwnd);
            RECT client;
            GetClientRect(hwnd, &client);
            // Through a memory bitmap: the read-outs change at every pointer movement.
            ui::MemoryDcHandle mem(CreateCompatibleDC(paint.Dc()));
            ui::BitmapHandle buffer(CreateCompatibleBitmap(paint.Dc(), client.right, client.bottom));
            ui::SelectScope keep(mem.Get(), buffer.Get());
            self->Paint(mem.Get(), client);
            BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, mem.Get(), 0, 0, SRCCOPY);
        });
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

void TCapturePanel::Paint(HDC dc, const RECT& client) {
    ui::BrushHandle face(CreateSolidBrush(ui::skin::kDialogFace));
    FillRect(dc, &client, face.Get());
    ui::BrushHandle border(CreateSolidBrush(ui::skin::kBorder));
    FrameRect(dc, &client, border.Get());

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ui::skin::kText);
    {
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
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
    RECT inner{kMagnifierLeft, kMagnifierTop, kMagnifierLeft + capture::SelectionModel::kMagnifierWidth,
               kMagnifierTop + capture::SelectionModel::kMagnifierHeight};
    FillRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (magnifier_ && !magnifier_->IsEmpty()) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = magnifier_->Width();
        bi.bmiHeader.biHeight = -magnifier_->Height();
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        SetDIBitsToDevice(dc, kMagnifierLeft, kMagnifierTop, magnifier_->Width(), magnifier_->Height(), 0, 0, 0,
                          magnifier_->Height(), magnifier_->Data(), &bi, DIB_RGB_COLORS);
    }
}
