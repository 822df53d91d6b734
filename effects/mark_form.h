#pragma once
// TMarkForm, "Water Mark": edits the watermark settings with a live preview, loads and saves
// Mark.ini and holds the watermark picture. Shown modally from the main window's menu and
// the options dialog; created without being shown to stamp a capture.
#include <memory>
#include <string>
#include <vector>

#include "effects/core/watermark_settings.h"
#include "gfx/bitmap24.h"
#include "gfx/bitmap32.h"
#include "ui/color_swatch.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/handles.h"
#include "ui/input_controls.h"
#include "ui/skin.h"
#include "ui/toggle_button.h"
#include "ui/track_bar.h"

class TMarkForm : public ui::Form {
public:
    // Creates the dialog hidden: glyphs, the built-in picture, the installed faces, the
    // preview, then Mark.ini. A malformed number in Mark.ini is shown in the standard error
    // box; the controls keep what was read before it.
    explicit TMarkForm(HWND owner);
    ~TMarkForm() override;

    // Mark.ini into the controls (and AutoWatermark); the preview is not redrawn.
    void LoadWatermarkSettings();
    // The controls into Mark.ini (and AutoWatermark). A malformed number box throws
    // EConvertError at its key; the keys before it stay written.
    void SaveWatermarkSettings();
    // The settings as the controls hold them; throws EConvertError for a malformed box.
    WatermarkSettings CurrentSettings() const;
    // Applies the watermark of the controls and the current picture.
    void DrawWatermark(const gfx::Bitmap24& source, gfx::Bitmap24& destination);

    // Puts `path` in the path box and decodes it with its alpha; an undecodable file is
    // reported and the previous picture and path stay. Returns whether it was taken.
    bool OpenPicture(const std::string& path);

    void Show() override;
    const gfx::Bitmap24& PreviewImage() const { return preview_; }

    // --- controls, named after what they hold
    std::unique_ptr<ui::CheckBox> EnabledCheck;  // "Add Water Mark to video"
    std::unique_ptr<ui::ToggleButton> PositionButtons[9];
    std::unique_ptr<ui::Label> StepXLabel, StepYLabel;
    std::unique_ptr<ui::NumberEdit> StepXBox, StepYBox;
    std::unique_ptr<ui::RadioButton> SingleRadio, TileRadio;

    std::unique_ptr<ui::CheckBox> ImageCheck;
    std::unique_ptr<ui::Edit> PathBox;
    std::unique_ptr<ui::Button> OpenButton;
    std::unique_ptr<ui::Label> SizeLabel, SizePercent, ImageOpacityLabel, ImageOpacityPercent;
    std::unique_ptr<ui::TrackBar> SizeBar, ImageOpacityBar;
    std::unique_ptr<ui::NumberEdit> SizeBox, ImageOpacityBox;

    std::unique_ptr<ui::CheckBox> TextCheck;
    std::unique_ptr<ui::Button> FontButton;
    std::unique_ptr<ui::ComboBox> FaceList;
    std::unique_ptr<ui::NumberEdit> FontSizeBox;
    std::unique_ptr<ui::ColorSwatch> FontColorSwatch;
    std::unique_ptr<ui::ToggleButton> BoldButton, ItalicButton, UnderlineButton;
    std::unique_ptr<ui::ToggleButton> AlignButtons[3];  // left, centre, right
    std::unique_ptr<ui::Edit> TextMemo;
    std::unique_ptr<ui::Label> TextOpacityLabel, TextOpacityPercent, AppearsLabel;
    std::unique_ptr<ui::TrackBar> TextOpacityBar;
    std::unique_ptr<ui::NumberEdit> TextOpacityBox;
    std::unique_ptr<ui::ComboBox> AppearsList;

    std::unique_ptr<ui::CheckBox> FrameCheck;
    std::unique_ptr<ui::Label> BorderSizeLabel, BackgroundLabel, FrameOpacityLabel, FrameOpacityPercent;
    std::unique_ptr<ui::NumberEdit> BorderSizeBox;
    std::unique_ptr<ui::ColorSwatch> BorderColorSwatch, BackgroundSwatch;
    std::unique_ptr<ui::TrackBar> FrameOpacityBar;
    std::unique_ptr<ui::NumberEdit> FrameOpacityBox;

    std::unique_ptr<ui::Button> ResetButton, OkButton, CancelButton;

private:
    void CreateControls();
    // Leniently (strict false), a malformed number box reads as its arrows' position.
    WatermarkSettings ReadControls(bool strict) const;
    void WriteControls(const WatermarkSettings& s);
    void WireControls();
    void AddHint(HWND control, const std::string& hint);
    // Runs the preview unless a load or another preview is under way.
    void RunPreview();
    // Shows or hides the five groups and, within the three part groups, all but their check boxes.
    void ShowGroups();
    void PressPosition(int index);
    void PressAlign(int index);  // -1: none
    int PressedPosition() const;
    void ChooseFont();
    void OpenButtonClick();
    void OnPaint(HDC dc, const RECT& client) override;

    std::vector<std::string> faces_;
    gfx::Bitmap32 picture_;  // the watermark picture: colour and alpha
    gfx::Bitmap24 sample_;   // the preview's source
    gfx::Bitmap24 preview_;  // what the preview shows, 320 x 240
    std::vector<ui::IconHandle> icons_;
    ui::FontHandle boldFont_, italicFont_, underlineFont_;
    HWND tooltip_ = nullptr;
    ui::skin::SkinFrame frame_;
};

// The menu item's and the options dialog's use: the dialog modally, then destroyed.
void EditWatermarkModally(HWND owner);
// The capture store's use: the dialog created unseen, the watermark applied, the dialog gone.
void ApplyWatermark(gfx::Bitmap24& capture);
