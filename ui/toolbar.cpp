/*
 * Implements a self-painted child window holding owned ToolButtons side by side, each ButtonWidth
 * wide. Every change to the buttons or hints goes through Relayout, which sizes the window to fit
 * and rebuilds one tooltip tool per hinted button. Mouse messages keep hot_/hotPart_ and
 * pressed_/pressedPart_ as button indices and parts. A main-part press captures the mouse and
 * fires on release over the same part, while an arrow-part press fires at once. Fire runs the
 * button's callbacks, and OnPaint draws from the same state.
 */
#include "ui/toolbar.h"

#include <windowsx.h>
#include <commctrl.h>

#include <algorithm>

#include "ui/application.h"
#include "ui/handles.h"
#include "ui/skin.h"

namespace ui {
namespace {

constexpr char kToolBarClass[] = "PixmoorToolBar";

}  // namespace

// No width is set here; the first Relayout gives the window its size.
ToolBar::ToolBar(HWND parent, int x, int y, bool visible) {
    WindowArgs args;
    args.className = kToolBarClass;
    args.style = WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0);
    args.x = x;
    args.y = y;
    args.height = kButtonSize;
    args.parent = parent;
    CreateNative(args);
    customPaint = true;
    doubleBuffered = true;
    // The tooltip is a popup owned by the bar, so the destructor destroys it. TTS_ALWAYSTIP shows
    // tips even while the form is inactive.
    tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                               Application::Get().Instance(), nullptr);
}

ToolBar::~ToolBar() {
    if (tooltip_) DestroyWindow(tooltip_);
}

// The reference stays valid as buttons are added, because the vector holds unique_ptrs and the
// buttons themselves never move.
ToolButton& ToolBar::Add(std::unique_ptr<ToolButton> button) {
    buttons_.push_back(std::move(button));
    Relayout();
    return *buttons_.back();
}

void ToolBar::Insert(std::unique_ptr<ToolButton> button, size_t position) {
    // A position past the end is clamped, so an oversized position appends.
    position = std::min(position, buttons_.size());
    buttons_.insert(buttons_.begin() + static_cast<std::ptrdiff_t>(position), std::move(button));
    Relayout();
}

// Gives ownership back to the caller, or returns null when the button is not on the bar. hot_ and
// pressed_ are cleared because the indices after the removed button shift down by one.
std::unique_ptr<ToolButton> ToolBar::Take(const ToolButton* button) {
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
        if (it->get() != button) continue;
        std::unique_ptr<ToolButton> taken = std::move(*it);
        buttons_.erase(it);
        hot_ = pressed_ = -1;
        Relayout();
        return taken;
    }
    return nullptr;
}

// Returns the leftmost match, or null if none.
ToolButton* ToolBar::FindByImage(int imageIndex) const {
    for (const auto& b : buttons_)
        if (b->imageIndex == imageIndex) return b.get();
    return nullptr;
}

ToolButton* ToolBar::FindByTag(int tag) const {
    for (const auto& b : buttons_)
        if (b->tag == tag) return b.get();
    return nullptr;
}

void ToolBar::SetHint(ToolButton& button, const std::string& hint) {
    button.hint = hint;
    // Relayout is needed because tooltip tools are built from the hints only there.
    Relayout();
}

int ToolBar::ButtonWidth(const ToolButton& button) const {
    // A drop-down button gets an extra kArrowWidth strip on its right for the arrow part.
    return kButtonSize + (button.dropDown ? kArrowWidth : 0);
}

int ToolBar::Width() const {
    int w = 0;
    for (const auto& b : buttons_) w += ButtonWidth(*b);
    return w;
}

// With captions shown, a text row of kCaptionHeight sits under the icons.
int ToolBar::Height() const { return kButtonSize + (showCaptions_ ? kCaptionHeight : 0); }

RECT ToolBar::ButtonRect(size_t index) const {
    int x = 0;
    // The left edge is the sum of the widths of the earlier buttons. For a plain button followed
    // by a drop-down one, the second spans kButtonSize to 2*kButtonSize+kArrowWidth. An index past
    // the end yields a zero-width rectangle at the total width.
    for (size_t i = 0; i < index && i < buttons_.size(); ++i) x += ButtonWidth(*buttons_[i]);
    const int w = index < buttons_.size() ? ButtonWidth(*buttons_[index]) : 0;
    return RECT{x, 0, x + w, Height()};
}

void ToolBar::Relayout() {
    if (!hwnd_) return;
    SetWindowPos(hwnd_, nullptr, 0, 0, Width(), Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (tooltip_) {
        // One tool per button, with the button's rectangle and hint.
        while (SendMessageA(tooltip_, TTM_GETTOOLCOUNT, 0, 0) > 0) {
            TOOLINFOA ti{};
            ti.cbSize = sizeof ti;
            if (!SendMessageA(tooltip_, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&ti))) break;
            SendMessageA(tooltip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
        }
        for (size_t i = 0; i < buttons_.size(); ++i) {
            // A button without a hint gets no tool.
            if (buttons_[i]->hint.empty()) continue;
            TOOLINFOA ti{};
            ti.cbSize = sizeof ti;
            // TTF_SUBCLASS lets the tooltip watch the bar's mouse messages itself, so WndProc does
            // not relay them.
            ti.uFlags = TTF_SUBCLASS;
            ti.hwnd = hwnd_;
            // Ids are index+1, so they are reassigned on each rebuild to match the new rectangles.
            ti.uId = i + 1;
            ti.rect = ButtonRect(i);
            ti.lpszText = const_cast<char*>(buttons_[i]->hint.c_str());
            SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
        }
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// Returns the first button containing pt. On a drop-down button, x at or beyond r.left+kButtonSize
// hits the arrow part. On a miss, index and part are left as the caller set them.
bool ToolBar::HitTest(POINT pt, int& index, Part& part) const {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const RECT r = ButtonRect(i);
        if (!PtInRect(&r, pt)) continue;
        index = static_cast<int>(i);
        part = buttons_[i]->dropDown && pt.x >= r.left + kButtonSize ? Part::Arrow : Part::Main;
        return true;
    }
    return false;
}

void ToolBar::SetHot(int index, Part part) {
    // Repaints only on a change, so plain mouse moves within one part cost nothing.
    if (hot_ == index && hotPart_ == part) return;
    hot_ = index;
    hotPart_ = part;
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void ToolBar::Fire(int index, Part part) {
    // Out-of-range indices are ignored. An arrow press without OnDropDown does nothing rather than
    // falling back to OnClick.
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    ToolButton& b = *buttons_[static_cast<size_t>(index)];
    // The tip is hidden first, so it does not stay over whatever the handler opens.
    SendMessageA(tooltip_, TTM_POP, 0, 0);
    if (part == Part::Arrow) {
        if (!b.OnDropDown) return;
        const RECT r = ButtonRect(static_cast<size_t>(index));
        // The button's bottom-left corner in screen coordinates, where a drop-down can appear.
        POINT below{r.left, r.bottom};
        ClientToScreen(hwnd_, &below);
        b.OnDropDown(b, below);
    } else if (b.OnClick) {
        b.OnClick(b);
    }
}

// Paints in this order: background, hot or pressed frame, split line, icon, chevron, then caption,
// so later items draw over earlier ones.
void ToolBar::OnPaint(HDC dc, const RECT& client) {
    BrushHandle face(CreateSolidBrush(skin::kFace));
    FillRect(dc, &client, face.Get());
    SetBkMode(dc, TRANSPARENT);
    SelectScope font(dc, skin::Font());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const ToolButton& b = *buttons_[i];
        RECT r = ButtonRect(i);
        const bool hot = hot_ == static_cast<int>(i);
        const bool pressed = pressed_ == static_cast<int>(i);
        // The frame is inset one pixel on each side, leaving a gap between neighbouring buttons.
        RECT frame{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        if (pressed) {
            skin::FillRounded(dc, frame, skin::kPressed, skin::kHotBorder);
        } else if (hot) {
            skin::FillRounded(dc, frame, skin::kHot, skin::kHotBorder);
        }
        if (b.dropDown && (hot || pressed)) {
            // The split between the button part and the arrow part.
            PenHandle pen(CreatePen(PS_SOLID, 1, skin::kHotBorder));
            SelectScope p(dc, pen.Get());
            MoveToEx(dc, r.left + kButtonSize, r.top + 5, nullptr);
            LineTo(dc, r.left + kButtonSize, r.bottom - 5);
        }
        if (b.imageIndex >= 0 && b.imageIndex < static_cast<int>(icons_.size())) {
            // The icon shifts one pixel right and down only while the main part is pressed, giving
            // a pushed-in look; arrow presses leave it still.
            const int offset = (pressed && pressedPart_ == Part::Main) ? 1 : 0;
            DrawIconEx(dc, r.left + (kButtonSize - kIconSize) / 2 + offset, r.top + (kButtonSize - kIconSize) / 2 + offset,
                       icons_[static_cast<size_t>(b.imageIndex)], kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
        }
        if (b.dropDown) {
            // A small downward chevron in the arrow part.
            const int cx = r.left + kButtonSize + kArrowWidth / 2;
            const int cy = r.top + kButtonSize / 2;
            BrushHandle arrow(CreateSolidBrush(skin::kText));
            PenHandle pen(CreatePen(PS_SOLID, 1, skin::kText));
            SelectScope p(dc, pen.Get());
            SelectScope br(dc, arrow.Get());
            const POINT tri[3] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
            Polygon(dc, tri, 3);
        }
        if (showCaptions_) {
            // The caption is limited to the icon square's width, starting 2 pixels above its
            // bottom, so it never runs under the arrow strip.
            RECT text{r.left, r.top + kButtonSize - 2, r.left + kButtonSize, r.bottom};
            SetTextColor(dc, skin::kText);
            DrawTextA(dc, b.caption.c_str(), -1, &text, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
}

LRESULT ToolBar::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_MOUSEMOVE: {
            int index = -1;
            Part part = Part::Main;
            // A miss makes index -1, which SetHot treats as no hot button.
            if (!HitTest(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, index, part)) index = -1;
            if (pressed_ >= 0) {
                // While pressed, the button looks pressed only with the pointer over it.
                SetHot(index == pressed_ && part == pressedPart_ ? index : -1, part);
            } else {
                SetHot(index, part);
            }
            // Asks for WM_MOUSELEAVE once; the leave handler resets tracking_ so the next move
            // asks again.
            if (!tracking_) {
                TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, hwnd_, 0};
                tracking_ = TrackMouseEvent(&tme) != FALSE;
            }
            return 0;
        }
        case WM_MOUSELEAVE:
            tracking_ = false;
            // During a captured press the hot state is left to WM_LBUTTONUP.
            if (pressed_ < 0) SetHot(-1, Part::Main);
            return 0;
        case WM_LBUTTONDOWN:
        // A double click counts as a press, so quick repeated clicks each fire.
        case WM_LBUTTONDBLCLK: {
            int index = -1;
            Part part = Part::Main;
            if (!HitTest(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, index, part)) return 0;
            if (part == Part::Arrow) {
                // A drop-down opens on the press, like a menu bar.
                pressed_ = index;
                pressedPart_ = part;
                InvalidateRect(hwnd_, nullptr, FALSE);
                // Paints the pressed look now, because Fire may run a menu loop before it returns.
                // The state is reset only afterwards.
                UpdateWindow(hwnd_);
                Fire(index, part);
                pressed_ = -1;
                SetHot(-1, Part::Main);
                InvalidateRect(hwnd_, nullptr, FALSE);
                return 0;
            }
            // A main-part press only captures the mouse; firing waits for the release.
            pressed_ = index;
            pressedPart_ = part;
            SetHot(index, part);
            SetCapture(hwnd_);
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        }
        case WM_LBUTTONUP: {
            if (pressed_ < 0) return 0;
            int index = -1;
            Part part = Part::Main;
            // Fires only when the release lands on the same button and part as the press, so
            // dragging off cancels.
            const bool over = HitTest(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, index, part) && index == pressed_ &&
                              part == pressedPart_;
            // The press is saved and the bar reset before Fire, so handlers that change the
            // buttons find the state consistent. UpdateWindow shows the released look before the
            // handler runs.
            const int fired = pressed_;
            const Part firedPart = pressedPart_;
            pressed_ = -1;
            if (GetCapture() == hwnd_) ReleaseCapture();
            SetHot(-1, Part::Main);
            InvalidateRect(hwnd_, nullptr, FALSE);
            UpdateWindow(hwnd_);
            if (over) Fire(fired, firedPart);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Losing capture to another window cancels the press without firing. A notice naming
            // the bar itself keeps the press.
            if (pressed_ >= 0 && reinterpret_cast<HWND>(lp) != hwnd_) {
                pressed_ = -1;
                InvalidateRect(hwnd_, nullptr, FALSE);
            }
            return 0;
        default:
            return CustomControl::WndProc(msg, wp, lp);
    }
}

}  // namespace ui
