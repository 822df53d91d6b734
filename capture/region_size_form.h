#pragma once
// TRegionSizeForm: "Setting Region Size", the fixed region's size for the current capture:
// the original size, a preset list and the new width and height.
#include <memory>

#include "capture/core/region_size.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/input_controls.h"
#include "ui/skin.h"

class TRegionSizeForm : public ui::Form {
public:
    TRegionSizeForm(HWND owner, capture::RegionSize original);

    std::unique_ptr<ui::Label> Label3;        // original width
    std::unique_ptr<ui::Label> Label4;        // original height
    std::unique_ptr<ui::ComboBox> ComboBox1;  // presets
    std::unique_ptr<ui::NumberEdit> Edit1;    // new width, with its up-down
    std::unique_ptr<ui::NumberEdit> Edit2;    // new height, with its up-down
    std::unique_ptr<ui::Button> Button1;      // "OK"
    std::unique_ptr<ui::Button> Button2;      // "Cancel"

    // The new size as the fields hold it.
    capture::RegionSize NewSize() const;

private:
    void ComboBox1Change();
    void Edit1Change();
    void OnPaint(HDC dc, const RECT& client) override;
    void FormKeyDown(WORD& key) override;

    std::vector<std::unique_ptr<ui::Label>> captions_;
    ui::skin::SkinFrame frame_;
    bool settingFields_ = false;  // the change handlers do nothing while a preset fills the fields
};
