/*
 * Implements the border editor's window. The constructor lays out every control on a fixed client
 * grid, wires their change events to a preview re-render, and finally loads frame.ini into them.
 * The controls themselves hold the editor's state: Settings() reads them back into a
 * BorderSettings, which RenderPreview draws around previewSource_ and OkClick saves to frame.ini.
 * A file-wide flag, switched off through HoldUpdates, keeps those events quiet while the editor
 * writes its own controls. Edit() renders once, centres the window on its owner and runs it
 * modally until a button sets the result.
 */
#include "effects/border_form.h"

#include <vector>

#include "effects/core/border_render.h"
#include "settings/core/strict_int.h"
#include "settings/win_ini_store.h"

namespace {

// The design, in client coordinates.
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 430;
// A 234 x 234 square with its top-left corner at (38, 102). The side toggles sit 6 to 20 pixels
// outside each edge, so the Border group ends at 272 + 22 = 294, clear of the right column at 304.
constexpr RECT kPreviewArea{38, 102, 38 + 234, 102 + 234};
constexpr int kRightLeft = 304;   // the column of the four setting groups
constexpr int kRightEnd = 550;
constexpr int kGroupHeight = 84;
constexpr int kGroupGap = 6;
constexpr int kFirstGroupTop = 34;

// False while the editor writes its own controls (loading settings, showing the track bars'
// positions in the number boxes): the change events then do nothing.
bool UpdatesAllowed = true;

// Restores the previous value rather than setting true, so an inner hold that ends does not
// re-enable events under an outer one. The flag also comes back if a call inside the hold throws.
class HoldUpdates {
public:
    HoldUpdates() : saved_(UpdatesAllowed) { UpdatesAllowed = false; }
    ~HoldUpdates() { UpdatesAllowed = saved_; }
    HoldUpdates(const HoldUpdates&) = delete;
    HoldUpdates& operator=(const HoldUpdates&) = delete;

private:
    bool saved_;
};

// Each group takes 90 pixels (84 plus the gap): index 1 gives 124, and index 4 gives 394, so
// GroupTop(4) - kGroupGap = 388 is the fourth group's bottom edge.
int GroupTop(int index) { return kFirstGroupTop + index * (kGroupHeight + kGroupGap); }

// A null font falls back to the skin's normal font; captions pass the bold CaptionFont instead.
ui::CreateArgs Args(HWND parent, RECT rect, const char* caption = "", DWORD style = 0, HFONT font = nullptr) {
    return ui::CreateArgs{.parent = parent, .rect = rect, .caption = caption, .style = style,
                          .font = font ? font : ui::skin::Font()};
}

}  // namespace

TBorderForm::TBorderForm(HWND owner) {
    ui::FormArgs args;
    args.className = "TBorderForm";
    args.caption = "Border Settings";
    args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.clientWidth = kClientWidth;
    args.clientHeight = kClientHeight;
    args.owner = owner;
    // The window is created first because every control below takes hwnd_ as its parent.
    CreateWindowFrom(args);
    frame_.Attach(*this);
    dialogNavigation = true;
    fadeMs = ui::skin::kFadeMs;

    const HWND p = hwnd_;
    const HFONT bold = ui::skin::CaptionFont();
    AddBorderCheck = std::make_unique<ui::CheckBox>(Args(p, {12, 8, 200, 28}, "Add Border", WS_GROUP, bold));
    AddBorderCheck->OnClick = [this] { AddBorderClick(); };

    // The preview with the four side buttons around it.
    const RECT a = kPreviewArea;
    // The left group runs from y = 34 to 388, the same bottom edge as the Background group (304 +
    // 84).
    BorderGroup = std::make_unique<ui::GroupBox>(Args(p, {10, kFirstGroupTop, a.right + 22, GroupTop(4) - kGroupGap},
                                                      "Border", 0, bold));
    PreviewBox = std::make_unique<ui::PictureBox>(Args(p, a));
    const DWORD toggle = BS_PUSHLIKE | WS_GROUP;
    // Each side toggle is a check box drawn as a push button, forming a 14-pixel strip along one
    // edge of the preview.
    TopSide = std::make_unique<ui::CheckBox>(Args(p, {a.left, a.top - 20, a.right, a.top - 6}, "", toggle));
    LeftSide = std::make_unique<ui::CheckBox>(Args(p, {a.left - 20, a.top, a.left - 6, a.bottom}, "", toggle));
    RightSide = std::make_unique<ui::CheckBox>(Args(p, {a.right + 6, a.top, a.right + 20, a.bottom}, "", toggle));
    BottomSide = std::make_unique<ui::CheckBox>(Args(p, {a.left, a.bottom + 6, a.right, a.bottom + 20}, "", toggle));
    // A side click only re-renders; Settings() reads the toggles afresh on every render.
    for (ui::CheckBox* side : {LeftSide.get(), TopSide.get(), RightSide.get(), BottomSide.get()})
        side->OnClick = [this] {
            if (UpdatesAllowed) RenderPreview();
        };

    const int x = kRightLeft + 12;
    int top = GroupTop(0);
    EffectGroup = std::make_unique<ui::GroupBox>(Args(p, {kRightLeft, top, kRightEnd, top + kGroupHeight}, "Effect", 0, bold));
    ZigzagRadio = std::make_unique<ui::RadioButton>(Args(p, {x, top + 20, x + 80, top + 40}, "Zigzag"), true);
    FadeRadio = std::make_unique<ui::RadioButton>(Args(p, {x + 90, top + 20, x + 170, top + 40}, "Fade"));
    for (ui::RadioButton* style : {ZigzagRadio.get(), FadeRadio.get()})
        style->OnClick = [this] {
            if (UpdatesAllowed) RenderPreview();
        };
    // The minimum of 1 matches the renderer, which clamps EffectSize to at least 1; the other
    // sizes may be 0.
    MakeNumberRow(EffectSize, "Effect Size:", top + 48, 1, kMaxEffectSize);

    top = GroupTop(1);
    OutlineGroup = std::make_unique<ui::GroupBox>(Args(p, {kRightLeft, top, kRightEnd, top + kGroupHeight}, "Outline", 0, bold));
    MakeNumberRow(OutlineSize, "Outline Size:", top + 18, 0, kMaxBorderSize);
    OutlineColorLabel = std::make_unique<ui::Label>(Args(p, {x, top + 56, x + 104, top + 72}, "Outline Color:"));
    OutlineColor = std::make_unique<ui::ColorSwatch>(Args(p, {x + 106, top + 46, x + 139, top + 79}));

    top = GroupTop(2);
    ShadowGroup = std::make_unique<ui::GroupBox>(Args(p, {kRightLeft, top, kRightEnd, top + kGroupHeight}, "Shadow", 0, bold));
    MakeNumberRow(ShadowSize, "Shadow Size:", top + 18, 0, kMaxBorderSize);
    ShadowColorLabel = std::make_unique<ui::Label>(Args(p, {x, top + 56, x + 104, top + 72}, "Shadow Color:"));
    ShadowColor = std::make_unique<ui::ColorSwatch>(Args(p, {x + 106, top + 46, x + 139, top + 79}));

    top = GroupTop(3);
    BackgroundGroup =
        std::make_unique<ui::GroupBox>(Args(p, {kRightLeft, top, kRightEnd, top + kGroupHeight}, "Background", 0, bold));
    MakeNumberRow(BackSize, "Background Size:", top + 18, 0, kMaxBorderSize);
    BackColorLabel = std::make_unique<ui::Label>(Args(p, {x, top + 56, x + 104, top + 72}, "Background Color:"));
    BackColor = std::make_unique<ui::ColorSwatch>(Args(p, {x + 106, top + 46, x + 139, top + 79}));

    for (ui::ColorSwatch* swatch : {OutlineColor.get(), ShadowColor.get(), BackColor.get()})
        swatch->OnChange = [this] {
            if (UpdatesAllowed) RenderPreview();
        };

    const int buttonTop = kClientHeight - 34;
    ResetButton = std::make_unique<ui::Button>(Args(p, {10, buttonTop, 85, buttonTop + 25}, "Reset", WS_GROUP));
    OkButton = std::make_unique<ui::Button>(
        ui::CreateArgs{.parent = p, .rect = {kRightEnd - 156, buttonTop, kRightEnd - 81, buttonTop + 25}, .caption = "OK",
                       .style = BS_DEFPUSHBUTTON, .id = IDOK, .font = ui::skin::Font()});
    CancelButton = std::make_unique<ui::Button>(
        ui::CreateArgs{.parent = p, .rect = {kRightEnd - 75, buttonTop, kRightEnd, buttonTop + 25}, .caption = "Cancel",
                       .id = IDCANCEL, .font = ui::skin::Font()});
    ResetButton->OnClick = [this] { ResetClick(); };
    OkButton->OnClick = [this] { OkClick(); };
    CancelButton->OnClick = [this] { SetModalResult(ui::ModalResult::Cancel); };

    // Track bars tell their parent of every move.
    OnMessage(WM_HSCROLL, [](WPARAM, LPARAM lp) -> LRESULT {
        ui::TrackBar::Reflect(lp);
        return 0;
    });
    // Must come last, since LoadControls touches every control created above. A malformed
    // frame.ini throws from here.
    FormCreate();
}

void TBorderForm::MakeNumberRow(NumberRow& row, const char* caption, int top, int min, int max) {
    const HWND p = hwnd_;
    const int x = kRightLeft + 12;
    row.label = std::make_unique<ui::Label>(Args(p, {x, top + 4, x + 104, top + 20}, caption));
    // The track bar and the up-down share one range.
    row.track = std::make_unique<ui::TrackBar>(Args(p, {x + 100, top, x + 178, top + 24}, "", WS_GROUP), min, max);
    row.box = std::make_unique<ui::Edit>(ui::CreateArgs{.parent = p, .rect = {x + 180, top + 1, x + 226, top + 22},
                                                        .exStyle = WS_EX_CLIENTEDGE, .font = ui::skin::Font()});
    row.upDown = std::make_unique<ui::UpDown>(p, *row.box, min, max);
    row.track->OnChange = [this] {
        if (UpdatesAllowed) RenderPreview();
    };
    // Capturing the row by reference is sound because each NumberRow is a member of this form and
    // lives as long as the handler.
    row.box->OnChange = [this, &row] { NumberBoxChange(row); };
}

void TBorderForm::FormCreate() {
    WinIniStore frame = WinIniStore::InDataDir("frame.ini");
    LoadControls(LoadBorderSettings(frame));
}

void TBorderForm::LoadControls(const BorderSettings& s) {
    // Without the hold, every SetChecked, SetPosition and SetText would fire its event, rendering
    // half-loaded settings and parsing the number boxes mid-load.
    HoldUpdates hold;
    AddBorderCheck->SetChecked(s.Enabled);
    ZigzagRadio->SetChecked(s.Zigzag);
    FadeRadio->SetChecked(!s.Zigzag);
    LeftSide->SetChecked((s.Sides & kSideLeft) != 0);
    TopSide->SetChecked((s.Sides & kSideTop) != 0);
    RightSide->SetChecked((s.Sides & kSideRight) != 0);
    BottomSide->SetChecked((s.Sides & kSideBottom) != 0);
    EffectSize.track->SetPosition(s.EffectSize);
    OutlineSize.track->SetPosition(s.OutlineSize);
    ShadowSize.track->SetPosition(s.ShadowSize);
    BackSize.track->SetPosition(s.BackSize);
    // The boxes show the position each track bar took, not the loaded number.
    for (NumberRow* row : {&EffectSize, &OutlineSize, &ShadowSize, &BackSize})
        row->box->SetText(std::to_string(row->track->Position()));
    OutlineColor->SetColor(s.OutlineColor);
    ShadowColor->SetColor(s.ShadowColor);
    BackColor->SetColor(s.BackColor);
    // Called directly because the hold above keeps AddBorderClick from doing it.
    ShowGroups(s.Enabled);
}

BorderSettings TBorderForm::Settings() const {
    BorderSettings s;
    s.Enabled = AddBorderCheck->Checked();
    s.Zigzag = ZigzagRadio->Checked();
    // For example, only Left and Top checked gives kSideLeft | kSideTop.
    s.Sides = (LeftSide->Checked() ? kSideLeft : 0) | (TopSide->Checked() ? kSideTop : 0) |
              (RightSide->Checked() ? kSideRight : 0) | (BottomSide->Checked() ? kSideBottom : 0);
    // The sizes come from the track bars only; text in a box reaches a setting through
    // NumberBoxChange, which moves the track bar.
    s.EffectSize = EffectSize.track->Position();
    s.OutlineSize = OutlineSize.track->Position();
    s.ShadowSize = ShadowSize.track->Position();
    s.BackSize = BackSize.track->Position();
    s.OutlineColor = OutlineColor->Color();
    s.ShadowColor = ShadowColor->Color();
    s.BackColor = BackColor->Color();
    return s;
}

void TBorderForm::RenderPreview() {
    // No generator is passed, so the renderer uses its own random source and a Zigzag preview may
    // tear differently on every render.
    RenderBorder(Settings(), previewSource_, preview_);
    PreviewBox->SetPicture(preview_);
    // Setting a box's text fires its OnChange, which would call NumberBoxChange and render again.
    HoldUpdates hold;
    for (NumberRow* row : {&EffectSize, &OutlineSize, &ShadowSize, &BackSize}) {
        // Rewritten only when it differs, so typing in a box keeps its caret.
        const std::string shown = std::to_string(row->track->Position());
        if (row->box->Text() != shown) row->box->SetText(shown);
    }
}

void TBorderForm::NumberBoxChange(NumberRow& row) {
    if (!UpdatesAllowed) return;
    // Not a number: the conversion error reaches the error box, the track bar stays put.
    const int value = StrToInt(row.box->Text());
    // If the typed text differs from the track bar's number, RenderPreview writes that number back
    // into the box. For example, "07" is rewritten as "7".
    row.track->SetPosition(value);
    RenderPreview();
}

void TBorderForm::AddBorderClick() {
    // This changes visibility only; whether the border is enabled is read from the check box when
    // Settings() runs.
    if (UpdatesAllowed) ShowGroups(AddBorderCheck->Checked());
}

void TBorderForm::ShowGroups(bool visible) {
    // Lists every control except AddBorderCheck and the three buttons, so the border can always be
    // switched back on and the editor closed.
    std::vector<ui::Control*> controls{BorderGroup.get(), PreviewBox.get(), LeftSide.get(), TopSide.get(),
                                       RightSide.get(), BottomSide.get(), EffectGroup.get(), ZigzagRadio.get(),
                                       FadeRadio.get(), OutlineGroup.get(), OutlineColorLabel.get(),
                                       OutlineColor.get(), ShadowGroup.get(), ShadowColorLabel.get(),
                                       ShadowColor.get(), BackgroundGroup.get(), BackColorLabel.get(), BackColor.get()};
    for (NumberRow* row : {&EffectSize, &OutlineSize, &ShadowSize, &BackSize}) {
        controls.push_back(row->label.get());
        controls.push_back(row->track.get());
        controls.push_back(row->box.get());
        controls.push_back(row->upDown.get());
    }
    for (ui::Control* c : controls) c->SetVisible(visible);
}

void TBorderForm::ResetClick() {
    // Reloads frame.ini, discarding unsaved edits. The explicit render is needed because
    // LoadControls holds off the events that would otherwise render.
    FormCreate();
    RenderPreview();
}

void TBorderForm::OkClick() {
    WinIniStore frame = WinIniStore::InDataDir("frame.ini");
    // Saves what the controls hold, including the sizes and colours of hidden groups when Add
    // Border is off.
    SaveBorderSettings(frame, Settings());
    SetModalResult(ui::ModalResult::Ok);
}

ui::ModalResult TBorderForm::Edit() {
    // Rendering before ShowModal means the first paint already shows the current preview source.
    RenderPreview();
    // The owner is the window passed to the constructor.
    CenterOn(GetWindow(hwnd_, GW_OWNER));
    return ShowModal();
}
