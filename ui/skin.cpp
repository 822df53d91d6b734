/*
 * Draws a custom non-client frame for a Form, and provides shared fonts, fades and rounded fills.
 * SkinFrame::Attach installs handlers on the form. WM_NCCALCSIZE shrinks the client area by the
 * frame's border and caption, WM_NCHITTEST maps points to sizing edges, caption boxes and caption,
 * and non-client painting goes through Paint into the window DC. The caption boxes are laid out
 * from right to left: close, maximise, minimise, then the title button. Each appears only when its
 * style bit or icon is set, and HitPart, HitTest and Paint share this layout. A press on a box
 * runs a capture loop in Track, which posts the matching system command on release.
 */
#include "ui/skin.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/handles.h"

namespace ui::skin {
namespace {

constexpr int kCloseWidth = 38;
constexpr int kBoxWidth = 34;
constexpr COLORREF kBoxHot = RGB(70, 130, 220);
constexpr COLORREF kBoxPressed = RGB(20, 70, 150);
constexpr int kTitleButtonWidth = 28;
constexpr int kTitleButtonHeight = 22;

// Starts from the layout's message font and changes only weight and quality. Font and CaptionFont
// each create one on first use and keep it.
HFONT MakeFont(int weight) {
    LOGFONTA lf = LayoutMessageFont();
    lf.lfWeight = weight;
    lf.lfQuality = CLEARTYPE_QUALITY;
    return CreateFontIndirectA(&lf);
}

// Raises or lowers a layered window's opacity from `from` to `to` over `ms`.
void Ramp(HWND hwnd, int from, int to, int ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        // Unsigned subtraction keeps the elapsed time correct across a tick-count wrap.
        const DWORD elapsed = GetTickCount() - start;
        // Linear in time: ramping 0 to 255 over 200 ms gives 255 * 100 / 200 = 127 after 100 ms.
        const int alpha = elapsed >= static_cast<DWORD>(ms)
                              ? to
                              : from + (to - from) * static_cast<int>(elapsed) / ms;
        SetLayeredWindowAttributes(hwnd, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
        // The loop ends only after the final alpha has been set, so the window ends exactly at
        // `to` however long a step took.
        if (alpha == to) break;
        // About 80 updates a second. No messages are processed during the fade.
        Sleep(12);
    }
}

}  // namespace

HFONT Font() {
    // Created on the first call and kept for the process; callers select it but do not own it.
    static HFONT font = MakeFont(FW_NORMAL);
    return font;
}

HFONT CaptionFont() {
    static HFONT font = MakeFont(FW_BOLD);
    return font;
}

void FadeIn(HWND hwnd, int ms, int showCommand) {
    const LONG ex = GetWindowLongA(hwnd, GWL_EXSTYLE);
    // A zero duration, an already layered window or an already visible window is shown at once
    // without a fade. The layered style is added and removed only when it was not already there.
    if (ms <= 0 || (ex & WS_EX_LAYERED) || IsWindowVisible(hwnd)) {
        ShowWindow(hwnd, showCommand);
        return;
    }
    SetWindowLongA(hwnd, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    // Fully transparent before showing, so the first frame is not seen at full opacity.
    SetLayeredWindowAttributes(hwnd, 0, 0, LWA_ALPHA);
    ShowWindow(hwnd, showCommand);
    // Paints the window while it is still invisible, so the fade reveals finished content.
    UpdateWindow(hwnd);
    Ramp(hwnd, 0, 255, ms);
    // Back to an ordinary window, repainted in full.
    SetWindowLongA(hwnd, GWL_EXSTYLE, ex);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void FadeOut(HWND hwnd, int ms) {
    const LONG ex = GetWindowLongA(hwnd, GWL_EXSTYLE);
    if (ms <= 0 || (ex & WS_EX_LAYERED) || !IsWindowVisible(hwnd)) {
        ShowWindow(hwnd, SW_HIDE);
        return;
    }
    SetWindowLongA(hwnd, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
    Ramp(hwnd, 255, 0, ms);
    // Hidden while still transparent, and only then is the old style restored, so the window does
    // not flash back to full opacity.
    ShowWindow(hwnd, SW_HIDE);
    SetWindowLongA(hwnd, GWL_EXSTYLE, ex);
}

void FillRounded(HDC dc, const RECT& r, COLORREF fill, COLORREF border, int radius) {
    BrushHandle brush(CreateSolidBrush(fill));
    PenHandle pen(CreatePen(PS_SOLID, 1, border));
    SelectScope b(dc, brush.Get());
    SelectScope p(dc, pen.Get());
    // RoundRect takes the corner ellipse's width and height, so the diameter is twice the radius.
    RoundRect(dc, r.left, r.top, r.right, r.bottom, radius * 2, radius * 2);
}

// --- SkinFrame

SIZE SkinFrame::WindowSizeFor(int clientWidth, int clientHeight) {
    // Uses the thin border on every side, not the wider edge of a sizable form.
    return SIZE{clientWidth + 2 * kBorderWidth, clientHeight + kCaptionHeight + 2 * kBorderWidth};
}

void SkinFrame::Attach(Form& form, COLORREF background) {
    // The handlers below capture this, so the SkinFrame has to stay alive while the form receives
    // messages.
    form_ = &form;
    hwnd_ = form.Handle();
    backgroundColor_ = background;
    background_.Reset(CreateSolidBrush(background));
    RECT client;
    // The client size is read before the handlers change the frame, so the same size can be
    // restored at the end.
    GetClientRect(hwnd_, &client);

    form.OnMessage(WM_NCCALCSIZE, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        // With wParam set, the proposed client rectangle is the first rectangle in
        // NCCALCSIZE_PARAMS; otherwise lParam is the rectangle itself.
        RECT* r = wp ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : reinterpret_cast<RECT*>(lp);
        const int edge = EdgeWidth();
        r->left += edge;
        r->right -= edge;
        // The top loses the caption plus the thin border. The left, right and bottom lose the edge
        // width, which is wider on a sizable form that is not maximised.
        r->top += kCaptionHeight + kBorderWidth;
        r->bottom -= edge;
        // Clamped so a window smaller than its frame gets an empty client area rather than a
        // negative one.
        if (r->right < r->left) r->right = r->left;
        if (r->bottom < r->top) r->bottom = r->top;
        return 0;
    });
    form.OnMessage(WM_NCHITTEST, [this](WPARAM, LPARAM lp) { return HitTest(lp); });
    form.OnMessage(WM_GETMINMAXINFO, [this](WPARAM, LPARAM lp) -> LRESULT {
        // Maximised, the window fills the work area of its monitor with nothing hanging
        // off the screen: the system's default would push our caption above the top.
        auto* info = reinterpret_cast<MINMAXINFO*>(lp);
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        if (GetMonitorInfoA(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &mi)) {
            // ptMaxPosition is relative to the monitor, so the work area's offset within it is
            // used. A taskbar on the left or top therefore moves the maximised window past it.
            info->ptMaxPosition = {mi.rcWork.left - mi.rcMonitor.left, mi.rcWork.top - mi.rcMonitor.top};
            info->ptMaxSize = {mi.rcWork.right - mi.rcWork.left, mi.rcWork.bottom - mi.rcWork.top};
        }
        // A minimum tracking size applies only when both sides are set.
        if (minTrackSize.cx > 0 && minTrackSize.cy > 0) info->ptMinTrackSize = {minTrackSize.cx, minTrackSize.cy};
        return 0;
    });
    form.OnMessage(WM_NCPAINT, [this](WPARAM, LPARAM) -> LRESULT { Paint(); return 0; });
    form.OnMessage(WM_NCACTIVATE, [this](WPARAM wp, LPARAM) -> LRESULT {
        // wParam says whether the caption should look active. Returning TRUE lets the activation
        // change go ahead without the default caption drawing.
        active_ = wp != 0;
        Paint();
        return TRUE;
    });
    form.OnMessage(WM_SETTEXT, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        // The system would draw its own caption: store the text without showing the window's
        // style to it, then paint ours.
        const LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
        SetWindowLongA(hwnd_, GWL_STYLE, style & ~WS_VISIBLE);
        const LRESULT result = DefWindowProcA(hwnd_, WM_SETTEXT, wp, lp);
        SetWindowLongA(hwnd_, GWL_STYLE, style);
        Paint();
        return result;
    });
    auto buttonDown = [this](UINT msg) {
        return [this, msg](WPARAM wp, LPARAM lp) -> LRESULT {
            RECT wr;
            GetWindowRect(hwnd_, &wr);
            // Non-client mouse positions are in screen coordinates, while the box layout uses
            // window coordinates, so the window's corner is subtracted.
            const POINT pt{GET_X_LPARAM(lp) - wr.left, GET_Y_LPARAM(lp) - wr.top};
            const Part part = HitPart(pt);
            // A press on any box starts Track and is not passed on, so the system does not begin
            // its own move or button handling.
            if (part != Part::None) {
                Track(part);
                return 0;
            }
            // Double-clicking the caption toggles maximise only when the form has a maximise box;
            // otherwise the double-click is consumed.
            if (msg == WM_NCLBUTTONDBLCLK && wp == HTCAPTION) {
                if (GetWindowLongA(hwnd_, GWL_STYLE) & WS_MAXIMIZEBOX)
                    SendMessageA(hwnd_, WM_SYSCOMMAND, IsZoomed(hwnd_) ? SC_RESTORE : SC_MAXIMIZE, lp);
                return 0;
            }
            // Other presses, such as on the caption or a sizing edge, go to the default procedure,
            // which starts moving or sizing.
            return DefWindowProcA(hwnd_, msg, wp, lp);
        };
    };
    form.OnMessage(WM_NCLBUTTONDOWN, buttonDown(WM_NCLBUTTONDOWN));
    form.OnMessage(WM_NCLBUTTONDBLCLK, buttonDown(WM_NCLBUTTONDBLCLK));
    form.OnMessage(WM_NCMOUSEMOVE, [this](WPARAM wp, LPARAM lp) -> LRESULT {
        RECT wr;
        GetWindowRect(hwnd_, &wr);
        SetHot(HitPart(POINT{GET_X_LPARAM(lp) - wr.left, GET_Y_LPARAM(lp) - wr.top}));
        // TME_NONCLIENT asks for WM_NCMOUSELEAVE, which clears the hot box once the pointer leaves
        // the frame.
        TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE | TME_NONCLIENT, hwnd_, 0};
        TrackMouseEvent(&tme);
        return DefWindowProcA(hwnd_, WM_NCMOUSEMOVE, wp, lp);
    });
    form.OnMessage(WM_NCMOUSELEAVE, [this](WPARAM, LPARAM) -> LRESULT {
        SetHot(Part::None);
        return 0;
    });
    form.OnMessage(WM_ERASEBKGND, [this](WPARAM wp, LPARAM) -> LRESULT {
        RECT r;
        GetClientRect(hwnd_, &r);
        // Fills the client area with the frame's own background brush; returning 1 marks the
        // background as erased.
        FillRect(reinterpret_cast<HDC>(wp), &r, background_.Get());
        return 1;
    });
    auto controlColour = [this](WPARAM wp, LPARAM) -> LRESULT {
        HDC dc = reinterpret_cast<HDC>(wp);
        // Statics and buttons on the form get the frame's text and background colours and its
        // brush, so they blend in. The frame keeps ownership of the brush.
        SetBkColor(dc, backgroundColor_);
        SetTextColor(dc, kText);
        return reinterpret_cast<LRESULT>(background_.Get());
    };
    form.OnMessage(WM_CTLCOLORSTATIC, controlColour);
    form.OnMessage(WM_CTLCOLORBTN, controlColour);

    // Recompute the frame and keep the client size the form was made with.
    const int edge = EdgeWidth();
    // The same sums as in WM_NCCALCSIZE, reversed, so the client area keeps its size.
    // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again.
    const SIZE size{client.right + 2 * edge, client.bottom + kCaptionHeight + kBorderWidth + edge};
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void SkinFrame::SetTitleButton(HICON icon, std::function<void(POINT)> onClick) {
    titleIcon_ = icon;
    onTitleClick_ = std::move(onClick);
    // Repaints at once only after Attach has set the handle.
    if (hwnd_) Paint();
}

RECT SkinFrame::CloseBoxRect() const {
    // An empty rectangle means the box is absent. Callers test right > left, and PtInRect never
    // matches it.
    if (!hwnd_ || !(GetWindowLongA(hwnd_, GWL_STYLE) & WS_SYSMENU)) return RECT{};
    RECT wr;
    GetWindowRect(hwnd_, &wr);
    const int w = wr.right - wr.left;
    // In window coordinates: the close box fills the caption's height at the right, inside the
    // border.
    return RECT{w - kBorderWidth - kCloseWidth, kBorderWidth, w - kBorderWidth, kBorderWidth + kCaptionHeight};
}

int SkinFrame::EdgeWidth() const {
    if (!hwnd_) return kBorderWidth;
    const LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
    // A sizable form gets the wider edge only while not maximised; when maximised, the thin border
    // remains.
    return (style & WS_THICKFRAME) && !(style & WS_MAXIMIZE) ? kSizingBorderWidth : kBorderWidth;
}

// A caption box left of `right` (or of the right edge when `right` is empty), when the form
// has `styleBit`.
RECT SkinFrame::BoxLeftOf(const RECT& right, LONG styleBit) const {
    if (!hwnd_ || !(GetWindowLongA(hwnd_, GWL_STYLE) & styleBit)) return RECT{};
    RECT wr;
    GetWindowRect(hwnd_, &wr);
    // An empty `right` rectangle means there is no box to the right, so this box ends at the right
    // border.
    const int end = right.right > right.left ? right.left : (wr.right - wr.left) - kBorderWidth;
    return RECT{end - kBoxWidth, kBorderWidth, end, kBorderWidth + kCaptionHeight};
}

RECT SkinFrame::MaximizeBoxRect() const { return BoxLeftOf(CloseBoxRect(), WS_MAXIMIZEBOX); }

RECT SkinFrame::MinimizeBoxRect() const {
    const RECT max = MaximizeBoxRect();
    // Without a maximise box, the minimise box sits directly left of the close box, or of the
    // right border if there is no close box either.
    return BoxLeftOf(max.right > max.left ? max : CloseBoxRect(), WS_MINIMIZEBOX);
}

RECT SkinFrame::TitleButtonRect() const {
    if (!hwnd_ || !titleIcon_) return RECT{};
    RECT wr;
    GetWindowRect(hwnd_, &wr);
    const int w = wr.right - wr.left;
    RECT close = MinimizeBoxRect();
    // The button goes left of the leftmost box that exists, 4 pixels apart from it, and is centred
    // vertically in the caption.
    if (close.right <= close.left) close = MaximizeBoxRect();
    if (close.right <= close.left) close = CloseBoxRect();
    const int right = (close.right > close.left ? close.left : w - kBorderWidth) - 4;
    const int top = kBorderWidth + (kCaptionHeight - kTitleButtonHeight) / 2;
    return RECT{right - kTitleButtonWidth, top, right, top + kTitleButtonHeight};
}

SkinFrame::Part SkinFrame::HitPart(POINT pt) const {
    const RECT close = CloseBoxRect();
    // Boxes are tested in layout order. Absent boxes are empty rectangles and match nothing.
    if (PtInRect(&close, pt)) return Part::Close;
    const RECT max = MaximizeBoxRect();
    if (PtInRect(&max, pt)) return Part::Maximize;
    const RECT min = MinimizeBoxRect();
    if (PtInRect(&min, pt)) return Part::Minimize;
    const RECT title = TitleButtonRect();
    if (PtInRect(&title, pt)) return Part::Title;
    return Part::None;
}

LRESULT SkinFrame::HitTest(LPARAM lp) {
    RECT wr;
    GetWindowRect(hwnd_, &wr);
    const POINT screen{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    // Points outside the window rectangle get HTNOWHERE.
    if (!PtInRect(&wr, screen)) return HTNOWHERE;
    const POINT pt{screen.x - wr.left, screen.y - wr.top};
    const int w = wr.right - wr.left;
    const int h = wr.bottom - wr.top;
    const LONG style = GetWindowLongA(hwnd_, GWL_STYLE);
    // Sizing zones exist only on a sizable form that is neither maximised nor minimised, and they
    // take precedence over the caption boxes.
    if ((style & WS_THICKFRAME) && !(style & (WS_MAXIMIZE | WS_MINIMIZE))) {
        // The sizing edges reach a few pixels in, wider than the painted line; the corners
        // take a longer stretch of each edge.
        constexpr int kCorner = 12;
        const bool left = pt.x < kSizingGrip, right = pt.x >= w - kSizingGrip;
        const bool top = pt.y < kSizingGrip, bottom = pt.y >= h - kSizingGrip;
        const bool nearLeft = pt.x < kCorner, nearRight = pt.x >= w - kCorner;
        const bool nearTop = pt.y < kCorner, nearBottom = pt.y >= h - kCorner;
        // A point on one edge within kCorner of the adjacent edge counts as the corner. For
        // example, a point on the top edge within 12 pixels of the left gives HTTOPLEFT, not
        // HTTOP.
        if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
        if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
        if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
        if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    switch (HitPart(pt)) {
        case Part::Close: return HTCLOSE;
        case Part::Maximize: return HTMAXBUTTON;
        case Part::Minimize: return HTMINBUTTON;
        // The title button is reported as HTOBJECT; the button handlers decide by HitPart, not by
        // this code.
        case Part::Title: return HTOBJECT;
        case Part::None: break;
    }
    // The thin outer line outside any sizing zone reports HTBORDER.
    if (pt.x < kBorderWidth || pt.x >= w - kBorderWidth || pt.y < kBorderWidth || pt.y >= h - kBorderWidth)
        return HTBORDER;
    // The rest of the caption bar reports HTCAPTION, which lets it drag the window.
    if (pt.y < kBorderWidth + kCaptionHeight) return HTCAPTION;
    return HTCLIENT;
}

void SkinFrame::SetHot(Part part) {
    // Repaints only when the hot box changes.
    if (hot_ == part) return;
    hot_ = part;
    Paint();
}

void SkinFrame::Track(Part part) {
    pressed_ = part;
    Paint();
    // Capture keeps mouse messages coming to this window while the button is held. The loop ends
    // when capture passes to any other window.
    SetCapture(hwnd_);
    bool released = false;
    while (GetCapture() == hwnd_) {
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // On WM_QUIT or an error, the quit is posted again so the main loop still sees it, and the
        // press counts as cancelled.
        if (got <= 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            // Captured mouse messages carry client coordinates, which are converted to screen and
            // then to window coordinates for HitPart.
            POINT pt{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            ClientToScreen(hwnd_, &pt);
            RECT wr;
            GetWindowRect(hwnd_, &wr);
            const bool over = HitPart(POINT{pt.x - wr.left, pt.y - wr.top}) == part;
            if (msg.message == WM_LBUTTONUP) {
                // The press counts only when the button comes up over the same box it went down
                // on.
                released = over;
                break;
            }
            // Dragging off the box shows it unpressed; returning to it shows it pressed again.
            const Part shown = over ? part : Part::None;
            if (shown != pressed_) {
                pressed_ = shown;
                Paint();
            }
            continue;
        }
        // Other mouse messages are dropped while the button is held.
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) continue;
        // Escape cancels the press with no action.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (GetCapture() == hwnd_) ReleaseCapture();
    pressed_ = Part::None;
    // The hot box is cleared too; the next WM_NCMOUSEMOVE sets it again.
    hot_ = Part::None;
    Paint();
    if (!released) return;
    if (part == Part::Close) {
        // Actions are posted rather than sent, so they run after Track has cleaned up and
        // returned.
        PostMessageA(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (part == Part::Maximize) {
        PostMessageA(hwnd_, WM_SYSCOMMAND, IsZoomed(hwnd_) ? SC_RESTORE : SC_MAXIMIZE, 0);
    } else if (part == Part::Minimize) {
        PostMessageA(hwnd_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (part == Part::Title && onTitleClick_) {
        RECT wr;
        GetWindowRect(hwnd_, &wr);
        const RECT b = TitleButtonRect();
        // The title callback receives the screen point at the button's bottom-left corner, where
        // something can be opened below it.
        onTitleClick_(POINT{wr.left + b.left, wr.top + b.bottom});
    }
}

void SkinFrame::Paint() {
    if (!hwnd_) return;
    RECT wr;
    GetWindowRect(hwnd_, &wr);
    const int w = wr.right - wr.left;
    const int h = wr.bottom - wr.top;
    // A window with no width or height is not painted.
    if (w <= 0 || h <= 0) return;
    WindowDc windowDc(hwnd_, WindowDc::Area::Window);
    if (!windowDc) return;
    // The caption strip, as wide as the window and as high as the caption plus the top border, is
    // drawn in one buffered pass.
    PaintBuffered(windowDc.Get(), w, kCaptionHeight + kBorderWidth, [&](HDC dc) {
        const COLORREF bar = active_ ? kCaption : kCaptionInactive;
        RECT all{0, 0, w, kCaptionHeight + kBorderWidth};
        BrushHandle barBrush(CreateSolidBrush(bar));
        FillRect(dc, &all, barBrush.Get());

        const RECT close = CloseBoxRect();
        const RECT max = MaximizeBoxRect();
        const RECT min = MinimizeBoxRect();
        const RECT title = TitleButtonRect();
        // Caption centred on the whole bar, kept clear of the buttons on the right.
        int leftmost = w;
        for (const RECT& r : {close, max, min, title})
            if (r.right > r.left) leftmost = std::min<int>(leftmost, r.left);
        // The text rectangle is inset by the boxes' span on both sides, so the caption stays
        // centred on the whole bar. Boxes starting 100 pixels from the right leave the text
        // between 100 and w - 100; with no boxes the inset is 8.
        const int reserve = leftmost < w ? w - leftmost : 8;
        RECT text{reserve, kBorderWidth, w - reserve, kBorderWidth + kCaptionHeight};
        char caption[256] = {};
        // Captions longer than 255 characters are cut to fit the buffer.
        GetWindowTextA(hwnd_, caption, sizeof caption);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kCaptionText);
        {
            SelectScope font(dc, CaptionFont());
            DrawTextA(dc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        }

        if (close.right > close.left) {
            if (hot_ == Part::Close || pressed_ == Part::Close) {
                // The close box uses its own hot and pressed colours, unlike the other boxes.
                BrushHandle hot(CreateSolidBrush(pressed_ == Part::Close ? RGB(180, 40, 34) : kCloseHot));
                FillRect(dc, &close, hot.Get());
            }
            // The cross: two 2-pixel diagonals, 10 pixels across.
            const int cx = (close.left + close.right) / 2;
            const int cy = (close.top + close.bottom) / 2;
            PenHandle pen(CreatePen(PS_SOLID, 1, kCaptionText));
            SelectScope p(dc, pen.Get());
            for (int d = 0; d < 2; ++d) {
                // Each pass draws both diagonals shifted right by d, which makes the lines two
                // pixels thick.
                MoveToEx(dc, cx - 5 + d, cy - 5, nullptr);
                LineTo(dc, cx + 5 + d, cy + 5);
                MoveToEx(dc, cx + 4 + d, cy - 5, nullptr);
                LineTo(dc, cx - 6 + d, cy + 5);
            }
        }
        auto box = [&](const RECT& r, Part part) {
            if (hot_ == part || pressed_ == part) {
                BrushHandle fill(CreateSolidBrush(pressed_ == part ? kBoxPressed : kBoxHot));
                FillRect(dc, &r, fill.Get());
            }
        };
        PenHandle glyphPen(CreatePen(PS_SOLID, 1, kCaptionText));
        if (max.right > max.left) {
            box(max, Part::Maximize);
            const int cx = (max.left + max.right) / 2;
            const int cy = (max.top + max.bottom) / 2;
            SelectScope p(dc, glyphPen.Get());
            SelectScope b(dc, GetStockObject(NULL_BRUSH));
            if (IsZoomed(hwnd_)) {
                // Restore: two overlapping frames.
                Rectangle(dc, cx - 5, cy - 3, cx + 4, cy + 6);
                MoveToEx(dc, cx - 3, cy - 3, nullptr);
                LineTo(dc, cx - 3, cy - 5);
                LineTo(dc, cx + 6, cy - 5);
                LineTo(dc, cx + 6, cy + 4);
                LineTo(dc, cx + 3, cy + 4);
            } else {
                Rectangle(dc, cx - 5, cy - 5, cx + 6, cy + 6);
            }
        }
        if (min.right > min.left) {
            box(min, Part::Minimize);
            const int cx = (min.left + min.right) / 2;
            const int cy = (min.top + min.bottom) / 2;
            SelectScope p(dc, glyphPen.Get());
            MoveToEx(dc, cx - 5, cy, nullptr);
            LineTo(dc, cx + 6, cy);
        }
        if (title.right > title.left) {
            if (hot_ == Part::Title || pressed_ == Part::Title) {
                const COLORREF fill = pressed_ == Part::Title ? RGB(20, 70, 150) : RGB(70, 130, 220);
                FillRounded(dc, title, fill, RGB(150, 190, 245), 4);
            }
            // The title icon is drawn at 16 by 16, centred in the button.
            DrawIconEx(dc, (title.left + title.right - 16) / 2, (title.top + title.bottom - 16) / 2, titleIcon_, 16,
                       16, 0, nullptr, DI_NORMAL);
        }
    });
    // The one-pixel border around the rest of the window.
    BrushHandle border(CreateSolidBrush(active_ ? kBorder : kCaptionInactive));
    const RECT top{0, 0, w, kBorderWidth};
    const RECT left{0, 0, kBorderWidth, h};
    const RECT right{w - kBorderWidth, 0, w, h};
    const RECT bottom{0, h - kBorderWidth, w, h};
    // Drawn straight into the window DC after the buffered pass; the top strip overlaps the
    // caption's top border row.
    for (const RECT& r : {top, left, right, bottom}) FillRect(windowDc.Get(), &r, border.Get());
    // A sizable form's wider edges: the background inside the line.
    const int edge = EdgeWidth();
    // Only when EdgeWidth is wider than the line, on a sizable form that is not maximised. The
    // band between the line and the client area is filled with the background so it matches the
    // client.
    if (edge > kBorderWidth) {
        const int below = kCaptionHeight + kBorderWidth;
        const RECT innerLeft{kBorderWidth, below, edge, h - kBorderWidth};
        const RECT innerRight{w - edge, below, w - kBorderWidth, h - kBorderWidth};
        const RECT innerBottom{kBorderWidth, h - edge, w - kBorderWidth, h - kBorderWidth};
        for (const RECT& r : {innerLeft, innerRight, innerBottom}) FillRect(windowDc.Get(), &r, background_.Get());
    }
}

}  // namespace ui::skin
