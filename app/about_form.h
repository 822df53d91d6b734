#pragma once
// TAboutForm: the splash screen and the About box. A borderless 400 x 280 picture with the
// version label that fades in and out through layered-window opacity. In SplashMode it
// holds for about two seconds and closes by itself; as the About box it stays until the
// user presses the left button on the picture.
#include <windows.h>

#include "ui/form.h"
#include "ui/handles.h"
#include "ui/timer.h"

class TAboutForm : public ui::Form {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 280;

    TAboutForm(HWND owner, bool splashMode);

    const bool SplashMode;
    ui::Timer TimerStart{50};
    ui::Timer TimerHold{100};
    ui::Timer TimerEnd{50};

    void Show() override;  // starts the fade-in

private:
    void TimerStartTimer();
    void TimerHoldTimer();
    void TimerEndTimer();
    void sImage1MouseDown();
    void SetOpacity(int alpha);
    void OnPaint(HDC dc, const RECT& client) override;

    ui::BitmapHandle picture_;  // sImage1
};
