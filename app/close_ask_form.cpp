/*
 * Builds a modal question with two radio buttons, a check box and OK and Cancel buttons, in an
 * outer size fixed by the constants. FormCreate sets the radios from AppSettings. Ask centres the
 * form on its owner and runs it modally. OK first writes both choices to AppSettings and
 * Config.ini and then sets the Ok result. Cancel only sets its result and stores nothing.
 */
#include "app/close_ask_form.h"

#include "app/icons.h"
#include "settings/core/app_settings.h"
#include "settings/win_ini_store.h"
#include "ui/handles.h"

namespace {

// The dialog's design: 331 x 133 outside, controls in client coordinates.
constexpr int kWidth = 331;
constexpr int kHeight = 133;
constexpr int kPanelTop = 64;  // the bottom panel with the check box and the buttons

}  // namespace

TCloseAskForm::TCloseAskForm(HWND owner) : owner_(owner) {
    // The outer size of a zero-sized client is exactly what the frame adds. Subtracting it keeps
    // the outer size at 331 x 133: a frame adding 16 x 39 would leave a 315 x 94 client.
    const SIZE frame = ui::skin::SkinFrame::WindowSizeFor(0, 0);
    ui::FormArgs args;
    args.className = "PixmoorCloseAskForm";
    args.caption = "Close";
    args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.exStyle = WS_EX_TOPMOST;
    args.clientWidth = kWidth - frame.cx;
    args.clientHeight = kHeight - frame.cy;
    args.owner = owner;
    CreateWindowFrom(args);
    frame_.Attach(*this);
    customPaint = true;
    dialogNavigation = true;
    fadeMs = ui::skin::kFadeMs;

    const int w = kWidth - frame.cx;
    // The radios start at x 64, which leaves room for the 32-pixel icon drawn at (16, 14).
    sRadioButton1 = std::make_unique<ui::RadioButton>(
        ui::CreateArgs{.parent = hwnd_, .rect = {64, 12, w - 12, 32}, .caption = "Minimize to Tray", .font = ui::skin::Font()},
        true);
    sRadioButton2 = std::make_unique<ui::RadioButton>(
        ui::CreateArgs{.parent = hwnd_, .rect = {64, 36, w - 12, 56}, .caption = "Exit", .font = ui::skin::Font()});
    // WS_GROUP starts a new group here, so arrow keys move only between the two radios above it.
    sCheckBox1 = std::make_unique<ui::CheckBox>(ui::CreateArgs{.parent = hwnd_,
                                                               .rect = {12, kPanelTop + 10, 160, kPanelTop + 30},
                                                               .caption = "Don't show it again",
                                                               .style = WS_GROUP,
                                                               .font = ui::skin::Font()});
    // Both buttons are 74 pixels wide with a 6-pixel gap between them, anchored to the client's
    // right edge.
    sButton1 = std::make_unique<ui::Button>(ui::CreateArgs{.parent = hwnd_,
                                                           .rect = {w - 160, kPanelTop + 7, w - 86, kPanelTop + 32},
                                                           .caption = "OK",
                                                           .style = BS_DEFPUSHBUTTON | WS_GROUP,
                                                           .id = IDOK,
                                                           .font = ui::skin::Font()});
    sButton2 = std::make_unique<ui::Button>(ui::CreateArgs{.parent = hwnd_,
                                                           .rect = {w - 80, kPanelTop + 7, w - 6, kPanelTop + 32},
                                                           .caption = "Cancel",
                                                           .id = IDCANCEL,
                                                           .font = ui::skin::Font()});
    // The choices are stored before the modal result is set, so they are already saved when Ask
    // returns Ok.
    sButton1->OnClick = [this] {
        sButton1Click();
        SetModalResult(ui::ModalResult::Ok);
    };
    sButton2->OnClick = [this] { SetModalResult(ui::ModalResult::Cancel); };
    FormCreate();
}

void TCloseAskForm::FormCreate() {
    // Exactly one radio is checked, and it reflects the stored setting.
    sRadioButton1->SetChecked(AppSettings.MinitoTray);
    sRadioButton2->SetChecked(!AppSettings.MinitoTray);
}

void TCloseAskForm::sButton1Click() {
    AppSettings.MinitoTray = sRadioButton1->Checked();
    AppSettings.NotCloseAsk = sCheckBox1->Checked();
    WinIniStore config = WinIniStore::InDataDir("Config.ini");
    // Each flag is written as "1" or "0" under the Other section.
    config.WriteString("Other", "NotCloseAsk", AppSettings.NotCloseAsk ? "1" : "0");
    config.WriteString("Other", "MinitoTray", AppSettings.MinitoTray ? "1" : "0");
}

ui::ModalResult TCloseAskForm::Ask() {
    CenterOn(owner_);
    return ShowModal();
}

void TCloseAskForm::OnPaint(HDC dc, const RECT& client) {
    ui::BrushHandle face(CreateSolidBrush(ui::skin::kDialogFace));
    FillRect(dc, &client, face.Get());
    DrawIconEx(dc, 16, 14, ProgramIcon(32), 32, 32, 0, nullptr, DI_NORMAL);
    ui::BrushHandle line(CreateSolidBrush(ui::skin::kSeparator));
    // A one-pixel rule across the full width marks the top of the bottom panel.
    const RECT rule{0, kPanelTop, client.right, kPanelTop + 1};
    FillRect(dc, &rule, line.Get());
}
