#include "ui/track_bar.h"

#include <commctrl.h>

namespace ui {

TrackBar::TrackBar(const CreateArgs& args) { CreateControl(TRACKBAR_CLASSA, args, TBS_HORZ | TBS_NOTICKS | WS_TABSTOP); }

void TrackBar::SetRange(int low, int high) {
    SendMessageA(hwnd_, TBM_SETRANGEMIN, FALSE, low);
    SendMessageA(hwnd_, TBM_SETRANGEMAX, TRUE, high);
}

int TrackBar::Position() const { return static_cast<int>(SendMessageA(hwnd_, TBM_GETPOS, 0, 0)); }

void TrackBar::SetPosition(int position) { SendMessageA(hwnd_, TBM_SETPOS, TRUE, position); }

void TrackBar::RouteScroll(LPARAM lp) {
    auto* bar = dynamic_cast<TrackBar*>(Control::FromHandle(reinterpret_cast<HWND>(lp)));
    if (bar && bar->OnChange) bar->OnChange();
}

}  // namespace ui
