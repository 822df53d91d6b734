/*
 * A custom-drawn tab control, with a column of tabs on the left and one child Page window per tab
 * to their right. AddPage creates each page hidden inside the page area and makes the first page
 * active. SetActivePage shows only the chosen page, and a click on a tab switches to it and raises
 * OnChange. OnPaint draws the frame and tabs itself, using a font rotated 90 degrees that the
 * constructor creates once.
 */
#include "ui/page_control.h"

#include "ui/track_bar.h"

namespace ui {
namespace {
constexpr int kTabTop = 2;

void AllowTabbingInto(HWND hwnd) {
    // WS_EX_CONTROLPARENT lets dialog-style tab navigation move into this window's children.
    SetWindowLongPtrA(hwnd, GWL_EXSTYLE, GetWindowLongPtrA(hwnd, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
}
}  // namespace

Page::Page(HWND parent, const RECT& rect) {
    // Starts hidden; SetActivePage decides which page is shown.
    CreateChild("PixmoorPage", parent, rect, WS_CLIPSIBLINGS, GetSysColorBrush(COLOR_BTNFACE));
    ShowWindow(hwnd_, SW_HIDE);
    AllowTabbingInto(hwnd_);
}

LRESULT Page::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_HSCROLL:
        case WM_VSCROLL:
            // Scroll messages carrying a control handle go to TrackBar::Reflect. Only when it
            // returns true does the page stop here and return 0.
            if (lp && TrackBar::Reflect(lp)) return 0;
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            // If there is no handler, or the handler returns a null brush, the message goes to the
            // base procedure.
            if (OnControlColor)
                if (HBRUSH brush = OnControlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)))
                    return reinterpret_cast<LRESULT>(brush);
            break;
        default:
            break;
    }
    return CustomControl::WndProc(msg, wp, lp);
}

PageControl::PageControl(HWND parent, const RECT& rect, int tabWidth, int tabHeight)
    : tabWidth_(tabWidth), tabHeight_(tabHeight) {
    customPaint = true;
    doubleBuffered = true;
    CreateChild("PixmoorPageControl", parent, rect, WS_CLIPCHILDREN);
    AllowTabbingInto(hwnd_);

    // Turned text needs an outline font: the message font's face at its size, rotated 90 degrees.
    LOGFONTA lf{};
    GetObjectA(DefaultFont(), sizeof lf, &lf);
    // Escapement and orientation are in tenths of a degree, so 900 turns the text 90 degrees
    // counter-clockwise.
    lf.lfEscapement = lf.lfOrientation = 900;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    tabFont_.Reset(CreateFontIndirectA(&lf));
}

RECT PageControl::PageRect() const {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Starts 2 pixels left of the tab column's right edge, so the active tab's join overlaps the
    // page frame.
    return RECT{tabWidth_ - 2, 0, client.right, client.bottom};
}

Page& PageControl::AddPage(const std::string& caption) {
    RECT r = PageRect();
    // Pages sit 2 pixels inside the page area, clear of its raised edge.
    InflateRect(&r, -2, -2);
    pages_.push_back(Entry{caption, std::make_unique<Page>(hwnd_, r)});
    // The first page added becomes active; later pages stay hidden until chosen.
    if (active_ < 0) SetActivePage(0);
    InvalidateRect(hwnd_, nullptr, FALSE);
    return *pages_.back().page;
}

void PageControl::SetActivePage(int index) {
    // Out-of-range indexes are ignored, and the current page stays active.
    if (index < 0 || index >= PageCount()) return;
    active_ = index;
    for (int i = 0; i < PageCount(); ++i) ShowWindow(pages_[static_cast<size_t>(i)].page->Handle(), i == index ? SW_SHOW : SW_HIDE);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

RECT PageControl::TabRect(int index) const {
    // Tabs stack downwards from kTabTop. With the default height of 100, tab 1 spans y 102 to 202.
    const int top = kTabTop + index * tabHeight_;
    return RECT{0, top, tabWidth_, top + tabHeight_};
}

void PageControl::OnPaint(HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT page = PageRect();
    DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
    SetBkMode(dc, TRANSPARENT);
    SelectScope font(dc, tabFont_.Get());
    for (int i = 0; i < PageCount(); ++i) {
        const bool active = i == active_;
        RECT tab = TabRect(i);
        if (!active) {
            // Inactive tabs are 2 pixels narrower on each side and closed on the right; the active
            // tab is full width.
            tab.left += 2;
            tab.right -= 2;
        }
        BrushHandle fill(CreateSolidBrush(active ? GetSysColor(COLOR_BTNFACE) : RGB(225, 225, 225)));
        FillRect(dc, &tab, fill.Get());
        DrawEdge(dc, &tab, EDGE_RAISED, BF_LEFT | BF_TOP | BF_BOTTOM | (active ? 0 : BF_RIGHT));
        if (active) {
            // Open towards the page.
            RECT join{tab.right - 2, tab.top + 2, tab.right + 2, tab.bottom - 2};
            FillRect(dc, &join, GetSysColorBrush(COLOR_BTNFACE));
        }
        const std::string& caption = pages_[static_cast<size_t>(i)].caption;
        SIZE extent{};
        GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        // Rotated text grows upwards from its origin, the glyphs' tops facing left.
        const int x = (tab.left + tab.right - extent.cy) / 2;
        // The extent is measured for unrotated text, so cx is the caption's length upwards and cy
        // its width across. y is the text's lower end: a 60-pixel caption in a tab from 2 to 102
        // starts at (2 + 102 + 60) / 2 = 82.
        const int y = (tab.top + tab.bottom + extent.cx) / 2;
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        TextOutA(dc, x, y, caption.c_str(), static_cast<int>(caption.size()));
        if (active && GetFocus() == hwnd_) {
            RECT focus = tab;
            InflateRect(&focus, -4, -4);
            DrawFocusRect(dc, &focus);
        }
    }
}

LRESULT PageControl::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_LBUTTONDOWN) {
        const POINT at{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        for (int i = 0; i < PageCount(); ++i) {
            const RECT tab = TabRect(i);
            // Clicking the active tab does nothing. Clicks outside every tab are also consumed,
            // since the message returns 0.
            if (PtInRect(&tab, at) && i != active_) {
                SetActivePage(i);
                if (OnChange) OnChange();
                break;
            }
        }
        return 0;
    }
    return CustomControl::WndProc(msg, wp, lp);
}

}  // namespace ui
