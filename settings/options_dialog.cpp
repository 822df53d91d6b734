/*
 * Builds and runs the Options dialog. Its three pages come from constant design tables plus the
 * controls that need code, and TConfig owns every control. SettingsDialogState sits between
 * controls and files: WriteControls fills the controls from it, ReadControls copies them back, and
 * LoadSettings and SaveSettings move it to and from the files. Execute reloads, fills and shows
 * the dialog modally with the Hot Keys hook installed. OK checks for duplicate hotkeys, reads the
 * controls, tests the image folder and only then saves. The output bar, the refresh-time Default,
 * the default folder and the tool bars take effect at once.
 */
#include "settings/options_dialog.h"

#include <shellapi.h>
#include <shlobj.h>

#include "settings/core/app_settings.h"
#include "settings/options_ids.h"
#include "settings/project_dir.h"
#include "settings/settings.h"
#include "ui/application.h"
#include "ui/shell.h"

namespace {

// The two radio kinds differ only in the flag passed to ui::RadioButton: true for Minimize to
// Tray, the first of the close-action pair.
enum class Kind { Group, Label, Check, Radio, RadioFirst, Button };

// An id of 0 marks controls that no code looks up again after creation.
struct ControlDesign {
    Kind kind;
    int id;
    RECT rect;  // in the page's client coordinates
    const char* caption;
};

// The dialog's design: client 729 x 575, the page control and OK.
constexpr int kClientWidth = 729, kClientHeight = 575;
// The page control fills the client but for an 8 pixel margin and the strip at the bottom. OK sits
// in that strip at the right, ending 8 pixels inside the 729 width.
constexpr RECT kPageControlRect{8, 8, 721, 537};
constexpr RECT kOkRect{646, 542, 721, 567};

// Controls needing handlers or state are looked up after creation by their ids through Find.
constexpr ControlDesign kInterfaceDesign[] = {
    {Kind::Group, 0, {8, 4, 660, 88}, "Tools Bar:"},
    {Kind::Button, kIdMoveLeft, {8, 96, 73, 121}, "3"},    // arrows in the Marlett font
    {Kind::Button, kIdMoveRight, {78, 96, 143, 121}, "4"},
    {Kind::Button, kIdHide, {262, 96, 327, 121}, "6"},
    {Kind::Button, kIdShow, {332, 96, 397, 121}, "5"},
    {Kind::Button, kIdResetBars, {595, 96, 660, 121}, "Reset"},
    {Kind::Group, 0, {8, 126, 660, 186}, "Hide Button:"},
    {Kind::Check, kIdAutoStart, {16, 196, 330, 214}, "Auto Start when windows startup"},
    {Kind::Check, kIdShowToolsBar, {16, 218, 330, 236}, "Show the Tools Bar after capture"},
    {Kind::Check, kIdPlaySound, {16, 240, 330, 258}, "Play Sound after capture"},
    {Kind::Check, kIdCheckUpdate, {16, 262, 330, 280}, "Check new update at startup"},
    {Kind::Group, 0, {340, 192, 660, 284}, "Delay Time"},
    {Kind::Label, 0, {352, 216, 470, 232}, "Delay before capture:"},
    {Kind::Label, 0, {352, 252, 650, 268}, "Increase this on slow computers"},
    {Kind::Group, 0, {8, 292, 330, 392}, "On window close"},
    {Kind::RadioFirst, kIdMinimizeToTray, {20, 312, 220, 330}, "Minimize to Tray"},
    {Kind::Radio, kIdExit, {20, 334, 220, 352}, "Exit"},
    {Kind::Check, kIdNotCloseAsk, {20, 362, 260, 380}, "Don't show it again"},
    {Kind::Group, 0, {340, 292, 660, 392}, "Fixed Region Size"},
    {Kind::Label, 0, {352, 318, 420, 334}, "Set Size:"},
    {Kind::Label, 0, {352, 356, 420, 372}, "New Size:"},
    {Kind::Label, 0, {486, 356, 496, 372}, "x"},
};
// Rectangles for controls created in code. The shown bar is 52 high for its captioned 46-wide
// buttons; the hidden bar is 38 high for 39-wide buttons without captions.
constexpr RECT kShownBarRect{18, 26, 650, 78};
constexpr RECT kHiddenBarRect{18, 144, 650, 182};
constexpr RECT kDelayListRect{476, 212, 590, 233};
constexpr RECT kFixedListRect{420, 314, 560, 335};
constexpr RECT kFixedWidthRect{420, 352, 482, 373};
constexpr RECT kFixedHeightRect{500, 352, 562, 373};

constexpr ControlDesign kOutputDesign[] = {
    {Kind::Group, 0, {8, 4, 660, 88}, "Output to:"},
    {Kind::Group, 0, {8, 96, 660, 152}, "Files Save Folder:"},
    {Kind::Label, 0, {20, 122, 98, 138}, "Image Folder:"},
    {Kind::Button, kIdOpenFolder, {440, 116, 505, 141}, "Open"},
    {Kind::Button, kIdSetFolder, {515, 116, 580, 141}, "Set"},
    {Kind::Button, kIdDefaultFolder, {590, 116, 655, 141}, "Default"},
    {Kind::Group, 0, {8, 160, 660, 264}, "Additional Output"},
    {Kind::Check, kIdCaptureMouseBox, {20, 180, 300, 198}, "Capture Mouse Cursor"},
    {Kind::Check, kIdAutoBorderBox, {20, 206, 200, 224}, "Auto Add Border"},
    {Kind::Button, kIdSetBorder, {210, 203, 275, 228}, "Set"},
    {Kind::Check, kIdAutoWatermarkBox, {20, 234, 200, 252}, "Auto Add Watermark"},
    {Kind::Button, kIdSetWatermark, {210, 231, 275, 256}, "Set"},
    {Kind::Group, 0, {8, 272, 330, 328}, "Ourtput Default Format:"},
    {Kind::Group, 0, {340, 272, 660, 328}, "Jpg file compression:"},
    {Kind::Group, 0, {8, 336, 660, 392}, "Auto Scroll"},
    {Kind::Label, 0, {20, 360, 160, 376}, "Auto-scroll refresh time:"},
    {Kind::Label, 0, {236, 360, 316, 376}, "milliseconds"},
    {Kind::Button, kIdRefreshDefault, {320, 355, 385, 380}, "Default"},
};
// The output bar takes the same rectangle as the shown tool bar, on its own page.
constexpr RECT kOutputBarRect{18, 26, 650, 78};
constexpr RECT kImageFolderRect{100, 118, 432, 139};
constexpr RECT kFormatListRect{20, 294, 140, 315};
constexpr RECT kJpgSliderRect{350, 290, 600, 320};
constexpr RECT kJpgLabelRect{606, 296, 650, 312};
constexpr RECT kRefreshTimeRect{165, 356, 227, 377};

// Indexed by tool tag. Only the shown bar displays captions.
constexpr const char* kToolCaptions[kToolCount] = {"Full", "Active", "Window", "Shape",
                                                   "Polygon", "Region", "Scroll", "Picker"};

// The picture index is kept apart from the mode because the orders differ. Mode 4, Mail, uses
// picture 5, for example.
struct OutputButtonDesign {
    const char* caption;
    int image;
};
// By OutputMode; the pictures are the output image list's.
constexpr OutputButtonDesign kOutputButtons[] = {
    {"Ask", 0},  {"Save as", 1}, {"Save", 2},   {"Copy", 3}, {"Mail", 5},
    {"Print", 6}, {"Editor", 4}, {"Word", 7}, {"PPT", 8},
};
// Their buttons are shown or hidden by the constructor from the wordButton and powerPointButton
// arguments.
constexpr int kWordMode = 7, kPowerPointMode = 8;

// The dialog state keeps the list position (DelayIndex), not the text.
const std::vector<std::string> kDelayItems = {"0 ms",   "100 ms", "200 ms", "300 ms",  "400 ms",
                                              "600 ms", "800 ms", "1 sec",  "1.5 sec", "2 sec"};
// Index 0 is the blank entry. Typing in the width or height field selects it.
const std::vector<std::string> kFixedSizeItems = {
    "",           "320 x 240",   "400 x 300",  "640 x 480",   "800 x 600",   "1024 x 768",  "1280 x 800",
    "1280 x 1024", "1366 x 768", "1440 x 900", "1680 x 1050", "1600 x 1200", "1920 x 1080", "1920 x 1200"};
// FormatIndex stores the position in this list.
const std::vector<std::string> kFormatItems = {"BMP", "JPG", "PNG", "GIF"};

// Created on the first call and kept for the program's life. The four arrow buttons share it
// across every dialog built. A height of -14 asks for a character height of 14 pixels.
HFONT ArrowFont() {
    static ui::FontHandle font(CreateFontA(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET,
                                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                           DEFAULT_PITCH, "Marlett"));
    return font.Get();
}

// Compares a screen point with the whole window rectangle, borders included.
bool Contains(HWND window, POINT screen) {
    RECT r;
    GetWindowRect(window, &r);
    return PtInRect(&r, screen) != FALSE;
}

int CALLBACK BrowseCallback(HWND hwnd, UINT msg, LPARAM, LPARAM data) {
    // Preselects the start folder once the browser is ready. TRUE marks the data value as a path
    // string.
    if (msg == BFFM_INITIALIZED) SendMessageA(hwnd, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

// The system folder browser starting at `start`; "" when cancelled.
std::string BrowseForFolder(HWND owner, const std::string& start) {
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.lpszTitle = "Please choose directory";
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = &BrowseCallback;
    // The string behind this pointer outlives the modal browser call, since `start` is held for
    // the whole function.
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    LPITEMIDLIST items = SHBrowseForFolderA(&info);
    // A null item list means the user cancelled.
    if (!items) return "";
    char path[MAX_PATH] = {};
    // The item list is freed on both outcomes. A failed path lookup also yields "".
    const BOOL found = SHGetPathFromIDListA(items, path);
    CoTaskMemFree(items);
    return found ? path : "";
}

}  // namespace

// Takes ownership and returns the control itself. The reference is taken before the pointer moves
// into controls_, and the object does not move.
template <typename T>
T& TConfig::Own(std::unique_ptr<T> control) {
    T& ref = *control;
    controls_.push_back(std::move(control));
    return ref;
}

namespace {

// Creates a page's table of simple controls; returns them by id.
std::vector<std::pair<int, ui::Control*>> CreateDesign(const ControlDesign* design, size_t count, HWND parent,
                                                       std::vector<std::unique_ptr<ui::Control>>& owner) {
    // `owner` keeps every control alive. The returned pointers stay valid only while those
    // controls are kept.
    std::vector<std::pair<int, ui::Control*>> made;
    for (size_t i = 0; i < count; ++i) {
        const ControlDesign& d = design[i];
        const ui::CreateArgs args{.parent = parent, .rect = d.rect, .caption = d.caption, .id = d.id};
        std::unique_ptr<ui::Control> c;
        switch (d.kind) {
            case Kind::Group: c = std::make_unique<ui::GroupBox>(args); break;
            case Kind::Label: c = std::make_unique<ui::Label>(args); break;
            case Kind::Check: c = std::make_unique<ui::CheckBox>(args); break;
            case Kind::Radio: c = std::make_unique<ui::RadioButton>(args, false); break;
            case Kind::RadioFirst: c = std::make_unique<ui::RadioButton>(args, true); break;
            case Kind::Button: c = std::make_unique<ui::Button>(args); break;
        }
        // Controls with id 0 are listed too. Find is never asked for that id.
        made.emplace_back(d.id, c.get());
        owner.push_back(std::move(c));
    }
    return made;
}

// The cast is unchecked, so the caller must name the type the design table gave that id. The
// result is null when no entry has the id.
template <typename T>
T* Find(const std::vector<std::pair<int, ui::Control*>>& made, int id) {
    for (const auto& [i, c] : made)
        if (i == id) return static_cast<T*>(c);
    return nullptr;
}

}  // namespace

// barsEditor_ edits SettingsDialogState.Bars in place. The bars shown in the dialog and the state
// are therefore the same data.
TConfig::TConfig(const TConfigArgs& configArgs) : args_(configArgs), barsEditor_(SettingsDialogState.Bars) {
    ui::FormArgs args;
    args.className = "TConfig";
    args.caption = "Options";
    args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    args.clientWidth = kClientWidth;
    args.clientHeight = kClientHeight;
    args.owner = args_.owner;
    CreateWindowFrom(args);
    // Only a close box in the title bar.
    SendMessageA(hwnd_, WM_SETICON, ICON_BIG, 0);
    keyPreview = true;
    dialogNavigation = true;

    // One list shared by both tool bars. Icons go in tag order, so a tool's image index equals its
    // tag.
    toolImages_.Reset(ImageList_Create(32, 32, ILC_COLOR32, static_cast<int>(args_.toolIcons.size()), 0));
    for (HICON icon : args_.toolIcons) ImageList_AddIcon(toolImages_.Get(), icon);

    // Pages are added in order, Interface, Hot Keys, Output, so index 0 in SetActivePage is
    // Interface.
    pages_ = std::make_unique<ui::PageControl>(hwnd_, kPageControlRect);
    SetWindowLongPtrA(pages_->Handle(), GWLP_ID, kIdPageControl);
    CreateInterfacePage(pages_->AddPage("Interface"));
    hotkeys_ = std::make_unique<THotkeyPage>(pages_->AddPage("Hot Keys"), args_.toolIcons);
    CreateOutputPage(pages_->AddPage("Output"));
    auto& ok = Own(std::make_unique<ui::Button>(ui::CreateArgs{.parent = hwnd_, .rect = kOkRect, .caption = "OK", .id = kIdOptionsOk}));
    ok.OnClick = [this] { OkClick(); };

    // This must follow CreateOutputPage, which sets outputBar_.
    outputBar_->SetButtonVisible(kWordMode, args_.wordButton);
    outputBar_->SetButtonVisible(kPowerPointMode, args_.powerPointButton);
    // The settings into the program; a malformed value is reported, start-up goes on.
    ui::Guarded([] { LoadSettings(); });
    // Runs even when loading stopped at a malformed value. The controls then show whatever was
    // read before it.
    WriteControls();
    pages_->SetActivePage(0);
}

TConfig::~TConfig() = default;

void TConfig::CreateInterfacePage(ui::Page& page) {
    const HWND parent = page.Handle();
    const auto made = CreateDesign(kInterfaceDesign, std::size(kInterfaceDesign), parent, controls_);
    moveLeft_ = Find<ui::Button>(made, kIdMoveLeft);
    moveRight_ = Find<ui::Button>(made, kIdMoveRight);
    hide_ = Find<ui::Button>(made, kIdHide);
    show_ = Find<ui::Button>(made, kIdShow);
    // FALSE sets the font without an immediate redraw.
    for (ui::Button* arrow : {moveLeft_, moveRight_, hide_, show_})
        SendMessageA(arrow->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(ArrowFont()), FALSE);
    autoStart_ = Find<ui::CheckBox>(made, kIdAutoStart);
    showToolsBar_ = Find<ui::CheckBox>(made, kIdShowToolsBar);
    playSound_ = Find<ui::CheckBox>(made, kIdPlaySound);
    checkUpdate_ = Find<ui::CheckBox>(made, kIdCheckUpdate);
    minimizeToTray_ = Find<ui::RadioButton>(made, kIdMinimizeToTray);
    exit_ = Find<ui::RadioButton>(made, kIdExit);
    notCloseAsk_ = Find<ui::CheckBox>(made, kIdNotCloseAsk);

    // Each bar gets all eight tool buttons with the same handlers. ShowBars then passes it the
    // order from SettingsDialogState.Bars.
    const auto makeBar = [&](const RECT& rect, int id, int width, int height, bool captions) {
        auto bar = std::make_unique<ui::ButtonBar>(ui::ButtonBarArgs{
            .parent = parent, .rect = rect, .buttonWidth = width, .buttonHeight = height,
            .images = toolImages_.Get(), .checkGroup = true, .showCaptions = captions, .dragButtons = true});
        SetWindowLongPtrA(bar->Handle(), GWLP_ID, id);
        for (int tag = 0; tag < kToolCount; ++tag)
            bar->Add(ui::BarButton{.caption = kToolCaptions[tag], .image = tag, .tag = tag, .onClick = [this, tag] {
                barsEditor_.Select(tag);
                ShowBars();
            }});
        // Drops are accepted over either bar. Both tests use screen coordinates.
        bar->CanDrop = [this](POINT at) { return Contains(shownBar_->Handle(), at) || Contains(hiddenBar_->Handle(), at); };
        bar->OnDragDrop = [this](int tag, POINT at) {
            // The shown bar wins when the point is over it; otherwise it is the hidden bar, the
            // only other place CanDrop allows. The client x becomes the drop x for DropToolButton.
            const bool onShown = Contains(shownBar_->Handle(), at);
            POINT local = at;
            ScreenToClient(onShown ? shownBar_->Handle() : hiddenBar_->Handle(), &local);
            barsEditor_.Drop(tag, onShown, local.x);
            BarsChanged();
        };
        // The pointer is kept before ownership moves into bars_.
        ui::ButtonBar* raw = bar.get();
        bars_.push_back(std::move(bar));
        return raw;
    };
    shownBar_ = makeBar(kShownBarRect, kIdShownBar, kShownBarButtonWidth, 52, true);
    hiddenBar_ = makeBar(kHiddenBarRect, kIdHiddenBar, kHiddenBarButtonWidth, 38, false);

    // Each arrow runs the editor, then BarsChanged. That redraws the bars and passes the layout to
    // ShowToolbarLayout at once, before any OK.
    moveLeft_->OnClick = [this] { barsEditor_.MoveLeft(); BarsChanged(); };
    moveRight_->OnClick = [this] { barsEditor_.MoveRight(); BarsChanged(); };
    hide_->OnClick = [this] { barsEditor_.Hide(); BarsChanged(); };
    show_->OnClick = [this] { barsEditor_.Show(); BarsChanged(); };
    Find<ui::Button>(made, kIdResetBars)->OnClick = [this] { barsEditor_.Reset(); BarsChanged(); };

    delayList_ = &Own(std::make_unique<ui::ComboBox>(
        ui::CreateArgs{.parent = parent, .rect = kDelayListRect, .id = kIdDelayList}, kDelayItems));
    fixedSizeList_ = &Own(std::make_unique<ui::ComboBox>(
        ui::CreateArgs{.parent = parent, .rect = kFixedListRect, .id = kIdFixedSizeList}, kFixedSizeItems));
    fixedWidth_ = &Own(std::make_unique<ui::NumberEdit>(
        ui::CreateArgs{.parent = parent, .rect = kFixedWidthRect, .id = kIdFixedWidth}, 0, kFixedSizeMax));
    fixedHeight_ = &Own(std::make_unique<ui::NumberEdit>(
        ui::CreateArgs{.parent = parent, .rect = kFixedHeightRect, .id = kIdFixedHeight}, 0, kFixedSizeMax));
    // Both numbers are set under updating_, so their OnChange does not reset the list to the blank
    // entry. Example: choosing "800 x 600" fills 800 and 600 and leaves that entry selected. An
    // entry with no parsed size changes nothing.
    fixedSizeList_->OnChange = [this] {
        const auto size = ParseFixedSizePreset(fixedSizeList_->ItemText(fixedSizeList_->ItemIndex()));
        if (!size) return;
        updating_ = true;
        fixedWidth_->SetNumber(size->first);
        fixedHeight_->SetNumber(size->second);
        updating_ = false;
    };
    for (ui::NumberEdit* field : {fixedWidth_, fixedHeight_})
        field->OnChange = [this] {
            if (!updating_) fixedSizeList_->SetItemIndex(0);
        };
}

void TConfig::CreateOutputPage(ui::Page& page) {
    const HWND parent = page.Handle();
    const auto made = CreateDesign(kOutputDesign, std::size(kOutputDesign), parent, controls_);
    captureMouse_ = Find<ui::CheckBox>(made, kIdCaptureMouseBox);
    autoBorder_ = Find<ui::CheckBox>(made, kIdAutoBorderBox);
    autoWatermark_ = Find<ui::CheckBox>(made, kIdAutoWatermarkBox);
    setBorder_ = Find<ui::Button>(made, kIdSetBorder);
    setWatermark_ = Find<ui::Button>(made, kIdSetWatermark);

    // Each button's tag is its OutputMode, so CheckedTag gives the mode directly.
    auto bar = std::make_unique<ui::ButtonBar>(ui::ButtonBarArgs{
        .parent = parent, .rect = kOutputBarRect, .buttonWidth = 46, .buttonHeight = 52,
        .images = args_.outputImages, .checkGroup = true});
    SetWindowLongPtrA(bar->Handle(), GWLP_ID, kIdOutputBar);
    for (int mode = 0; mode < static_cast<int>(std::size(kOutputButtons)); ++mode)
        bar->Add(ui::BarButton{.caption = kOutputButtons[mode].caption, .image = kOutputButtons[mode].image,
                               .tag = mode, .onClick = [mode] {
                                   // Takes effect at once, OK or not.
                                   SettingsDialogState.OutputButton = mode;
                                   AppSettings.OutputMode = mode;
                               }});
    outputBar_ = bar.get();
    bars_.push_back(std::move(bar));

    imageFolder_ = &Own(std::make_unique<ui::Edit>(ui::CreateArgs{
        .parent = parent, .rect = kImageFolderRect, .style = ES_READONLY, .exStyle = WS_EX_CLIENTEDGE,
        .id = kIdImageFolder}));
    // Opens whatever the field shows, which may be a folder chosen with Set but not yet stored.
    Find<ui::Button>(made, kIdOpenFolder)->OnClick = [this] {
        ShellExecuteA(hwnd_, "open", imageFolder_->Text().c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    };
    Find<ui::Button>(made, kIdSetFolder)->OnClick = [this] { SetFolderClick(); };
    Find<ui::Button>(made, kIdDefaultFolder)->OnClick = [this] { DefaultFolderClick(); };
    // With no editor supplied, the click does nothing. Otherwise the box shows
    // AppSettings.AutoBorder as it stands after the editor returns.
    setBorder_->OnClick = [this] {
        if (!args_.editBorder || !*args_.editBorder) return;
        (*args_.editBorder)();
        autoBorder_->SetChecked(AppSettings.AutoBorder);
    };
    setWatermark_->OnClick = [this] {
        if (!args_.editWatermark || !*args_.editWatermark) return;
        (*args_.editWatermark)();
        autoWatermark_->SetChecked(AppSettings.AutoWatermark);
    };

    formatList_ = &Own(std::make_unique<ui::ComboBox>(
        ui::CreateArgs{.parent = parent, .rect = kFormatListRect, .id = kIdFormatList}, kFormatItems));
    jpgSlider_ = &Own(std::make_unique<ui::TrackBar>(
        ui::CreateArgs{.parent = parent, .rect = kJpgSliderRect, .id = kIdJpgSlider}, 0, 100, 10, 1));
    // The design position is set before the handler exists, so slider_ and the label are first
    // synced in WriteControls.
    jpgSlider_->SetPosition(TSliderLabel::kDesignPosition);
    jpgLabel_ = &Own(std::make_unique<ui::Label>(ui::CreateArgs{.parent = parent, .rect = kJpgLabelRect, .id = kIdJpgLabel}));
    jpgSlider_->OnChange = [this] {
        // The label text changes only when slider_ reports a changed position.
        if (slider_.SetPosition(jpgSlider_->Position())) jpgLabel_->SetText(slider_.Label());
    };

    refreshTime_ = &Own(std::make_unique<ui::NumberEdit>(
        ui::CreateArgs{.parent = parent, .rect = kRefreshTimeRect, .id = kIdRefreshTime}, kRefreshTimeMin,
        kRefreshTimeMax, kRefreshTimeStep));
    // Like the output bar, this takes effect at once in the field, the dialog state and
    // AppSettings.
    Find<ui::Button>(made, kIdRefreshDefault)->OnClick = [this] {
        refreshTime_->SetNumber(kRefreshTimeDefault);
        SettingsDialogState.RefreshTime = kRefreshTimeDefault;
        AppSettings.ScrollTime = kRefreshTimeDefault;
    };
}

void TConfig::WriteControls() {
    const TSettingsDialogState& s = SettingsDialogState;
    // While updating_ is set, filling the width and height fields leaves the fixed-size list
    // alone.
    updating_ = true;
    ShowBars();
    autoStart_->SetChecked(s.AutoStartBox);
    showToolsBar_->SetChecked(s.ShowToolsBarBox);
    playSound_->SetChecked(s.PlaySoundBox);
    checkUpdate_->SetChecked(s.CheckUpdateBox);
    delayList_->SetItemIndex(s.DelayIndex);
    minimizeToTray_->SetChecked(s.MinimizeToTrayRadio);
    exit_->SetChecked(s.ExitRadio);
    notCloseAsk_->SetChecked(s.NotCloseAskBox);
    fixedWidth_->SetNumber(s.FixedWidth);
    fixedHeight_->SetNumber(s.FixedHeight);
    hotkeys_->WriteFields();
    outputBar_->SetChecked(s.OutputButton);
    imageFolder_->SetText(s.ImageFolderField);
    captureMouse_->SetChecked(s.CaptureMouseBox);
    autoBorder_->SetChecked(s.AutoBorderBox);
    autoWatermark_->SetChecked(s.AutoWatermarkBox);
    formatList_->SetItemIndex(s.FormatIndex);
    jpgSlider_->SetPosition(s.JpgSlider);
    // The slider's OnChange may or may not run from SetPosition, so the label is synced here
    // directly.
    if (slider_.SetPosition(s.JpgSlider)) jpgLabel_->SetText(slider_.Label());
    refreshTime_->SetNumber(s.RefreshTime);
    updating_ = false;
}

void TConfig::ReadControls() {
    TSettingsDialogState& s = SettingsDialogState;
    s.AutoStartBox = autoStart_->Checked();
    s.ShowToolsBarBox = showToolsBar_->Checked();
    s.PlaySoundBox = playSound_->Checked();
    s.CheckUpdateBox = checkUpdate_->Checked();
    s.DelayIndex = delayList_->ItemIndex();
    s.MinimizeToTrayRadio = minimizeToTray_->Checked();
    s.ExitRadio = exit_->Checked();
    s.NotCloseAskBox = notCloseAsk_->Checked();
    // Out-of-range numbers are clamped; the digits-only fields hold nothing else.
    s.FixedWidth = FieldNumber(fixedWidth_->Text(), 0, kFixedSizeMax).value_or(s.FixedWidth);
    s.FixedHeight = FieldNumber(fixedHeight_->Text(), 0, kFixedSizeMax).value_or(s.FixedHeight);
    // The checked button's tag, which is the output mode.
    s.OutputButton = outputBar_->CheckedTag();
    s.ImageFolderField = imageFolder_->Text();
    s.CaptureMouseBox = captureMouse_->Checked();
    s.AutoBorderBox = autoBorder_->Checked();
    s.AutoWatermarkBox = autoWatermark_->Checked();
    // With no format selected the previous FormatIndex stays.
    if (formatList_->ItemIndex() >= 0) s.FormatIndex = formatList_->ItemIndex();
    s.JpgSlider = jpgSlider_->Position();
    s.RefreshTime = FieldNumber(refreshTime_->Text(), kRefreshTimeMin, kRefreshTimeMax).value_or(s.RefreshTime);
    // Show what will be stored.
    updating_ = true;
    // updating_ is set, so rewriting the fields does not reset the fixed-size list to blank.
    fixedWidth_->SetNumber(s.FixedWidth);
    fixedHeight_->SetNumber(s.FixedHeight);
    refreshTime_->SetNumber(s.RefreshTime);
    updating_ = false;
}

// The order comes from the dialog state; the pressed button and the enabled arrows come from the
// editor, where -1 means none pressed.
void TConfig::ShowBars() {
    shownBar_->SetOrder(SettingsDialogState.Bars.Shown);
    hiddenBar_->SetOrder(SettingsDialogState.Bars.Hidden);
    shownBar_->SetChecked(barsEditor_.SelectedShown());
    hiddenBar_->SetChecked(barsEditor_.SelectedHidden());
    moveLeft_->SetEnabled(barsEditor_.MoveLeftEnabled());
    moveRight_->SetEnabled(barsEditor_.MoveRightEnabled());
    hide_->SetEnabled(barsEditor_.HideEnabled());
    show_->SetEnabled(barsEditor_.ShowEnabled());
}

void TConfig::BarsChanged() {
    ShowBars();
    ShowToolbarLayout(SettingsDialogState.Bars);
}

void TConfig::SetFolderClick() {
    std::string folder = BrowseForFolder(hwnd_, imageFolder_->Text());
    if (folder.empty()) return;
    // Example: "D:\Shots" becomes "D:\Shots\". A root such as "C:\" already ends in a backslash
    // and is kept. Nothing is stored until OK.
    if (folder.back() != '\\') folder += '\\';
    imageFolder_->SetText(folder);
}

void TConfig::DefaultFolderClick() {
    // Unlike Set, this stores at once. DefaultImageFolder has no trailing backslash, so one is
    // added, and the field shows ImageDir as stored.
    TheProjectDir().SetImageDir(DefaultImageFolder() + "\\");
    imageFolder_->SetText(TheProjectDir().ImageDir);
}

bool TConfig::ImageFolderUsable() {
    std::string folder = imageFolder_->Text();
    while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    char probe[MAX_PATH] = {};
    // Short-circuits: an empty folder fails before anything is created. GetTempFileNameA with 0
    // creates a real file, which proves the folder is writable and is deleted right after.
    const bool usable = !folder.empty() && ForceDirectories(folder) &&
                        GetTempFileNameA(folder.c_str(), "pxm", 0, probe) != 0;
    if (usable) {
        DeleteFileA(probe);
        return true;
    }
    // The message quotes the field as entered, before the trailing backslashes were removed.
    ShowProgramMessage("The image folder cannot be created or written:\n\n" + imageFolder_->Text() +
                           "\n\nPlease choose another folder.",
                       MB_OK, hwnd_);
    return false;
}

void TConfig::OkClick() {
    // Duplicates stop OK before anything is read. ReadControls runs before the folder test, so the
    // state holds the entered values even when OK stops there. Only after both checks pass are the
    // layout applied and the files written; the modal result then ends ShowModal.
    if (!hotkeys_->CheckDuplicates(hwnd_)) return;
    ReadControls();
    if (!ImageFolderUsable()) return;
    ShowToolbarLayout(SettingsDialogState.Bars);
    SaveSettings();
    SetModalResult(ui::ModalResult::Ok);
}

void TConfig::FormKeyDown(WORD& key) {
    if (key != VK_ESCAPE) return;
    // The key is zeroed so Escape goes no further. Closing skips ReadControls and SaveSettings,
    // but changes that took effect at once remain.
    key = 0;
    Close();
}

void TConfig::Execute() {
    // Each showing starts from the files, so edits left in the dialog state by a closed showing
    // are replaced. The selection is cleared before the controls are filled.
    LoadSettings();
    barsEditor_.ClearSelection();
    WriteControls();
    // The editors' buttons only where those editors exist.
    setBorder_->SetVisible(args_.editBorder && *args_.editBorder);
    setWatermark_->SetVisible(args_.editWatermark && *args_.editWatermark);
    CenterOn(nullptr);
    // The hook lives only for ShowModal. Its destruction on return also clears any red fields.
    THotkeyPage::HookScope hook(*hotkeys_);
    ShowModal();
}
