/*
 * Shows a fixed-size skinned dialog that puts the running program's version and release date
 * beside the latest ones read from the product page, with a message and a link below. The
 * constructor creates every control at design coordinates and places the first row. The caller
 * then calls SetRelease and SetVersion. Each setter sets its text and places the second row again
 * with LayOutRow, which measures each value in its own font. SetVersion also picks the message and
 * link text.
 */
#include "update/check_update_result_form.h"

#include <algorithm>

#include "settings/product.h"
#include "ui/handles.h"
#include "ui/shell.h"
#include "update/core/version_page.h"
#include "update/update_address.h"

namespace {

// The dialog's design: outside size, and the rows in client coordinates.
constexpr int kWidth = 420;
constexpr int kHeight = 222;
constexpr int kLeft = 24;
// Value labels start where the caption labels, spanning kLeft to here, end.
constexpr int kValueLeft = 132;
constexpr int kRow1 = 18;
constexpr int kRow2 = 44;
constexpr int kMessageTop = 78;
constexpr int kLinkTop = 124;
constexpr int kRowHeight = 18;
// The page decides how long its texts are: show a sensible amount of them.
constexpr size_t kShownChars = 60;

// Built once from the skin font with only the weight changed. The handle stays alive until exit
// and is shared by both version labels.
HFONT BoldFont() {
    static const ui::FontHandle bold = [] {
        LOGFONTA lf{};
        GetObjectA(ui::skin::Font(), sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        return ui::FontHandle(CreateFontIndirectA(&lf));
    }();
    return bold.Get();
}

// For example, a 75-character text becomes its first 60 characters plus "...", 63 in all, while 60
// or fewer are kept as they are.
std::string Shown(const std::string& text) {
    return text.size() <= kShownChars ? text : text.substr(0, kShownChars) + "...";
}

// Measures in the font the control itself reports through WM_GETFONT, so a bold label is measured
// bold.
int TextWidth(HWND control, const std::string& text) {
    ui::WindowDc dc(control);
    ui::SelectScope keep(dc.Get(), reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

}  // namespace

TCheckUpdateResultForm::TCheckUpdateResultForm(HWND owner) {
    // The frame's extra size for an empty client, so the outside size stays at kWidth by kHeight
    // whatever the skin's borders are.
    const SIZE frame = ui::skin::SkinFrame::WindowSizeFor(0, 0);
    ui::FormArgs args;
    args.className = "PixmoorCheckUpdateResultForm";
    args.caption = "Check for Update";
    args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    args.clientWidth = kWidth - frame.cx;
    args.clientHeight = kHeight - frame.cy;
    args.owner = owner;
    CreateWindowFrom(args);
    frame_.Attach(*this, kUpdatePanel);
    CenterOn(nullptr);
    dialogNavigation = true;
    fadeMs = ui::skin::kFadeMs;

    const int w = kWidth - frame.cx;
    const int h = kHeight - frame.cy;
    // SS_NOPREFIX makes an '&' in a version or date show literally instead of underlining the next
    // character.
    auto label = [&](const RECT& r, const std::string& caption, HFONT font, DWORD style = 0) {
        return std::make_unique<ui::Label>(ui::CreateArgs{
            .parent = hwnd_, .rect = r, .caption = caption, .style = style | SS_NOPREFIX, .font = font});
    };
    sLabel1 = label({kLeft, kRow1, kValueLeft, kRow1 + kRowHeight}, "Current Version:", ui::skin::Font());
    // Created with an empty rectangle; LayOutRow places it once its text is known.
    CurrentVersion = label({}, ProductVersion, BoldFont());
    CurrentRelease = label({}, ReleaseDate, ui::skin::Font());
    sLabel2 = label({kLeft, kRow2, kValueLeft, kRow2 + kRowHeight}, "Lastest Version:", ui::skin::Font());
    // Empty until SetVersion and SetRelease fill them; the end ellipsis shows when a text is cut
    // at the right margin.
    LatestVersion = label({}, "", BoldFont(), SS_ENDELLIPSIS);
    LatestRelease = label({}, "", ui::skin::Font(), SS_ENDELLIPSIS);
    Message = label({kLeft, kMessageTop, w - kLeft, kLinkTop - 6}, "", ui::skin::Font());
    Link = std::make_unique<ui::LinkLabel>(ui::CreateArgs{.parent = hwnd_,
                                                          .rect = {kLeft, kLinkTop, w - kLeft, kLinkTop + kRowHeight},
                                                          .caption = "View Version History",
                                                          .font = ui::skin::Font()});
    Link->OnClick = [this] { LinkClick(); };
    // Anchored to the client's bottom-right corner: 96 to 16 pixels from the right edge and 38 to
    // 12 from the bottom.
    sButton1 = std::make_unique<ui::Button>(ui::CreateArgs{.parent = hwnd_,
                                                           .rect = {w - 96, h - 38, w - 16, h - 12},
                                                           .caption = "OK",
                                                           .style = BS_DEFPUSHBUTTON,
                                                           .id = IDOK,
                                                           .font = ui::skin::Font()});
    sButton1->OnClick = [this] { SetModalResult(ui::ModalResult::Ok); };
    // Enter and Esc, as the dialog keys report them.
    OnMessage(WM_COMMAND, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        // IDOK ends the dialog with Ok and IDCANCEL closes it; any other command goes to the
        // default handler.
        if (LOWORD(wp) == IDOK) SetModalResult(ui::ModalResult::Ok);
        else if (LOWORD(wp) == IDCANCEL) Close();
        else return DefWindowProcA(hwnd_, WM_COMMAND, wp, lp);
        return 0;
    });
    // Only the first row is placed here, since the program's own texts never change.
    LayOutRow(*CurrentVersion, *CurrentRelease, kRow1);
}

void TCheckUpdateResultForm::LayOutRow(ui::Label& value, ui::Label& date, int top) {
    RECT client;
    GetClientRect(hwnd_, &client);
    const int right = client.right - kLeft;
    // Example: a 50-pixel value gives 132 + 50 + 2 = 184, and its date then starts at 192. Each
    // edge is clamped to the right margin, so an overlong text is cut there.
    const int valueRight = std::min(right, kValueLeft + TextWidth(value.Handle(), value.Text()) + 2);
    value.SetBounds({kValueLeft, top, valueRight, top + kRowHeight});
    const int dateLeft = std::min(right, valueRight + 8);
    date.SetBounds({dateLeft, top, std::min(right, dateLeft + TextWidth(date.Handle(), date.Text()) + 2),
                    top + kRowHeight});
}

// Places the row with the version's current text too, so the two setters lay out correctly in
// either order.
void TCheckUpdateResultForm::SetRelease(const std::string& release) {
    LatestRelease->SetText(Shown(release));
    LayOutRow(*LatestVersion, *LatestRelease, kRow2);
}

void TCheckUpdateResultForm::SetVersion(const std::string& version) {
    LatestVersion->SetText(Shown(version));
    LayOutRow(*LatestVersion, *LatestRelease, kRow2);
    // Compares the full version, not the shortened text shown. When they are equal, the link keeps
    // its caption.
    if (IsNewVersion(version, ProductVersion)) {
        Message->SetText("A new version is available.\nPlease go to the following link and download the latest version!");
        Link->SetText("View the New Version");
    } else {
        Message->SetText("You are running the latest version.");
    }
}

void TCheckUpdateResultForm::LinkClick() { OpenUrl(VersionHistoryAddress()); }
