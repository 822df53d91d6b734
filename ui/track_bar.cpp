/*
 * Wraps the common-control slider and up-down. TrackBar keeps the last position it reported in
 * last_. Reflect is called from the parent's scroll message and raises OnChange only when the
 * thumb has really moved. SetPosition updates last_, so a move made by code raises nothing. UpDown
 * binds its arrows to a buddy control and sets a 32-bit range.
 */
#include "ui/track_bar.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/application.h"

namespace ui {

TrackBar::TrackBar(const CreateArgs& args, int min, int max, int tickEvery, int lineSize)
    : min_(min), max_(max), last_(min) {
    CreateControl(TRACKBAR_CLASSA, args,
                  TBS_HORZ | WS_TABSTOP | (tickEvery > 0 ? TBS_AUTOTICKS | TBS_BOTTOM : TBS_NOTICKS));
    SendMessageA(hwnd_, TBM_SETRANGEMIN, FALSE, min);
    SendMessageA(hwnd_, TBM_SETRANGEMAX, TRUE, max);
    if (tickEvery > 0) SendMessageA(hwnd_, TBM_SETTICFREQ, tickEvery, 0);
    SendMessageA(hwnd_, TBM_SETLINESIZE, 0, lineSize);
    // Page steps (PageUp/PageDown, clicks beside the thumb) follow the ticks: with tickEvery 10 a
    // page is 10; without ticks it is one line.
    SendMessageA(hwnd_, TBM_SETPAGESIZE, 0, tickEvery > 0 ? tickEvery : lineSize);
}

int TrackBar::Position() const { return static_cast<int>(SendMessageA(hwnd_, TBM_GETPOS, 0, 0)); }

void TrackBar::SetPosition(int position) {
    // Example: with range 0..100, SetPosition(150) stores 100. The next scroll report at 100
    // equals last_, so OnChange stays silent.
    last_ = std::clamp(position, min_, max_);
    SendMessageA(hwnd_, TBM_SETPOS, TRUE, last_);
}

bool TrackBar::Reflect(LPARAM lp) {
    auto* bar = dynamic_cast<TrackBar*>(Control::FromHandle(reinterpret_cast<HWND>(lp)));
    if (!bar) return false;
    // A drag reports every step and then its end: only a real move counts.
    const int now = bar->Position();
    if (now == bar->last_) return true;
    bar->last_ = now;
    if (bar->OnChange) bar->OnChange();
    return true;
}

UpDown::UpDown(HWND parent, const Control& buddy, int min, int max) {
    CreateArgs args;
    args.parent = parent;
    args.rect = {0, 0, 0, 0};
    CreateControl(UPDOWN_CLASSA, args, UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS);
    SendMessageA(hwnd_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy.Handle()), 0);
    SendMessageA(hwnd_, UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
}

}  // namespace ui
