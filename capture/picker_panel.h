#pragma once
// Panel1 of the colour picker: zoom, magnifier, swatch, Hex/RGB/Dec, X/Y and the key help,
// painted from the picker's model in one pass.
#include "capture/core/picker_model.h"
#include "ui/window.h"

class TPickerPanel : public ui::CustomControl {
public:
    TPickerPanel(HWND parent, const capture::PickerModel& model);

    // Repaints from the model; the first call switches the zoom read-out from its design text.
    void Refresh();

private:
    void OnPaint(HDC dc, const RECT& client) override;

    const capture::PickerModel& model_;
    bool moved_ = false;
};
