/*
 * Builds the region size dialog: the original size as labels, a preset list, two number fields,
 * and OK and Cancel. Choosing a preset fills both fields, and typing in either field sets the list
 * back to its first entry. The settingFields_ flag stops the fields' change handler from resetting
 * the list while code fills them. The caller reads NewSize once ShowModal has returned.
 */
#include "capture/region_size_form.h"

#include <cstdlib>

#include "ui/handles.h"

namespace {

// The buttons are placed from the client's right edge, e.g. OK spans 262-164 = 98 to 262-88 = 174.
constexpr int kClientWidth = 262;
constexpr int kClientHeight = 150;

}  // namespace

TRegionSizeForm::TRegionSizeForm(HWND owner, capture::RegionSize original) {
    ui::FormArgs args;
    args.className = "PixmoorRegionSizeForm";
    args.caption = "Setting Region Size";
    args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.exStyle = WS_EX_TOPMOST;
    args.clientWidth = kClientWidth;
    args.clientHeight = kClientHeight;
    args.owner = owner;
    CreateWindowFrom(args);
    frame_.Attach(*this);
    customPaint = true;
    dialogNavigation = true;
    keyPreview = true;

    const HFONT font = ui::skin::Font();
    auto caption = [&](RECT r, const char* text) {
        captions_.push_back(std::make_unique<ui::Label>(ui::CreateArgs{.parent = hwnd_, .rect = r, .caption = text, .font = font}));
    };
    caption({12, 16, 100, 34}, "Original Size:");
    Label3 = std::make_unique<ui::Label>(ui::CreateArgs{
        .parent = hwnd_, .rect = {110, 16, 152, 34}, .caption = std::to_string(original.width), .font = font});
    caption({173, 16, 183, 34}, "x");
    Label4 = std::make_unique<ui::Label>(ui::CreateArgs{
        .parent = hwnd_, .rect = {185, 16, 240, 34}, .caption = std::to_string(original.height), .font = font});

    caption({12, 48, 100, 66}, "Set Size:");
    ComboBox1 = std::make_unique<ui::ComboBox>(
        ui::CreateArgs{.parent = hwnd_, .rect = {110, 44, 244, 68}, .style = WS_GROUP, .id = 101, .font = font},
        capture::RegionPresets());

    caption({12, 82, 100, 100}, "New Size:");
    Edit1 = std::make_unique<ui::NumberEdit>(
        ui::CreateArgs{.parent = hwnd_, .rect = {110, 78, 169, 100}, .style = WS_GROUP, .id = 102, .font = font}, 0,
        capture::kRegionSideMax);
    caption({173, 82, 183, 100}, "x");
    Edit2 = std::make_unique<ui::NumberEdit>(
        ui::CreateArgs{.parent = hwnd_, .rect = {185, 78, 244, 100}, .style = WS_GROUP, .id = 104, .font = font}, 0,
        capture::kRegionSideMax);
    // The four-character limit caps typed text separately from the number edits' range of 0 to
    // kRegionSideMax.
    for (ui::NumberEdit* field : {Edit1.get(), Edit2.get()})
        SendMessageA(field->Handle(), EM_LIMITTEXT, 4, 0);  // 9999 at most

    Button1 = std::make_unique<ui::Button>(ui::CreateArgs{.parent = hwnd_,
                                                          .rect = {kClientWidth - 164, 114, kClientWidth - 88, 139},
                                                          .caption = "OK",
                                                          .style = BS_DEFPUSHBUTTON | WS_GROUP,
                                                          .id = IDOK,
                                                          .font = font});
    Button2 = std::make_unique<ui::Button>(ui::CreateArgs{.parent = hwnd_,
                                                          .rect = {kClientWidth - 82, 114, kClientWidth - 6, 139},
                                                          .caption = "Cancel",
                                                          .id = IDCANCEL,
                                                          .font = font});

    // The flag stays raised while the fields get the original size. Only after that is the list
    // set to its first entry.
    settingFields_ = true;
    Edit1->SetNumber(original.width);
    Edit2->SetNumber(original.height);
    settingFields_ = false;
    ComboBox1->SetItemIndex(0);

    // The handlers are attached after the initial fills. Edit2 shares Edit1's handler, so a change
    // in either field resets the list.
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit1Change(); };
    Button1->OnClick = [this] { SetModalResult(ui::ModalResult::Ok); };
    Button2->OnClick = [this] { SetModalResult(ui::ModalResult::Cancel); };
}

capture::RegionSize TRegionSizeForm::NewSize() const {
    // Digits only, at most four of them; an emptied field counts as 0.
    return {std::atoi(Edit1->Text().c_str()), std::atoi(Edit2->Text().c_str())};
}

void TRegionSizeForm::ComboBox1Change() {
    const int index = ComboBox1->ItemIndex();
    // Index 0 is the entry the fields reset the list to, and -1 means nothing is selected; neither
    // one fills the fields.
    if (index <= 0) return;
    const std::optional<capture::RegionSize> size = capture::ParsePreset(ComboBox1->ItemText(index));
    // A preset text that does not parse leaves the fields as they are.
    if (!size) return;
    // Filling the fields must not clear the preset just chosen.
    settingFields_ = true;
    Edit1->SetNumber(size->width);
    Edit2->SetNumber(size->height);
    settingFields_ = false;
}

void TRegionSizeForm::Edit1Change() {
    // Skips resets caused by a preset or the initial fill, so only the user's own edits return the
    // list to entry 0.
    if (settingFields_) return;
    ComboBox1->SetItemIndex(0);
}

void TRegionSizeForm::FormKeyDown(WORD& key) {
    // Esc closes even while the preset list has the focus.
    if (key == VK_ESCAPE && !SendMessageA(ComboBox1->Handle(), CB_GETDROPPEDSTATE, 0, 0)) {
        SetModalResult(ui::ModalResult::Cancel);
        key = 0;
    }
}

void TRegionSizeForm::OnPaint(HDC dc, const RECT& client) {
    // The whole client area is filled with the dialog face, then a one-pixel rule is drawn at y
    // 108, between the fields and the buttons.
    ui::BrushHandle face(CreateSolidBrush(ui::skin::kDialogFace));
    FillRect(dc, &client, face.Get());
    ui::BrushHandle line(CreateSolidBrush(ui::skin::kSeparator));
    const RECT rule{0, 108, client.right, 109};
    FillRect(dc, &rule, line.Get());
}
