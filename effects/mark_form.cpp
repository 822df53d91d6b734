/*
 * A modal dialog that edits the watermark settings kept in Mark.ini and shows their effect on a
 * sample picture. The constructor builds the controls, wires their events to RunPreview and loads
 * the file into them. ReadControls and WriteControls translate between the controls and a
 * WatermarkSettings, which the shared load, save and draw functions consume. RunPreview draws over
 * the sample into a 320x240 buffer that OnPaint blits, and the file-level MarkBusy flag keeps the
 * dialog's own control updates from starting previews.
 */
#include "effects/mark_form.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <exception>

#include "effects/core/picture_filter.h"
#include "effects/core/watermark_render.h"
#include "effects/mark_form_ids.h"
#include "effects/gdi_text_drawer.h"
#include "effects/watermark_assets.h"
#include "settings/core/app_settings.h"
#include "settings/win_ini_store.h"
#include "ui/application.h"
#include "ui/color_swatch.h"
#include "ui/common_dialogs.h"
#include "ui/image_file.h"
#include "ui/scope_exit.h"

namespace {

// Guards the preview against re-entry and against the change handlers while the dialog
// writes its own controls.
bool MarkBusy = false;

// Sets the busy flag for the life of the scope.
struct BusyScope {
    // The flag is cleared at scope exit, including when the scope unwinds through an exception.
    BusyScope() { MarkBusy = true; }
    ui::ScopeExit<void (*)()> clear{[] { MarkBusy = false; }};
};

constexpr int kClientWidth = 720;
constexpr int kClientHeight = 520;
// The etched frame sits two pixels outside the image drawn at kPreviewAt.
constexpr RECT kPreviewFrame{12, 34, 336, 278};  // 324 x 244 around the 320 x 240 image
constexpr POINT kPreviewAt{14, 36};
constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 240;
constexpr RECT kPositionGroup{12, 292, 336, 424};
constexpr RECT kImageGroup{348, 17, 708, 138};
constexpr RECT kTextGroup{348, 157, 708, 374};
constexpr RECT kFrameGroup{348, 391, 708, 474};
// Index order matches TextSide 0..3, so a list index converts straight to a side.
constexpr const char* kSides[] = {"Left", "Top", "Right", "Bottom"};

// The index of a face in the face list (exact comparison), or -1.
int FaceIndexIn(const std::vector<std::string>& faces, const std::string& face) {
    // Case-sensitive; returns -1 when the face is absent.
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i] == face) return static_cast<int>(i);
    return -1;
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A directory with the given name does not count as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

HICON LoadGlyph(const char* name, int size) {
    // Loads the icon by resource name from the running executable, at size x size pixels.
    return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_ICON, size, size, 0));
}

ui::FontHandle StyledFont(LONG weight, bool italic, bool underline) {
    LOGFONTA lf{};
    GetObjectA(ui::skin::Font(), sizeof lf, &lf);
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    return ui::FontHandle(CreateFontIndirectA(&lf));
}

// The caption is drawn with an opaque background 7 pixels above the top edge, covering the etched
// line behind it.
void PaintGroup(HDC dc, const RECT& r, const char* caption) {
    RECT edge = r;
    DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
    if (!caption) return;
    ui::SelectScope font(dc, ui::skin::CaptionFont());
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, ui::skin::kDialogFace);
    SetTextColor(dc, ui::skin::kText);
    TextOutA(dc, r.left + 10, r.top - 7, caption, static_cast<int>(strlen(caption)));
}

}  // namespace

TMarkForm::TMarkForm(HWND owner) {
    const SIZE frame = ui::skin::SkinFrame::WindowSizeFor(0, 0);
    ui::FormArgs args;
    args.className = "PixmoorMarkForm";
    args.caption = "Water Mark";
    args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.clientWidth = kClientWidth;
    args.clientHeight = kClientHeight;
    args.owner = owner;
    (void)frame;
    CreateWindowFrom(args);
    frame_.Attach(*this);
    customPaint = true;
    doubleBuffered = true;
    dialogNavigation = true;
    fadeMs = ui::skin::kFadeMs;

    // The fonts and the face list must exist before CreateControls, which hands them to the style
    // buttons and the face combo box; WireControls needs the controls.
    boldFont_ = StyledFont(FW_BOLD, false, false);
    italicFont_ = StyledFont(FW_NORMAL, true, false);
    underlineFont_ = StyledFont(FW_NORMAL, false, true);
    faces_ = InstalledFontFaces();
    CreateControls();
    WireControls();

    // The pictures and the preview buffer are ready before the settings load, which may replace
    // picture_ with the stored file.
    picture_ = LoadDefaultWatermarkPicture();
    sample_ = LoadWatermarkSample();
    preview_ = gfx::Bitmap24(kPreviewWidth, kPreviewHeight);
    // Until the first preview, the buffer shows the sample's top-left corner.
    preview_.CopyFrom(sample_, sample_.Bounds(), 0, 0);
    // A malformed Mark.ini is reported; the dialog goes on with what was read before it.
    ui::Guarded([this] { LoadWatermarkSettings(); });
}

TMarkForm::~TMarkForm() {
    // The tooltip window was created by hand with the form as owner, so it is destroyed here.
    if (tooltip_) DestroyWindow(tooltip_);
}

void TMarkForm::CreateControls() {
    const HWND p = hwnd_;
    const HFONT font = ui::skin::Font();
    const HFONT bold = ui::skin::CaptionFont();
    auto label = [&](RECT r, const char* text) {
        return std::make_unique<ui::Label>(ui::CreateArgs{.parent = p, .rect = r, .caption = text, .font = font});
    };
    // Free text, so negative steps can be typed; a wrong entry shows when it is read.
    auto number = [&](RECT r, int low, int high, int id) {
        return std::make_unique<ui::NumberEdit>(ui::CreateArgs{.parent = p, .rect = r, .id = id, .font = font}, low,
                                                high, 1, false);
    };
    auto bar = [&](RECT r, int low, int high) {
        return std::make_unique<ui::TrackBar>(ui::CreateArgs{.parent = p, .rect = r, .font = font}, low, high);
    };
    auto swatch = [&](RECT r) { return std::make_unique<ui::ColorSwatch>(ui::CreateArgs{.parent = p, .rect = r}); };

    EnabledCheck = std::make_unique<ui::CheckBox>(
        ui::CreateArgs{.parent = p, .rect = {12, 8, 260, 28}, .caption = "Add Water Mark to video", .font = bold});

    // Position: the nine buttons row by row, the steps, single or tiled.
    static const char* const kPositionGlyphs[] = {"MARKPOS0", "MARKPOS1", "MARKPOS2", "MARKPOS3", "MARKPOS4",
                                                  "MARKPOS5", "MARKPOS6", "MARKPOS7", "MARKPOS8"};
    // Example: button 5 is in column 2, row 1, at (94, 344); each tag is the anchor index 0..8.
    for (int i = 0; i < 9; ++i) {
        icons_.emplace_back(LoadGlyph(kPositionGlyphs[i], 20));
        const int x = 26 + (i % 3) * 34, y = 310 + (i / 3) * 34;
        PositionButtons[i] = std::make_unique<ui::ToggleButton>(
            ui::CreateArgs{.parent = p, .rect = {x, y, x + 30, y + 30}, .id = kMarkIdPosition0 + i, .tag = i}, icons_.back().Get());
    }
    StepXLabel = label({140, 316, 190, 334}, "X Step:");
    StepXBox = number({192, 312, 256, 334}, -100, 100, kMarkIdStepX);
    StepYLabel = label({140, 350, 190, 368}, "Y Step:");
    StepYBox = number({192, 346, 256, 368}, -100, 100, kMarkIdStepY);
    SingleRadio = std::make_unique<ui::RadioButton>(
        ui::CreateArgs{.parent = p, .rect = {140, 384, 204, 404}, .caption = "Single", .font = font}, true);
    TileRadio = std::make_unique<ui::RadioButton>(
        ui::CreateArgs{.parent = p, .rect = {210, 384, 270, 404}, .caption = "Tile", .font = font});

    // Picture.
    ImageCheck = std::make_unique<ui::CheckBox>(
        ui::CreateArgs{.parent = p, .rect = {358, 8, 420, 26}, .caption = "Image", .style = WS_GROUP, .font = bold});
    // Read-only, so the path changes only through Open or a load.
    PathBox = std::make_unique<ui::Edit>(ui::CreateArgs{
        .parent = p, .rect = {360, 36, 612, 58}, .style = ES_READONLY, .exStyle = WS_EX_CLIENTEDGE, .id = kMarkIdPath,
        .font = font});
    OpenButton = std::make_unique<ui::Button>(
        ui::CreateArgs{.parent = p, .rect = {620, 35, 698, 59}, .caption = "Open", .font = font});
    SizeLabel = label({360, 72, 414, 90}, "Size:");
    SizeBar = bar({414, 66, 604, 92}, 10, 300);
    SizeBox = number({608, 68, 672, 90}, 10, 300, kMarkIdSize);
    SizePercent = label({676, 72, 698, 90}, "%");
    ImageOpacityLabel = label({360, 106, 414, 124}, "Opacity:");
    ImageOpacityBar = bar({414, 100, 604, 126}, 0, 100);
    ImageOpacityBox = number({608, 102, 672, 124}, 0, 100, kMarkIdImageOpacity);
    ImageOpacityPercent = label({676, 106, 698, 124}, "%");

    // Text.
    TextCheck = std::make_unique<ui::CheckBox>(
        ui::CreateArgs{.parent = p, .rect = {358, 148, 416, 166}, .caption = "Text", .style = WS_GROUP, .font = bold});
    icons_.emplace_back(LoadGlyph("MARKFONT", 16));
    FontButton = std::make_unique<ui::Button>(
        ui::CreateArgs{.parent = p, .rect = {360, 174, 386, 198}, .style = BS_ICON, .font = font});
    SendMessageA(FontButton->Handle(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icons_.back().Get()));
    FaceList = std::make_unique<ui::ComboBox>(
        ui::CreateArgs{.parent = p, .rect = {390, 175, 574, 420}, .id = kMarkIdFaceList, .font = font}, faces_);
    FontSizeBox = number({578, 175, 634, 197}, 0, 100, kMarkIdFontSize);
    FontColorSwatch = swatch({640, 175, 678, 197});
    BoldButton = std::make_unique<ui::ToggleButton>(
        ui::CreateArgs{.parent = p, .rect = {360, 206, 386, 230}, .caption = "B", .id = kMarkIdBold, .font = boldFont_.Get()});
    ItalicButton = std::make_unique<ui::ToggleButton>(
        ui::CreateArgs{.parent = p, .rect = {388, 206, 414, 230}, .caption = "I", .id = kMarkIdItalic, .font = italicFont_.Get()});
    UnderlineButton = std::make_unique<ui::ToggleButton>(
        ui::CreateArgs{.parent = p, .rect = {416, 206, 442, 230}, .caption = "U", .id = kMarkIdUnderline, .font = underlineFont_.Get()});
    static const char* const kAlignGlyphs[] = {"MARKALIGN0", "MARKALIGN1", "MARKALIGN2"};
    // Tags run 1..3, the TextAlign values Left, Center and Right, while the array index is one
    // less.
    for (int i = 0; i < 3; ++i) {
        icons_.emplace_back(LoadGlyph(kAlignGlyphs[i], 16));
        const int x = 454 + i * 28;
        AlignButtons[i] = std::make_unique<ui::ToggleButton>(
            ui::CreateArgs{.parent = p, .rect = {x, 206, x + 26, 230}, .id = kMarkIdAlign0 + i, .tag = i + 1}, icons_.back().Get());
    }
    AppearsLabel = label({552, 210, 604, 228}, "Appears:");
    AppearsList = std::make_unique<ui::ComboBox>(
        ui::CreateArgs{.parent = p, .rect = {606, 207, 698, 330}, .id = kMarkIdAppears, .font = font},
        std::vector<std::string>{kSides[0], kSides[1], kSides[2], kSides[3]});
    // ES_WANTRETURN lets Enter break lines inside the text; the lines come out separated by CR LF,
    // as RenderText expects.
    TextMemo = std::make_unique<ui::Edit>(ui::CreateArgs{
        .parent = p,
        .rect = {360, 238, 698, 322},
        .style = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL,
        .exStyle = WS_EX_CLIENTEDGE,
        .id = kMarkIdText,
        .font = font});
    TextOpacityLabel = label({360, 340, 414, 358}, "Opacity:");
    TextOpacityBar = bar({414, 334, 604, 360}, 0, 100);
    TextOpacityBox = number({608, 336, 672, 358}, 0, 100, kMarkIdTextOpacity);
    TextOpacityPercent = label({676, 340, 698, 358}, "%");

    // Frame.
    FrameCheck = std::make_unique<ui::CheckBox>(
        ui::CreateArgs{.parent = p, .rect = {358, 382, 424, 400}, .caption = "Frame", .style = WS_GROUP, .font = bold});
    BorderSizeLabel = label({360, 412, 432, 430}, "Border Size:");
    BorderSizeBox = number({432, 408, 490, 430}, 0, 100, kMarkIdBorderSize);
    BorderColorSwatch = swatch({496, 408, 534, 430});
    BackgroundLabel = label({552, 412, 622, 430}, "Background:");
    BackgroundSwatch = swatch({624, 408, 662, 430});
    FrameOpacityLabel = label({360, 444, 414, 462}, "Opacity:");
    FrameOpacityBar = bar({414, 438, 604, 464}, 0, 100);
    FrameOpacityBox = number({608, 440, 672, 462}, 0, 100, kMarkIdFrameOpacity);
    FrameOpacityPercent = label({676, 444, 698, 462}, "%");

    ResetButton = std::make_unique<ui::Button>(
        ui::CreateArgs{.parent = p, .rect = {12, 484, 90, 510}, .caption = "Reset", .style = WS_GROUP, .font = font});
    OkButton = std::make_unique<ui::Button>(ui::CreateArgs{
        .parent = p, .rect = {540, 484, 618, 510}, .caption = "OK", .style = BS_DEFPUSHBUTTON, .id = IDOK, .font = font});
    CancelButton = std::make_unique<ui::Button>(
        ui::CreateArgs{.parent = p, .rect = {626, 484, 704, 510}, .caption = "Cancel", .id = IDCANCEL, .font = font});

    // One tooltip window serves every hinted control.
    tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, hwnd_,
                               nullptr, ui::Application::Get().Instance(), nullptr);
    AddHint(FaceList->Handle(), "Font Name|Select font name");
    AddHint(FontSizeBox->Handle(), "Font Size|Select font size");
    AddHint(FontColorSwatch->Handle(), "Select char color");
}

void TMarkForm::AddHint(HWND control, const std::string& hint) {
    // The short hint (before "|") is what the pointer shows; the tooltip keeps its own copy.
    std::string text = hint.substr(0, hint.find('|'));
    TOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip watch that
    // control's mouse messages itself.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = hwnd_;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = text.data();
    SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

void TMarkForm::WireControls() {
    auto preview = [this] { RunPreview(); };
    // Only shows or hides groups and repaints the whole client area, since OnPaint draws the
    // preview and group frames only while this box is checked; no preview is run.
    EnabledCheck->OnClick = [this] {
        ShowGroups();
        InvalidateRect(hwnd_, nullptr, TRUE);
    };
    for (auto* check : {ImageCheck.get(), TextCheck.get(), FrameCheck.get()})
        check->OnClick = [this] {
            ShowGroups();
            RunPreview();
        };
    for (int i = 0; i < 9; ++i)
        PositionButtons[i]->OnClick = [this, i] {
            PressPosition(i);
            RunPreview();
        };
    for (int i = 0; i < 3; ++i)
        AlignButtons[i]->OnClick = [this, i] {
            PressAlign(i);
            RunPreview();
        };
    for (auto* toggle : {BoldButton.get(), ItalicButton.get(), UnderlineButton.get()})
        toggle->OnClick = [this, toggle] {
            // These buttons flip their own state on each click, before the preview reads it.
            toggle->SetDown(!toggle->Down());
            RunPreview();
        };
    for (auto* box : {StepXBox.get(), StepYBox.get(), FontSizeBox.get(), BorderSizeBox.get()}) box->OnChange = preview;
    TextMemo->OnChange = preview;
    SingleRadio->OnClick = preview;
    TileRadio->OnClick = preview;
    FaceList->OnChange = preview;
    AppearsList->OnChange = preview;

    // Track bars and their number boxes follow each other; the track bar runs the preview.
    struct Pair {
        ui::TrackBar* bar;
        ui::NumberEdit* box;
    };
    for (Pair pair : {Pair{SizeBar.get(), SizeBox.get()}, Pair{ImageOpacityBar.get(), ImageOpacityBox.get()},
                      Pair{TextOpacityBar.get(), TextOpacityBox.get()}, Pair{FrameOpacityBar.get(), FrameOpacityBox.get()}}) {
        pair.bar->OnChange = [this, pair] {
            // Comparing the text first avoids a SetText, and any change event it raises, when the
            // box already shows the value.
            const std::string text = std::to_string(pair.bar->Position());
            if (pair.box->Text() != text) pair.box->SetText(text);
            RunPreview();
        };
        pair.box->OnChange = [this, pair] {
            // A box edit moves the bar only outside the dialog's own updates and only when the two
            // disagree. The bar's handler is then called directly so the preview follows.
            if (MarkBusy || pair.bar->Position() == pair.box->Position()) return;
            pair.bar->SetPosition(pair.box->Position());
            pair.bar->OnChange();
        };
    }
    OnMessage(WM_HSCROLL, [](WPARAM, LPARAM lp) -> LRESULT {
        // Track bars send their scroll notifications to the parent; Reflect hands each one back to
        // the bar that sent it.
        ui::TrackBar::Reflect(lp);
        return 0;
    });

    OpenButton->OnClick = [this] { OpenButtonClick(); };
    FontButton->OnClick = [this] { ChooseFont(); };
    // A swatch runs the colour dialog itself and reports a confirmed colour.
    for (auto* swatch : {FontColorSwatch.get(), BorderColorSwatch.get(), BackgroundSwatch.get()})
        swatch->OnChange = preview;
    // Reset rereads Mark.ini, discarding edits not yet saved.
    ResetButton->OnClick = [this] { LoadWatermarkSettings(); };
    OkButton->OnClick = [this] {
        // The dialog closes even when saving stops at a malformed box.
        ui::ScopeExit close([this] { SetModalResult(ui::ModalResult::Ok); });
        // Runs after the close is arranged, so a throw from a malformed box still sets the modal
        // result.
        SaveWatermarkSettings();
    };
    CancelButton->OnClick = [this] { SetModalResult(ui::ModalResult::Cancel); };
}

void TMarkForm::LoadWatermarkSettings() {
    // Declared before apply, so the flag stays set while apply's WriteControls runs and those
    // control changes start no preview.
    BusyScope busy;
    // Keys the load does not reach (after a malformed one) leave their controls as they are.
    WatermarkSettings s = ReadControls(false);
    ui::ScopeExit apply([this, &s] { WriteControls(s); });  // also when the load throws
    WinIniStore mark = WinIniStore::InDataDir("Mark.ini");
    ::LoadWatermarkSettings(mark, faces_, &FileExists, s);
    // ImageFile holds a path only when the file exists. It is decoded here because the settings
    // carry the path and not the picture.
    if (s.ImageFile != kDefaultPictureName) {
        gfx::Bitmap32 decoded = ui::LoadImageFileWithAlpha(s.ImageFile);
        if (decoded.IsEmpty())
            s.ImageFile = kDefaultPictureName;  // unreadable: the picture held stays
        else
            picture_ = std::move(decoded);
    }
}

void TMarkForm::WriteControls(const WatermarkSettings& s) {
    EnabledCheck->SetChecked(s.Enabled);
    // An Anchor outside 0..8 leaves the pressed button as it is.
    PressPosition(s.Anchor);
    SingleRadio->SetChecked(s.Single);
    TileRadio->SetChecked(!s.Single);
    StepXBox->SetText(std::to_string(s.StepX));
    StepYBox->SetText(std::to_string(s.StepY));
    TextCheck->SetChecked(s.TextEnabled);
    TextMemo->SetText(s.Text);
    FaceList->SetItemIndex(FaceIndexIn(faces_, s.FontName));
    FontSizeBox->SetNumber(s.FontSize);
    BoldButton->SetDown(s.Bold);
    ItalicButton->SetDown(s.Italic);
    UnderlineButton->SetDown(s.Underline);
    // None (0) gives -1, which releases all three buttons.
    PressAlign(static_cast<int>(s.Align) - 1);
    FontColorSwatch->SetColor(s.FontColor);
    TextOpacityBar->SetPosition(s.TextOpacity);
    ImageCheck->SetChecked(s.ImageEnabled);
    PathBox->SetText(s.ImageFile);
    SizeBar->SetPosition(s.ImageSize);
    // None is -1, which leaves the list without a selection.
    AppearsList->SetItemIndex(static_cast<int>(s.Side));
    ImageOpacityBar->SetPosition(s.ImageOpacity);
    FrameCheck->SetChecked(s.FrameEnabled);
    BorderSizeBox->SetText(std::to_string(s.BorderSize));
    BorderColorSwatch->SetColor(s.BorderColor);
    BackgroundSwatch->SetColor(s.Background);
    FrameOpacityBar->SetPosition(s.FrameOpacity);
    ShowGroups();
    // Each number box shows its own track bar's value.
    TextOpacityBox->SetNumber(TextOpacityBar->Position());
    ImageOpacityBox->SetNumber(ImageOpacityBar->Position());
    SizeBox->SetNumber(SizeBar->Position());
    FrameOpacityBox->SetNumber(FrameOpacityBar->Position());
}

WatermarkSettings TMarkForm::ReadControls(bool strict) const {
    // Leniently, a malformed box reads as its arrows' last valid position.
    auto number = [strict](const ui::NumberEdit& box) {
        // In strict mode the conversion's exception reaches the caller; drawing uses this mode.
        if (strict) return box.Value();
        try {
            return box.Value();
        } catch (const std::exception&) {
            return box.Position();
        }
    };
    WatermarkSettings s;
    s.Enabled = EnabledCheck->Checked();
    s.Anchor = PressedPosition();
    s.Single = SingleRadio->Checked();
    s.StepX = number(*StepXBox);
    s.StepY = number(*StepYBox);
    s.TextEnabled = TextCheck->Checked();
    s.Text = TextMemo->Text();
    // An index of -1 means no face is selected and gives an empty name.
    s.FontName = FaceList->ItemIndex() >= 0 ? FaceList->ItemText(FaceList->ItemIndex()) : std::string();
    s.FontSize = number(*FontSizeBox);
    s.Bold = BoldButton->Down();
    s.Italic = ItalicButton->Down();
    s.Underline = UnderlineButton->Down();
    // Checked from Right down, so if several buttons were down the rightmost would win.
    s.Align = AlignButtons[2]->Down()   ? TextAlign::Right
              : AlignButtons[1]->Down() ? TextAlign::Center
              : AlignButtons[0]->Down() ? TextAlign::Left
                                        : TextAlign::None;
    s.FontColor = FontColorSwatch->Color();
    s.TextOpacity = TextOpacityBar->Position();
    s.ImageEnabled = ImageCheck->Checked();
    s.ImageFile = PathBox->Text();
    s.ImageSize = SizeBar->Position();
    // No selection (-1) maps to TextSide::None.
    s.Side = static_cast<TextSide>(AppearsList->ItemIndex());
    s.ImageOpacity = ImageOpacityBar->Position();
    s.FrameEnabled = FrameCheck->Checked();
    s.BorderSize = number(*BorderSizeBox);
    s.BorderColor = BorderColorSwatch->Color();
    s.Background = BackgroundSwatch->Color();
    s.FrameOpacity = FrameOpacityBar->Position();
    return s;
}

// Strict, so a malformed number box throws instead of drawing with an older value.
WatermarkSettings TMarkForm::CurrentSettings() const { return ReadControls(true); }

void TMarkForm::SaveWatermarkSettings() {
    // A number box is converted when its key is written, so a malformed one stops the save
    // there with the keys before it written.
    class CheckedWrites : public IniStore {
    public:
        // Passes every read and write through to the file. Before writing one of the four keys
        // backed by a number box, it first converts that box, and the conversion's exception ends
        // the save at that key.
        CheckedWrites(const TMarkForm& form, IniStore& file) : form_(form), file_(file) {}
        std::string ReadString(const std::string& s, const std::string& k, const std::string& f) const override {
            return file_.ReadString(s, k, f);
        }
        void WriteString(const std::string& section, const std::string& key, const std::string& value) override {
            // Value() is called only for the exception it may throw; the result is discarded.
            if (section == "Position" && key == "X") form_.StepXBox->Value();
            if (section == "Position" && key == "Y") form_.StepYBox->Value();
            if (section == "Text" && key == "FontSize") form_.FontSizeBox->Value();
            if (section == "Frame" && key == "BorderSize") form_.BorderSizeBox->Value();
            file_.WriteString(section, key, value);
        }

    private:
        const TMarkForm& form_;
        IniStore& file_;
    };
    WinIniStore mark = WinIniStore::InDataDir("Mark.ini");
    // The values come from the lenient read; CheckedWrites alone decides where the save stops.
    CheckedWrites writes(*this, mark);
    ::SaveWatermarkSettings(writes, faces_, ReadControls(false));
}

void TMarkForm::DrawWatermark(const gfx::Bitmap24& source, gfx::Bitmap24& destination) {
    // A new GDI drawer for each call; the class holds no fields.
    GdiTextDrawer drawer;
    ::DrawWatermark(CurrentSettings(), picture_, drawer, source, destination);
}

void TMarkForm::RunPreview() {
    // Without this check, the memo text set below and other control writes made while busy would
    // call back into this method.
    if (MarkBusy) return;
    BusyScope busy;
    // With text enabled, an empty memo is given one space, the same text MakeTextPart draws for an
    // empty one.
    if (TextCheck->Checked() && TextMemo->Text().empty()) TextMemo->SetText(" ");
    gfx::Bitmap24 result;
    DrawWatermark(sample_, result);  // a malformed box throws here: the preview stays as it was
    // The face colour fills whatever a smaller result leaves uncovered; a larger result is cut to
    // the buffer's 320x240.
    preview_.Fill(ui::skin::kDialogFace);
    preview_.CopyFrom(result, gfx::Rect{0, 0, kPreviewWidth, kPreviewHeight}, 0, 0);
    const RECT area{kPreviewAt.x, kPreviewAt.y, kPreviewAt.x + kPreviewWidth, kPreviewAt.y + kPreviewHeight};
    // Only the preview rectangle is invalidated, without erasing the background.
    InvalidateRect(hwnd_, &area, FALSE);
}

void TMarkForm::Show() {
    // The first preview is drawn before the window appears; a malformed box is reported instead of
    // ending the dialog.
    ui::Guarded([this] { RunPreview(); });
    Form::Show();
}

void TMarkForm::ShowGroups() {
    const bool on = EnabledCheck->Checked();
    const std::vector<ui::Control*> position = {StepXLabel.get(), StepXBox.get(),    StepYLabel.get(),
                                                StepYBox.get(),   SingleRadio.get(), TileRadio.get()};
    for (auto& button : PositionButtons) button->SetVisible(on);
    for (ui::Control* c : position) c->SetVisible(on);
    struct Group {
        ui::CheckBox* check;
        std::vector<ui::Control*> items;
    };
    const Group groups[] = {
        {ImageCheck.get(),
         {PathBox.get(), OpenButton.get(), SizeLabel.get(), SizeBar.get(), SizeBox.get(), SizePercent.get(),
          ImageOpacityLabel.get(), ImageOpacityBar.get(), ImageOpacityBox.get(), ImageOpacityPercent.get()}},
        {TextCheck.get(),
         {FontButton.get(), FaceList.get(), FontSizeBox.get(), FontColorSwatch.get(), BoldButton.get(),
          ItalicButton.get(), UnderlineButton.get(), AlignButtons[0].get(), AlignButtons[1].get(),
          AlignButtons[2].get(), AppearsLabel.get(), AppearsList.get(), TextMemo.get(), TextOpacityLabel.get(),
          TextOpacityBar.get(), TextOpacityBox.get(), TextOpacityPercent.get()}},
        {FrameCheck.get(),
         {BorderSizeLabel.get(), BorderSizeBox.get(), BorderColorSwatch.get(), BackgroundLabel.get(),
          BackgroundSwatch.get(), FrameOpacityLabel.get(), FrameOpacityBar.get(), FrameOpacityBox.get(),
          FrameOpacityPercent.get()}},
    };
    for (const Group& g : groups) {
        g.check->SetVisible(on);
        // An item shows only when the dialog is enabled and its group's box is checked; the group
        // boxes themselves follow Enabled alone.
        for (ui::Control* c : g.items) c->SetVisible(on && g.check->Checked());
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TMarkForm::PressPosition(int index) {
    // An out-of-range index keeps the current button pressed.
    if (index < 0 || index > 8) return;
    for (int i = 0; i < 9; ++i) PositionButtons[i]->SetDown(i == index);
}

int TMarkForm::PressedPosition() const {
    for (int i = 0; i < 9; ++i)
        if (PositionButtons[i]->Down()) return i;
    // With no button down, anchor 0 (top-left) is read.
    return 0;
}

void TMarkForm::PressAlign(int index) {
    // An index outside 0..2, such as -1, releases all three.
    for (int i = 0; i < 3; ++i) AlignButtons[i]->SetDown(i == index);
}

void TMarkForm::ChooseFont() {
    ui::FontChoice font;
    font.face = FaceList->ItemIndex() >= 0 ? FaceList->ItemText(FaceList->ItemIndex()) : std::string();
    // Position is the box's last valid number, so a malformed entry does not stop the font dialog.
    font.size = FontSizeBox->Position();
    font.bold = BoldButton->Down();
    font.italic = ItalicButton->Down();
    font.underline = UnderlineButton->Down();
    font.color = FontColorSwatch->Color();
    // A cancelled dialog changes nothing.
    if (!ui::PickFont(hwnd_, font)) return;
    {
        // The flag keeps each setter from running its own preview; one preview follows after the
        // scope.
        BusyScope busy;
        const int index = FaceIndexIn(faces_, font.face);
        // A face missing from the installed list leaves the current selection.
        if (index >= 0) FaceList->SetItemIndex(index);
        // Sizes from the font dialog are clamped to the box's 0..100.
        FontSizeBox->SetNumber(std::clamp(font.size, 0, 100));
        BoldButton->SetDown(font.bold);
        ItalicButton->SetDown(font.italic);
        UnderlineButton->SetDown(font.underline);
        FontColorSwatch->SetColor(font.color);
    }
    RunPreview();
}

bool TMarkForm::OpenPicture(const std::string& path) {
    gfx::Bitmap32 decoded = ui::LoadImageFileWithAlpha(path);
    // An empty bitmap marks a failed decode; picture_ and the path box keep their old values.
    if (decoded.IsEmpty()) {
        const std::string text = "Cannot read the picture \"" + path +
                                 "\".\nThe file is damaged or its format is not supported; the current picture is kept.";
        MessageBoxA(hwnd_, text.c_str(), ui::Application::Get().Title().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    picture_ = std::move(decoded);
    {
        // Busy while the path is set, so the box's change event starts no preview before the one
        // below.
        BusyScope busy;
        PathBox->SetText(path);
    }
    RunPreview();
    return true;
}

void TMarkForm::OpenButtonClick() {
    // Nothing happens if the open dialog is cancelled.
    if (const auto path = ui::PickOpenFile(hwnd_, WatermarkPictureFilter())) OpenPicture(*path);
}

void TMarkForm::OnPaint(HDC dc, const RECT& client) {
    ui::BrushHandle face(CreateSolidBrush(ui::skin::kDialogFace));
    FillRect(dc, &client, face.Get());
    // With the watermark off, only the face colour is painted.
    if (!EnabledCheck->Checked()) return;
    PaintGroup(dc, kPreviewFrame, nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = preview_.Width();
    // A negative height marks a top-down DIB, so row 0 of the buffer appears at the top.
    bi.bmiHeader.biHeight = -preview_.Height();
    bi.bmiHeader.biPlanes = 1;
    // At 320 pixels a 24-bit row is 960 bytes, already the multiple of 4 that a DIB row needs.
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, kPreviewAt.x, kPreviewAt.y, preview_.Width(), preview_.Height(), 0, 0, 0,
                      preview_.Height(), preview_.Data(), &bi, DIB_RGB_COLORS);
    PaintGroup(dc, kPositionGroup, "Position");
    PaintGroup(dc, kImageGroup, nullptr);
    PaintGroup(dc, kTextGroup, nullptr);
    PaintGroup(dc, kFrameGroup, nullptr);
}

void EditWatermarkModally(HWND owner) {
    // Blocks until OK or Cancel; by then OK has already saved to Mark.ini.
    TMarkForm form(owner);
    form.ShowModal();
}

void ApplyWatermark(gfx::Bitmap24& capture) {
    // Never shown: constructing the form loads Mark.ini, reporting any malformed key, and the
    // drawing uses whatever was read.
    TMarkForm form(nullptr);
    // The same picture is both source and destination: single placement replaces it with a
    // possibly larger image, while tiling draws in place.
    form.DrawWatermark(capture, capture);
}
