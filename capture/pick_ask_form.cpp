/*
 * Builds the picked-colour dialog and keeps its controls in step. Every colour change runs through
 * ApplyColor, which updates the box, the "New" swatch, the red/green/blue fields and the three
 * notation texts. It skips whichever source started the change, so that source is not overwritten
 * while the user works in it. The settingFields_ flag keeps the component fields' own change
 * events from feeding back while ApplyColor writes them. Copy, Again and Close each end the modal
 * loop with their own result, and Ask makes "Original" follow "New" afterwards.
 */
#include "capture/pick_ask_form.h"

#include <algorithm>
#include <cstdlib>

#include "capture/core/color_notation.h"
#include "ui/clipboard.h"
#include "ui/handles.h"

namespace {

constexpr int kClientWidth = 566;
constexpr int kClientHeight = 318;
constexpr int kRightColumn = 444;
constexpr int kOriginalId = 241;
constexpr int kNewId = 242;

// A read-only notation field: a click (or a tab into it) selects its whole text.
class NotationField : public ui::Edit {
public:
    explicit NotationField(const ui::CreateArgs& args) : ui::Edit(args) {}
    bool OnCommand(WORD code) override {
        if (code == EN_SETFOCUS) {
            // Posted rather than sent, so the selection is applied after the edit control has
            // finished taking focus.
            PostMessageA(hwnd_, EM_SETSEL, 0, -1);
            return true;
        }
        return ui::Edit::OnCommand(code);
    }
};

}  // namespace

bool TClickSwatch::OnCommand(WORD code) {
    // Only clicks are reported; any other notification is left unhandled by returning false.
    if (code != STN_CLICKED) return false;
    if (OnClick) OnClick();
    return true;
}

TPickAskForm::TPickAskForm(HWND owner, HCURSOR pickerCursor) {
    ui::FormArgs args;
    args.className = "PixmoorPickAskForm";
    args.caption = "PickAskForm";
    args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.exStyle = WS_EX_TOPMOST;
    args.clientWidth = kClientWidth;
    args.clientHeight = kClientHeight;
    args.owner = owner;
    CreateWindowFrom(args);
    frame_.Attach(*this);
    customPaint = true;
    dialogNavigation = true;

    const HFONT font = ui::skin::Font();
    // Each caption label is kept in captions_ so it lives as long as the form.
    auto caption = [&](RECT r, const char* text) {
        captions_.push_back(std::make_unique<ui::Label>(ui::CreateArgs{.parent = hwnd_, .rect = r, .caption = text, .font = font}));
    };

    HSVBox1 = std::make_unique<THSVBox>(hwnd_, 12, 12, pickerCursor);
    caption({kRightColumn, 12, kRightColumn + 52, 28}, "Original");
    Panel4 = std::make_unique<TClickSwatch>(
        ui::CreateArgs{.parent = hwnd_, .rect = {kRightColumn, 30, kRightColumn + 50, 80}, .id = kOriginalId});
    caption({kRightColumn + 60, 12, kRightColumn + 110, 28}, "New");
    Panel5 = std::make_unique<TClickSwatch>(
        ui::CreateArgs{.parent = hwnd_, .rect = {kRightColumn + 60, 30, kRightColumn + 110, 80}, .id = kNewId});
    // The picker cursor over the "Original" swatch too (the box sets its own).
    OnMessage(WM_SETCURSOR, [this, pickerCursor](WPARAM wp, LPARAM lp) -> LRESULT {
        // wParam is the window under the pointer. Only the "Original" swatch gets the picker
        // cursor here; every other child gets the default handling.
        if (reinterpret_cast<HWND>(wp) == Panel4->Handle()) {
            SetCursor(pickerCursor);
            return TRUE;
        }
        return DefWindowProcA(hwnd_, WM_SETCURSOR, wp, lp);
    });

    const char* componentNames[] = {"Red:", "Green:", "Blue:"};
    std::unique_ptr<ui::NumberEdit>* components[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        // Rows are 30 pixels apart: red at y 98, green at 128, blue at 158.
        const int y = 98 + i * 30;
        caption({kRightColumn, y + 3, kRightColumn + 46, y + 21}, componentNames[i]);
        *components[i] = std::make_unique<ui::NumberEdit>(
            ui::CreateArgs{.parent = hwnd_, .rect = {kRightColumn + 50, y, kRightColumn + 110, y + 22}, .style = WS_GROUP,
                           .id = 201 + i, .font = font},
            0, 255);
        // At most three characters, so a component parsed in ComponentsChange is never above 999
        // before it is clamped to 255.
        SendMessageA((*components[i])->Handle(), EM_LIMITTEXT, 3, 0);
        (*components[i])->OnChange = [this] { ComponentsChange(); };
    }

    const char* notations[] = {"Hex:", "RGB:", "Dec:"};
    std::unique_ptr<ui::Edit>* fields[] = {&Edit4, &Edit5, &Edit6};
    std::unique_ptr<ui::Button>* copies[] = {&sButton1, &sButton2, &sButton3};
    for (int i = 0; i < 3; ++i) {
        // Notation rows are 31 pixels apart below the separator at y 214: Hex at 222, RGB at 253,
        // Dec at 284.
        const int y = 222 + i * 31;
        caption({12, y + 3, 50, y + 21}, notations[i]);
        *fields[i] = std::make_unique<NotationField>(ui::CreateArgs{.parent = hwnd_,
                                                                    .rect = {52, y, 232, y + 22},
                                                                    .style = ES_READONLY | WS_GROUP,
                                                                    .exStyle = WS_EX_CLIENTEDGE,
                                                                    .id = 211 + i,
                                                                    .font = font});
        *copies[i] = std::make_unique<ui::Button>(ui::CreateArgs{
            .parent = hwnd_, .rect = {238, y - 1, 308, y + 23}, .caption = "Copy", .id = 221 + i, .font = font});
        // Each Copy button is bound to the field on its own row.
        ui::Edit* field = fields[i]->get();
        (*copies[i])->OnClick = [this, field] { CopyClick(*field); };
    }

    sButton4 = std::make_unique<ui::Button>(ui::CreateArgs{.parent = hwnd_,
                                                           .rect = {kRightColumn, 221, kClientWidth - 12, 246},
                                                           .caption = "Again",
                                                           .style = WS_GROUP,
                                                           .id = 231,
                                                           .font = font});
    sButton5 = std::make_unique<ui::Button>(ui::CreateArgs{.parent = hwnd_,
                                                           .rect = {kRightColumn, 283, kClientWidth - 12, 308},
                                                           .caption = "Close",
                                                           .id = IDCANCEL,
                                                           .font = font});
    // Again ends the dialog with Retry, which makes the picker show itself again; Close ends it
    // with Cancel.
    sButton4->OnClick = [this] { SetModalResult(ui::ModalResult::Retry); };
    sButton5->OnClick = [this] { SetModalResult(ui::ModalResult::Cancel); };
    HSVBox1->OnChange = [this] { ApplyColor(HSVBox1->Color(), From::Box); };
    // Clicking "Original" brings its colour back as the new colour, through the same path as any
    // outside colour.
    Panel4->OnClick = [this] { SetColor(Panel4->Color()); };
    // Every control starts at black, "Original" included.
    SetColor(0);
    Panel4->SetColor(0);
}

void TPickAskForm::SetColor(gfx::Color c) { ApplyColor(c, From::Outside); }

void TPickAskForm::ApplyColor(gfx::Color c, From from) {
    // A change that comes from the box does not set the box back, so a drag in progress keeps the
    // model's own position.
    if (from != From::Box) HSVBox1->SetColor(c);
    Panel5->SetColor(c);
    // While this is true, ComponentsChange ignores any change events that SetNumber raises.
    settingFields_ = true;
    // When the components started the change, their text is left exactly as the user typed it.
    if (from != From::Components) {
        Edit1->SetNumber(gfx::RedOf(c));
        Edit2->SetNumber(gfx::GreenOf(c));
        Edit3->SetNumber(gfx::BlueOf(c));
    }
    Edit4->SetText(capture::HexText(c));
    Edit5->SetText(capture::RgbText(c));
    Edit6->SetText(capture::DecText(c));
    settingFields_ = false;
}

void TPickAskForm::ComponentsChange() {
    if (settingFields_) return;
    // Digits only, at most three: a component over 255 counts as 255, an emptied one as 0.
    auto component = [](const ui::Edit& field) { return std::min(255, std::atoi(field.Text().c_str())); };
    ApplyColor(gfx::MakeColor(component(*Edit1), component(*Edit2), component(*Edit3)), From::Components);
}

void TPickAskForm::CopyClick(ui::Edit& field) {
    // Focus and a full selection show which text went to the clipboard. The dialog then ends with
    // Ok.
    SetFocus(field.Handle());
    SendMessageA(field.Handle(), EM_SETSEL, 0, -1);
    ui::CopyTextToClipboard(field.Text(), hwnd_);
    SetModalResult(ui::ModalResult::Ok);
}

ui::ModalResult TPickAskForm::Ask() {
    // The dialog is centred on its owner, which is the picker overlay, each time it opens.
    CenterOn(GetWindow(hwnd_, GW_OWNER));
    const ui::ModalResult result = ShowModal();
    // This runs whatever the result, so the next Ask shows this colour as "Original".
    Panel4->SetColor(Panel5->Color());
    return result;
}

void TPickAskForm::OnPaint(HDC dc, const RECT& client) {
    ui::BrushHandle face(CreateSolidBrush(ui::skin::kDialogFace));
    FillRect(dc, &client, face.Get());
    ui::BrushHandle line(CreateSolidBrush(ui::skin::kSeparator));
    // A one-pixel line at y 214 separates the notation rows from the controls above it.
    const RECT rule{0, 214, client.right, 215};
    FillRect(dc, &rule, line.Get());
}
