#pragma once
// TPickAskForm: the picked colour. An HSV box to adjust it, the original and the new colour,
// red/green/blue fields that drive it, and the Hex/RGB/Dec texts, each with "Copy".
// "Again" ends the dialog with the retry result, so the picker opens again.
#include <memory>

#include "capture/hsv_box.h"
#include "ui/color_swatch.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/input_controls.h"
#include "ui/skin.h"

// A swatch whose click is reported rather than opening the colour dialog.
class TClickSwatch : public ui::ColorSwatch {
public:
    using ui::ColorSwatch::ColorSwatch;
    std::function<void()> OnClick;
    bool OnCommand(WORD code) override;
};

class TPickAskForm : public ui::Form {
public:
    TPickAskForm(HWND owner, HCURSOR pickerCursor);

    // The set-colour operation: box, "New" swatch, the components and the three notations.
    void SetColor(gfx::Color c);
    gfx::Color Color() const { return Panel5->Color(); }
    gfx::Color OriginalColor() const { return Panel4->Color(); }

    // Shows the dialog modally. However it closes, "Original" then takes the "New" colour.
    ui::ModalResult Ask();

    std::unique_ptr<THSVBox> HSVBox1;
    std::unique_ptr<TClickSwatch> Panel4;  // "Original"
    std::unique_ptr<TClickSwatch> Panel5;  // "New"
    std::unique_ptr<ui::NumberEdit> Edit1; // red, with its up-down
    std::unique_ptr<ui::NumberEdit> Edit2; // green
    std::unique_ptr<ui::NumberEdit> Edit3; // blue
    std::unique_ptr<ui::Edit> Edit4;       // Hex
    std::unique_ptr<ui::Edit> Edit5;       // RGB
    std::unique_ptr<ui::Edit> Edit6;       // Dec
    std::unique_ptr<ui::Button> sButton1;  // "Copy" beside Hex
    std::unique_ptr<ui::Button> sButton2;  // "Copy" beside RGB
    std::unique_ptr<ui::Button> sButton3;  // "Copy" beside Dec
    std::unique_ptr<ui::Button> sButton4;  // "Again"
    std::unique_ptr<ui::Button> sButton5;  // "Close"

private:
    enum class From { Outside, Box, Components };
    void ApplyColor(gfx::Color c, From from);
    void ComponentsChange();
    void CopyClick(ui::Edit& field);
    void OnPaint(HDC dc, const RECT& client) override;

    std::vector<std::unique_ptr<ui::Label>> captions_;
    ui::skin::SkinFrame frame_;
    bool settingFields_ = false;
};
