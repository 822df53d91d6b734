/*
 * Subclasses a static control so it behaves as a text link. The subclass procedure tracks the
 * pointer to set the hot state, shows the hand cursor and paints the text itself. Clicks arrive
 * through OnCommand as STN_CLICKED, which the SS_NOTIFY style enables. Each change of the hot
 * state requests a leave notice and repaints.
 */
#include "ui/link_label.h"

#include <commctrl.h>

#include "ui/handles.h"

namespace ui {

LinkLabel::LinkLabel(const CreateArgs& args, COLORREF normal, COLORREF hot) : normal_(normal), hotColour_(hot) {
    CreateControl("STATIC", args, SS_NOTIFY | SS_LEFT);
    // The subclass id 1 and this pointer come back to SubclassProc as `self`. The destructor and
    // WM_NCDESTROY remove the subclass with the same id.
    if (hwnd_) SetWindowSubclass(hwnd_, &LinkLabel::SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

LinkLabel::~LinkLabel() {
    if (hwnd_) RemoveWindowSubclass(hwnd_, &LinkLabel::SubclassProc, 1);
}

bool LinkLabel::OnCommand(WORD code) {
    // Any other code, or a click with no handler, returns false so the command is reported as not
    // handled.
    if (code != STN_CLICKED || !OnClick) return false;
    OnClick();
    return true;
}

void LinkLabel::SetHot(bool hot) {
    // Repeated WM_MOUSEMOVE calls with the same state stop here, so tracking and repainting happen
    // once per change.
    if (hot == hot_) return;
    hot_ = hot;
    if (hot) {
        // Told when the pointer leaves, so the link does not stay hot.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
        TrackMouseEvent(&track);
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void LinkLabel::Paint() {
    PaintScope paint(hwnd_);
    HDC dc = paint.Dc();
    RECT r;
    GetClientRect(hwnd_, &r);
    // The background brush is whatever the parent answers to WM_CTLCOLORSTATIC, as for a plain
    // static. If the parent gives no brush, the button-face colour is used.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageA(GetParent(hwnd_), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
    FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    const int n = GetWindowTextLengthA(hwnd_);
    // One extra byte for the terminator that GetWindowTextA writes; only n characters are drawn.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    GetWindowTextA(hwnd_, text.data(), n + 1);
    SelectScope keep(dc, reinterpret_cast<HFONT>(SendMessageA(hwnd_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, hot_ ? hotColour_ : normal_);
    DrawTextA(dc, text.c_str(), n, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

LRESULT CALLBACK LinkLabel::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self) {
    auto* link = reinterpret_cast<LinkLabel*>(self);
    switch (msg) {
        case WM_MOUSEMOVE:
            link->SetHot(true);
            // Mouse moves still reach the default procedure after the state is set.
            break;
        case WM_MOUSELEAVE:
            link->SetHot(false);
            return 0;
        case WM_SETCURSOR:
            // Returning TRUE stops the default procedure from replacing the hand with the class
            // cursor.
            SetCursor(LoadCursor(nullptr, IDC_HAND));
            return TRUE;
        case WM_PAINT:
            link->Paint();
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, &LinkLabel::SubclassProc, 1);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace ui
