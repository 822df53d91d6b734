/*
 * Drives the fixed region overlay over a frozen screen copy held by the region model. Mouse and
 * key messages go to the model, which returns the screen areas to repaint. Blit copies those areas
 * from the frozen copy to the window, and the panel label follows the model's panel position.
 * Capturing asks the model for the framed bitmap, sets the modal result and hides the window, and
 * only then hands the bitmap to the deliver callback.
 */
#include "capture/region_form.h"

#include <windowsx.h>

#include "capture/capture_tools.h"
#include "capture/region_size_form.h"
#include "settings/core/app_settings.h"
#include "ui/dib.h"
#include "ui/skin.h"

namespace {

// The size panel's background. The static-colour handler below gives the label's text background
// and fill brush this colour.
constexpr COLORREF kPanelColor = RGB(13, 147, 246);

}  // namespace

TRegionForm::TRegionForm(HWND owner, int width, int height, Deliver deliver) : deliver_(std::move(deliver)) {
    ui::FormArgs args;
    args.className = "PixmoorRegionForm";
    args.caption = "Region Form";
    args.style = WS_POPUP | WS_CLIPCHILDREN;
    args.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    args.clientWidth = width;
    args.clientHeight = height;
    args.x = 0;
    args.y = 0;
    args.owner = owner;
    args.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    CreateWindowFrom(args);
    customPaint = true;
    keyPreview = true;
    model_.Screen().Resize(width, height);

    LOGFONTA lf{};
    GetObjectA(ui::skin::Font(), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    bold_.Reset(CreateFontIndirectA(&lf));
    panelBrush_.Reset(CreateSolidBrush(kPanelColor));
    // The label starts above the client area, out of sight, until the first mouse move puts it at
    // the model's panel position. Later moves change only its position, never its size.
    Label1 = std::make_unique<ui::Label>(ui::CreateArgs{
        .parent = hwnd_,
        .rect = {0, -capture::RegionModel::kPanelHeight - 100, capture::RegionModel::kPanelWidth, -100},
        .style = SS_CENTER | SS_CENTERIMAGE,
        .font = bold_.Get()});

    // Returning the panel brush makes the label fill with the panel colour, with white bold text
    // on top.
    OnMessage(WM_CTLCOLORSTATIC, [this](WPARAM wp, LPARAM) -> LRESULT {
        HDC dc = reinterpret_cast<HDC>(wp);
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, kPanelColor);
        return reinterpret_cast<LRESULT>(panelBrush_.Get());
    });
    OnMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM lp) -> LRESULT {
        FormMouseMove(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        return 0;
    });
    OnMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM) -> LRESULT {
        FormMouseDown(VK_LBUTTON);
        return 0;
    });
    OnMessage(WM_RBUTTONDOWN, [this](WPARAM, LPARAM) -> LRESULT {
        FormMouseDown(VK_RBUTTON);
        return 0;
    });
}

void TRegionForm::SetRegionSize(int width, int height) {
    model_.SetRegionSize({width, height});
    Label1->SetText(model_.LabelText());
}

gfx::Point TRegionForm::PointerPos() const {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd_, &p);
    return {p.x, p.y};
}

void TRegionForm::Blit(const std::vector<gfx::Rect>& areas) {
    // With no areas to repaint, no window DC is taken at all.
    if (areas.empty()) return;
    ui::WindowDc dc(hwnd_);
    for (const gfx::Rect& r : areas) ui::DrawBitmapArea(dc.Get(), model_.Screen(), r);
}

void TRegionForm::FormMouseMove(int x, int y) {
    Blit(model_.MouseMove(x, y));
    const gfx::Point panel = model_.PanelPos();
    SetWindowPos(Label1->Handle(), nullptr, panel.x, panel.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TRegionForm::FormMouseDown(int button) {
    if (button == VK_LBUTTON)
        CaptureFrame();
    else if (button == VK_RBUTTON)
        SetModalResult(ui::ModalResult::Cancel);
}

void TRegionForm::FormKeyDown(WORD& key) {
    switch (key) {
        case VK_RETURN:
            CaptureFrame();
            break;
        case VK_ESCAPE:
            SetModalResult(ui::ModalResult::Cancel);
            break;
        case VK_SPACE:
            ChangeSize();
            break;
        default:
            return;
    }
    // Only the three handled keys are consumed; any other key returns above with its value
    // untouched.
    key = 0;
}

void TRegionForm::CaptureFrame() {
    // When the model refuses, the overlay stays open, and the message names the current size, e.g.
    // 0 x 300.
    if (!model_.CanCapture()) {
        const capture::RegionSize size = model_.Size();
        const std::string text = "The region is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                                 " pixels, so there is nothing to capture.\nPress \"Space\" to set a size.";
        MessageBoxA(hwnd_, text.c_str(), "Valdrem Pixmoor", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::optional<gfx::Bitmap24> shot = model_.Capture(PointerPos());
    if (AppSettings.PlaySound) PlayShutterSound();
    // The result first: the loop ends once delivery returns, even if delivery fails.
    SetModalResult(ui::ModalResult::Ok);
    Hide();
    deliver_(*shot);
}

void TRegionForm::ChangeSize() {
    ui::ModalResult result;
    capture::RegionSize size;
    {
        TRegionSizeForm dialog(hwnd_, model_.Size());
        result = dialog.ShowModal();
        size = dialog.NewSize();
    }
    if (result != ui::ModalResult::Ok) return;
    SetRegionSize(size.width, size.height);
    // What is framed is what gets captured: show the new size at once.
    if (model_.HasFrame()) {
        const gfx::Point p = PointerPos();
        FormMouseMove(p.x, p.y);
    }
}

void TRegionForm::OnPaint(HDC dc, const RECT& /*client*/) {
    RECT box;
    // A paint with an empty clip region draws nothing. Otherwise only the clip box is copied from
    // the frozen screen.
    if (GetClipBox(dc, &box) == NULLREGION) return;
    ui::DrawBitmapArea(dc, model_.Screen(), {box.left, box.top, box.right, box.bottom});
}
