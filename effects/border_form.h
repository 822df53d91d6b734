#pragma once
// TBorderForm, the border editor ("Border Settings"): every border setting with a live
// preview of the border around a small sample picture. "OK" saves frame.ini and closes with
// the OK result; "Cancel", Esc and the close box close with the Cancel result and save
// nothing; "Reset" brings back what frame.ini holds.
#include <windows.h>

#include <memory>
#include <string>

#include "effects/core/border_settings.h"
#include "gfx/bitmap24.h"
#include "ui/color_swatch.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/picture_box.h"
#include "ui/skin.h"
#include "ui/track_bar.h"

class TBorderForm : public ui::Form {
public:
    // Creates the (hidden) editor and loads frame.ini into its controls; a malformed value
    // throws EConvertError.
    explicit TBorderForm(HWND owner);

    // The picture the preview puts the border around.
    void SetPreviewSource(const gfx::Bitmap24& source) { previewSource_ = source; }
    // Renders the preview, then shows the editor modally, centred on its owner.
    ui::ModalResult Edit();

    // What the controls hold.
    BorderSettings Settings() const;
    // The preview as last rendered.
    const gfx::Bitmap24& Preview() const { return preview_; }

    // A size setting: its track bar, the number box beside it and the box's up-down.
    struct NumberRow {
        std::unique_ptr<ui::Label> label;
        std::unique_ptr<ui::TrackBar> track;
        std::unique_ptr<ui::Edit> box;
        std::unique_ptr<ui::UpDown> upDown;
    };

    std::unique_ptr<ui::CheckBox> AddBorderCheck;  // "Add Border"
    std::unique_ptr<ui::GroupBox> BorderGroup;
    std::unique_ptr<ui::PictureBox> PreviewBox;
    std::unique_ptr<ui::CheckBox> LeftSide, TopSide, RightSide, BottomSide;
    std::unique_ptr<ui::GroupBox> EffectGroup;
    std::unique_ptr<ui::RadioButton> ZigzagRadio, FadeRadio;
    NumberRow EffectSize;
    std::unique_ptr<ui::GroupBox> OutlineGroup;
    NumberRow OutlineSize;
    std::unique_ptr<ui::Label> OutlineColorLabel;
    std::unique_ptr<ui::ColorSwatch> OutlineColor;
    std::unique_ptr<ui::GroupBox> ShadowGroup;
    NumberRow ShadowSize;
    std::unique_ptr<ui::Label> ShadowColorLabel;
    std::unique_ptr<ui::ColorSwatch> ShadowColor;
    std::unique_ptr<ui::GroupBox> BackgroundGroup;
    NumberRow BackSize;
    std::unique_ptr<ui::Label> BackColorLabel;
    std::unique_ptr<ui::ColorSwatch> BackColor;
    std::unique_ptr<ui::Button> ResetButton, OkButton, CancelButton;

private:
    void FormCreate();
    // Settings into the controls, with change events held off.
    void LoadControls(const BorderSettings& s);
    // Renders the preview from the controls and sets each number box to its track bar.
    void RenderPreview();
    void AddBorderClick();
    void NumberBoxChange(NumberRow& row);
    void ResetClick();
    void OkClick();
    void ShowGroups(bool visible);
    void MakeNumberRow(NumberRow& row, const char* caption, int top, int min, int max);

    gfx::Bitmap24 previewSource_;
    gfx::Bitmap24 preview_;
    ui::skin::SkinFrame frame_;
};
