#pragma once
// TRegionForm: the fixed region overlay. A frame of the region's size follows the pointer
// over the frozen screen; a left click or Enter captures it, Space changes the size for this
// capture, a right click or Esc cancels.
#include <functional>
#include <memory>

#include "capture/core/region_model.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/handles.h"

class TRegionForm : public ui::Form {
public:
    using Deliver = std::function<void(gfx::Bitmap24&)>;
    // Covers the primary screen (width x height); the frame is not drawn until the pointer
    // moves. A capture goes to `deliver` (the output stage) after the overlay has hidden.
    TRegionForm(HWND owner, int width, int height, Deliver deliver);

    // The frozen screen (Image1's picture), filled by the controller.
    gfx::Bitmap24& Image1() { return model_.Screen(); }
    // Sets the region size and the panel's text.
    void SetRegionSize(int width, int height);

    std::unique_ptr<ui::Label> Label1;  // fills Panel1

private:
    void FormMouseMove(int x, int y);
    void FormMouseDown(int button);
    void FormKeyDown(WORD& key) override;
    void OnPaint(HDC dc, const RECT& client) override;
    void CaptureFrame();
    void ChangeSize();
    void Blit(const std::vector<gfx::Rect>& areas);
    gfx::Point PointerPos() const;

    capture::RegionModel model_;
    Deliver deliver_;
    ui::FontHandle bold_;
    ui::BrushHandle panelBrush_;
};
