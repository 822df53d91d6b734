/*
 * Builds a flat tool bar whose buttons are owner-drawn child push buttons, each kept in a heap
 * Item holding its definition and its visible, hot, checked and drag state. Add makes the button,
 * subclasses it with HoverProc (the Item pointer is the subclass data) and re-runs Layout, which
 * places the visible buttons from the left. Buttons send WM_DRAWITEM to the bar, whose WndProc
 * hands it to DrawItem to paint from the Item's flags. HoverProc offers each button message to
 * HandleDrag first, then tracks hover. A click looks up its handler by tag when it happens, so
 * handlers follow reordering by SetOrder.
 */
#include "ui/button_bar.h"

#include <cstdlib>

#include "ui/handles.h"

namespace ui {
namespace {
constexpr int kSeparatorWidth = 8;
constexpr COLORREF kBarColor = RGB(255, 255, 255);
constexpr COLORREF kHotColor = RGB(229, 241, 251);
constexpr COLORREF kHotEdge = RGB(160, 200, 235);
constexpr COLORREF kDownColor = RGB(204, 228, 247);
}  // namespace

ButtonBar::ButtonBar(const ButtonBarArgs& args) : args_(args) {
    customPaint = true;
    CreateChild("PixmoorButtonBar", args.parent, args.rect, WS_CLIPCHILDREN,
                static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// The subclasses come off while items_ still holds every Item, because member destruction runs
// after this body and HoverProc's data points into an Item.
ButtonBar::~ButtonBar() {
    for (auto& item : items_)
        if (item->button) RemoveWindowSubclass(item->button->Handle(), &ButtonBar::HoverProc, 1);
}

void ButtonBar::Add(const BarButton& button) {
    auto item = std::make_unique<Item>();
    item->def = button;
    CreateArgs c;
    c.parent = hwnd_;
    c.caption = button.caption;
    c.style = BS_OWNERDRAW;
    c.tag = button.tag;
    c.rect = {0, 0, args_.buttonWidth, args_.buttonHeight};
    item->button = std::make_unique<Button>(c);
    const int tag = button.tag;
    item->button->OnClick = [this, tag] {
        if (args_.checkGroup) SetChecked(tag);
        // A copy: the handler may reorder the bar's buttons under us.
        std::function<void()> handler;
        // When two buttons share a tag, the last one's handler wins, since the loop keeps
        // overwriting `handler`.
        for (auto& it : items_)
            if (it->def.tag == tag) handler = it->def.onClick;
        if (handler) handler();
    };
    // The Item pointer stays valid as the subclass data for the button's life: SetOrder moves only
    // the unique_ptr, never the Item itself.
    SetWindowSubclass(item->button->Handle(), &ButtonBar::HoverProc, 1, reinterpret_cast<DWORD_PTR>(item.get()));
    items_.push_back(std::move(item));
    Layout();
}

void ButtonBar::SetButtonVisible(int tag, bool visible) {
    for (auto& item : items_)
        if (item->def.tag == tag) {
            item->visible = visible;
            item->button->SetVisible(visible);
        }
    Layout();
}

HWND ButtonBar::ButtonHandle(int tag) const {
    for (const auto& item : items_)
        if (item->def.tag == tag) return item->button->Handle();
    return nullptr;
}

int ButtonBar::CheckedTag() const {
    for (const auto& item : items_)
        if (item->checked) return item->def.tag;
    return -1;
}

// Only buttons whose state changes are repainted; a tag that no button has, such as -1, releases
// them all.
void ButtonBar::SetChecked(int tag) {
    for (auto& item : items_) {
        const bool checked = item->def.tag == tag;
        if (checked == item->checked) continue;
        item->checked = checked;
        InvalidateRect(item->button->Handle(), nullptr, FALSE);
    }
}

// Listed tags are taken first, in list order, and shown; the rest follow hidden. Example: tags
// 1,2,3 and SetOrder({3,1}) give order 3,1,2 with 2 hidden. A tag listed twice or unknown adds
// nothing, as its slot is already empty or absent.
void ButtonBar::SetOrder(const std::vector<int>& tags) {
    std::vector<std::unique_ptr<Item>> ordered;
    for (int tag : tags)
        for (auto& item : items_)
            if (item && item->def.tag == tag) {
                item->visible = true;
                ordered.push_back(std::move(item));
            }
    for (auto& item : items_)
        if (item) {
            item->visible = false;
            ordered.push_back(std::move(item));
        }
    items_ = std::move(ordered);
    for (auto& item : items_) item->button->SetVisible(item->visible);
    Layout();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// Hidden buttons take no room. Example: width 46 and a separator before the second button put the
// buttons at x 0 and 54.
void ButtonBar::Layout() {
    int x = 0;
    for (auto& item : items_) {
        if (!item->visible) continue;
        if (item->def.separatorBefore) x += kSeparatorWidth;
        MoveWindow(item->button->Handle(), x, 0, args_.buttonWidth, args_.buttonHeight, TRUE);
        x += args_.buttonWidth;
    }
}

ButtonBar::Item* ButtonBar::ItemOf(HWND button) {
    for (auto& item : items_)
        if (item->button && item->button->Handle() == button) return item.get();
    return nullptr;
}

// Only the bar's background is filled here; each button paints itself through DrawItem.
void ButtonBar::OnPaint(HDC dc, const RECT& client) {
    BrushHandle white(CreateSolidBrush(kBarColor));
    FillRect(dc, &client, white.Get());
}

void ButtonBar::DrawItem(const DRAWITEMSTRUCT& draw) {
    Item* item = ItemOf(draw.hwndItem);
    if (!item) return;
    HDC dc = draw.hDC;
    RECT r = draw.rcItem;
    // A checked button looks pressed like one held by the mouse, and its pressed look shifts the
    // image and caption down and right by one pixel.
    const bool down = (draw.itemState & ODS_SELECTED) != 0 || item->checked;
    BrushHandle fill(CreateSolidBrush(down ? kDownColor : item->hot ? kHotColor : kBarColor));
    FillRect(dc, &r, fill.Get());
    if (down || item->hot) {
        BrushHandle edge(CreateSolidBrush(kHotEdge));
        FrameRect(dc, &r, edge.Get());
    }
    const int offset = down ? 1 : 0;
    if (args_.images && item->def.image >= 0) {
        // Centres the image: a 46-pixel button with a 32-pixel image draws it at left + 7.
        const int x = r.left + (r.right - r.left - args_.imageSize) / 2 + offset;
        ImageList_Draw(args_.images, item->def.image, dc, x, r.top + 2 + offset, ILD_TRANSPARENT);
    }
    if (args_.showCaptions) {
        // The caption starts just under the image, at top + imageSize + 2.
        RECT text{r.left, r.top + args_.imageSize + 2 + offset, r.right, r.bottom};
        SelectScope font(dc, DefaultFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextA(dc, item->def.caption.c_str(), -1, &text, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (draw.itemState & ODS_FOCUS) {
        RECT focus = r;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}

// A button whose parent is not a ButtonBar skips drag handling. A message that HandleDrag uses up
// returns 0 without reaching the button. The first move sets hot and asks for WM_MOUSELEAVE, which
// clears it; both repaint the button.
LRESULT CALLBACK ButtonBar::HoverProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* item = reinterpret_cast<Item*>(data);
    if (auto* bar = dynamic_cast<ButtonBar*>(Window::FromHandle(GetParent(hwnd))))
        if (bar->HandleDrag(*item, hwnd, msg, wp, lp)) return 0;
    if (msg == WM_MOUSEMOVE && !item->hot) {
        item->hot = true;
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        InvalidateRect(hwnd, nullptr, FALSE);
    } else if (msg == WM_MOUSELEAVE) {
        item->hot = false;
        InvalidateRect(hwnd, nullptr, FALSE);
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

// A drag starts only after a press on this button and a move past SM_CXDRAG or SM_CYDRAG from the
// press point, both in screen coordinates. BM_SETSTATE drops the pressed look and SetCapture keeps
// the moves coming to this button; moves during a drag are used up so the button does not press
// again.
bool ButtonBar::HandleDrag(Item& item, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!args_.dragButtons) return false;
    POINT at;
    GetCursorPos(&at);
    switch (msg) {
        case WM_LBUTTONDOWN:
            item.armed = true;
            item.pressedAt = at;
            return false;  // the button takes the press (and the mouse capture) as usual
        case WM_MOUSEMOVE:
            if (item.armed && !item.dragging && (wp & MK_LBUTTON) &&
                (std::abs(at.x - item.pressedAt.x) > GetSystemMetrics(SM_CXDRAG) ||
                 std::abs(at.y - item.pressedAt.y) > GetSystemMetrics(SM_CYDRAG))) {
                item.dragging = true;
                SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
                SetCapture(hwnd);
            }
            if (!item.dragging) return false;
            // The pointer shows IDC_NO over points where CanDrop refuses.
            SetCursor(LoadCursor(nullptr, !CanDrop || CanDrop(at) ? IDC_SIZEALL : IDC_NO));
            return true;
        case WM_LBUTTONUP: {
            item.armed = false;
            if (!item.dragging) return false;
            item.dragging = false;
            ReleaseCapture();  // the button forgets its press without a click
            InvalidateRect(hwnd, nullptr, FALSE);
            // Releasing capture here ends the press without BN_CLICKED; a drop is reported only
            // where CanDrop allows or when CanDrop is null.
            if (OnDragDrop && (!CanDrop || CanDrop(at))) OnDragDrop(item.def.tag, at);
            return true;
        }
        case WM_CAPTURECHANGED:
            // Another window took the mouse: the drag ends without a drop.
            if (item.dragging && reinterpret_cast<HWND>(lp) != hwnd) item.dragging = item.armed = false;
            return false;
        case WM_KEYDOWN:
            // Escape cancels the drag without reporting a drop.
            if (item.dragging && wp == VK_ESCAPE) {
                item.dragging = item.armed = false;
                ReleaseCapture();
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Owner-drawn buttons send WM_DRAWITEM to their parent, this bar; TRUE tells the system the item
// was drawn.
LRESULT ButtonBar::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
        return TRUE;
    }
    return CustomControl::WndProc(msg, wp, lp);
}

}  // namespace ui
