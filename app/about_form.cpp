/*
 * Shows a borderless layered window that fades by setting its whole-window alpha from three
 * timers, each using its Tag as a counter. Show starts the fade-in. At full opacity a splash hands
 * over to the hold timer, which then starts the fade-out, while the About box waits for a left
 * click to start it. The fade-out ends by closing the form.
 */
#include "app/about_form.h"

#include "app/constants.h"
#include "app/icons.h"

namespace {

ui::FontHandle MakeFont(const char* face, int height, int weight) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = ANTIALIASED_QUALITY;
    // lstrcpynA cuts a longer face name to fit the array and always writes the terminator.
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    return ui::FontHandle(CreateFontIndirectA(&lf));
}

void DrawTextIn(HDC dc, const char* text, RECT r, HFONT font, COLORREF colour, UINT format) {
    ui::SelectScope keep(dc, font);
    SetTextColor(dc, colour);
    // DT_NOPREFIX draws an ampersand as itself instead of underlining the next character.
    DrawTextA(dc, text, -1, &r, format | DT_NOPREFIX);
}

}  // namespace

TAboutForm::TAboutForm(HWND owner, bool splashMode) : SplashMode(splashMode) {
    ui::FormArgs args;
    args.className = "PixmoorAboutForm";
    args.caption = "About";
    args.style = WS_POPUP | WS_CLIPCHILDREN;
    // WS_EX_LAYERED is what lets SetOpacity change the alpha; WS_EX_TOOLWINDOW keeps the form off
    // the taskbar.
    args.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_LAYERED;
    args.clientWidth = kWidth;
    args.clientHeight = kHeight;
    args.owner = owner;
    CreateWindowFrom(args);
    customPaint = true;
    doubleBuffered = true;
    picture_.Reset(LoadSplashPicture());
    CenterOn(owner);

    // Transparent at first; the timers fade it in and out.
    SetOpacity(0);
    TimerStart.Tag = 0;
    TimerHold.Tag = 0;
    // The fade-out always counts down from full opacity, so its Tag starts at 255 rather than 0.
    TimerEnd.Tag = 255;
    TimerStart.OnTimer = [this] { TimerStartTimer(); };
    TimerHold.OnTimer = [this] { TimerHoldTimer(); };
    TimerEnd.OnTimer = [this] { TimerEndTimer(); };
    OnMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM) -> LRESULT {
        sImage1MouseDown();
        return 0;
    });
}

void TAboutForm::SetOpacity(int alpha) {
    SetLayeredWindowAttributes(hwnd_, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

void TAboutForm::Show() {
    ui::Form::Show();
    TimerStart.SetEnabled(true);
}

void TAboutForm::TimerStartTimer() {
    // Steps of 64 per tick give alpha 64, 128 and 192; on the fourth tick the Tag is 256, so the
    // alpha is fixed at 255 and the fade-in stops.
    TimerStart.Tag += 64;
    if (TimerStart.Tag < 255) {
        SetOpacity(TimerStart.Tag);
    } else {
        SetOpacity(255);
        TimerStart.SetEnabled(false);
        if (SplashMode) TimerHold.SetEnabled(true);
    }
}

void TAboutForm::TimerHoldTimer() {
    TimerHold.Tag += 1;
    // The Tag runs from 1 to 20, so the twentieth tick ends the hold and starts the fade-out.
    if (TimerHold.Tag > 19) {
        TimerHold.SetEnabled(false);
        TimerEnd.SetEnabled(true);
    }
}

void TAboutForm::TimerEndTimer() {
    // Starting from 255, the ticks give alpha 191, 127 and 63; on the fourth tick the Tag is -1,
    // so the alpha goes to 0 and the form closes.
    TimerEnd.Tag -= 64;
    if (TimerEnd.Tag > 0) {
        SetOpacity(TimerEnd.Tag);
    } else {
        SetOpacity(0);
        TimerEnd.SetEnabled(false);
        Close();
    }
}

void TAboutForm::sImage1MouseDown() {
    // A splash ignores clicks and closes only through its own timers.
    if (SplashMode) return;
    TimerStart.SetEnabled(false);
    TimerEnd.SetEnabled(true);
}

void TAboutForm::OnPaint(HDC dc, const RECT& client) {
    if (picture_) {
        ui::MemoryDcHandle mem(CreateCompatibleDC(dc));
        ui::SelectScope keep(mem.Get(), picture_.Get());
        BitBlt(dc, 0, 0, kWidth, kHeight, mem.Get(), 0, 0, SRCCOPY);
    } else {
        ui::BrushHandle blue(CreateSolidBrush(RGB(22, 58, 128)));
        FillRect(dc, &client, blue.Get());
    }
    SetBkMode(dc, TRANSPARENT);
    // These fonts are static, so each one is created on the first paint and reused by every later
    // paint.
    static const ui::FontHandle title = MakeFont("Tahoma", -30, FW_BOLD);
    static const ui::FontHandle subtitle = MakeFont("Tahoma", -14, FW_NORMAL);
    static const ui::FontHandle small = MakeFont("Tahoma", -11, FW_NORMAL);
    static const ui::FontHandle label = MakeFont("MS Sans Serif", -13, FW_NORMAL);
    DrawTextIn(dc, "Valdrem", RECT{184, 66, 396, 100}, subtitle.Get(), RGB(190, 214, 250), DT_LEFT | DT_SINGLELINE);
    DrawTextIn(dc, "Pixmoor", RECT{182, 92, 396, 142}, title.Get(), RGB(255, 255, 255),
               DT_LEFT | DT_SINGLELINE | DT_BOTTOM);
    DrawTextIn(dc, "Screen capture for Windows", RECT{184, 156, 396, 178}, subtitle.Get(), RGB(220, 232, 250),
               DT_LEFT | DT_SINGLELINE);
    DrawTextIn(dc, "Copyright \xA9 2014 Valdrem. All rights reserved.", RECT{14, 244, 386, 280}, small.Get(),
               RGB(200, 216, 240), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // sLabel1: the version, centred in a 54 x 16 box at (336, 20) on its plate.
    DrawTextIn(dc, ProductVersion, RECT{336, 20, 390, 36}, label.Get(), RGB(255, 255, 255),
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
