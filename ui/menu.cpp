/*
 * Builds owner-drawn native pop-up menus from a tree of MenuItem objects and routes each choice
 * back to its item. Every item enters itself in a process-wide id map on construction and leaves
 * it on destruction. BuildMenu turns the visible items into a fresh HMENU whose item data point at
 * the MenuItem objects, so the hidden MenuHost window can measure and draw them on WM_MEASUREITEM
 * and WM_DRAWITEM. A chosen id returns to the host as WM_COMMAND, which looks it up in the map and
 * calls Click. Popup runs these steps in order: OnPopup, build, foreground check, track.
 */
#include "ui/menu.h"

#include <algorithm>
#include <map>

#include "ui/application.h"
#include "ui/handles.h"
#include "ui/skin.h"
#include "ui/window.h"

namespace ui {
namespace {

// Automatic ids count up from here; FreeId skips any id already in the map, including ids given
// explicitly.
constexpr int kFirstAutoId = 0x7000;
constexpr int kSeparatorHeight = 9;

// A function-local static, so the map exists before any MenuItem constructor uses it, whatever the
// order of static initialisation.
std::map<int, MenuItem*>& ItemsById() {
    static std::map<int, MenuItem*> items;
    return items;
}

int FreeId() {
    static int next = kFirstAutoId;
    while (ItemsById().count(next)) ++next;
    // The id returned is not yet in the map, and the constructor enters it. Example: if 0x7000 is
    // held by a fixed id, the loop moves to 0x7001, returns it and leaves next at 0x7002.
    return next++;
}

// The icon column: as wide as the menu's icons plus a margin.
int IconColumnWidth(const MenuItem& item) { return std::max(item.IconSize() + 12, 28); }

// Answers WM_MEASUREITEM using the item pointer stored as item data; separators get a fixed small
// size.
void MeasureItem(MEASUREITEMSTRUCT* mi) {
    auto* item = reinterpret_cast<MenuItem*>(mi->itemData);
    if (!item) return;
    if (item->IsSeparator()) {
        mi->itemWidth = 40;
        mi->itemHeight = kSeparatorHeight;
        return;
    }
    // A screen DC with the menu font selected, so the caption is measured in the same font
    // DrawItem draws it in.
    WindowDc dc(nullptr);
    SelectScope font(dc.Get(), skin::Font());
    SIZE text{};
    GetTextExtentPoint32A(dc.Get(), item->Caption.c_str(), static_cast<int>(item->Caption.size()), &text);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc.Get(), &tm);
    // Width is the icon column, 6 pixels, the caption and 28 pixels to its right. With 16-pixel
    // icons and a 60-pixel caption: 28 + 6 + 60 + 28 = 122.
    mi->itemWidth = static_cast<UINT>(IconColumnWidth(*item) + 6 + text.cx + 28);
    // Height is the text plus 10 or the icon plus 8, whichever is larger; 16-pixel icons give at
    // least 24.
    mi->itemHeight = static_cast<UINT>(std::max<int>(tm.tmHeight + 10, item->IconSize() + 8));
}

}  // namespace

// --- MenuItem

MenuItem::MenuItem(MenuItemArgs args)
    : Name(std::move(args.name)),
      Caption(std::move(args.caption)),
      Tag(args.tag),
      AutoCheck(args.autoCheck),
      RadioGroup(args.radioGroup),
      Icon(args.icon),
      OnClick(std::move(args.onClick)) {
    // A requested id is kept only if no live item holds it. Otherwise, or for 0, a free automatic
    // id is taken.
    id_ = args.id != 0 && !ItemsById().count(args.id) ? args.id : FreeId();
    ItemsById()[id_] = this;
}

MenuItem::~MenuItem() {
    auto it = ItemsById().find(id_);
    // Only the entry that points at this item is erased.
    if (it != ItemsById().end() && it->second == this) ItemsById().erase(it);
}

MenuItem& MenuItem::Add(MenuItemArgs args) {
    items_.push_back(std::make_unique<MenuItem>(std::move(args)));
    MenuItem& item = *items_.back();
    item.parent_ = this;
    // The child takes the icon size of the item it is added to. PopupMenu sets the root's size
    // first, so the size passes down the tree as items are added.
    item.iconSize_ = iconSize_;
    return item;
}

// Depth-first search in insertion order, checking each item before its submenu. The first item
// with the name wins.
MenuItem* MenuItem::Find(const std::string& name) {
    for (auto& item : items_) {
        if (item->Name == name) return item.get();
        if (MenuItem* inner = item->Find(name)) return inner;
    }
    return nullptr;
}

void MenuItem::SetChecked(bool checked) {
    // Only checking an item clears its group; unchecking a radio item leaves the others alone.
    // Only siblings under the same parent are searched, so a group exists within one submenu.
    if (checked && RadioGroup != 0 && parent_) {
        for (auto& sibling : parent_->items_)
            if (sibling.get() != this && sibling->RadioGroup == RadioGroup) sibling->Checked = false;
    }
    Checked = checked;
}

void MenuItem::Click() {
    // Walks up through the parents, so an item inside a hidden or disabled submenu does nothing.
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->Visible || !m->Enabled) return;
    // Separators and items that open a submenu have no action of their own.
    if (IsSeparator() || !items_.empty()) return;
    // A radio item can only take the check; an independent item toggles it.
    if (AutoCheck) SetChecked(RadioGroup != 0 ? true : !Checked);
    if (OnClick) OnClick(*this);
}

// --- the host window and drawing

namespace {

// Draws one item from its DRAWITEMSTRUCT in this order: background, then either a separator line
// or the highlight, check mark or radio dot, icon and caption.
void DrawItem(const DRAWITEMSTRUCT* di) {
    auto* item = reinterpret_cast<MenuItem*>(di->itemData);
    if (!item) return;
    HDC dc = di->hDC;
    RECT r = di->rcItem;
    BrushHandle face(CreateSolidBrush(skin::kFace));
    FillRect(dc, &r, face.Get());
    const int colWidth = IconColumnWidth(*item);

    if (item->IsSeparator()) {
        PenHandle pen(CreatePen(PS_SOLID, 1, skin::kSeparator));
        SelectScope p(dc, pen.Get());
        const int y = (r.top + r.bottom) / 2;
        // The separator starts after the icon column, in line with the captions.
        MoveToEx(dc, r.left + colWidth, y, nullptr);
        LineTo(dc, r.right - 6, y);
        return;
    }
    const bool selected = (di->itemState & ODS_SELECTED) != 0;
    const bool disabled = (di->itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
    // A disabled item gets no highlight even while selected.
    if (selected && !disabled) {
        RECT hot{r.left + 2, r.top + 1, r.right - 2, r.bottom - 1};
        skin::FillRounded(dc, hot, skin::kHot, skin::kHotBorder, 3);
    }
    const int cy = (r.top + r.bottom) / 2;
    RECT col{r.left + 2, r.top + 1, r.left + colWidth - 2, r.bottom - 1};
    // A checked item's icon column gets a frame. The tick or dot is drawn only when the item has
    // no icon; otherwise the icon shows inside the frame.
    if (item->Checked) {
        skin::FillRounded(dc, col, skin::kPressed, skin::kHotBorder, 3);
        if (!item->Icon) {
            const int cx = (col.left + col.right) / 2;
            BrushHandle accent(CreateSolidBrush(skin::kAccent));
            PenHandle pen(CreatePen(PS_SOLID, 2, skin::kAccent));
            SelectScope p(dc, pen.Get());
            if (item->RadioGroup != 0) {
                SelectScope b(dc, accent.Get());
                Ellipse(dc, cx - 3, cy - 3, cx + 4, cy + 4);
            } else {
                const POINT tick[3] = {{cx - 5, cy}, {cx - 2, cy + 3}, {cx + 5, cy - 4}};
                Polyline(dc, tick, 3);
            }
        }
    }
    if (item->Icon) {
        const int size = item->IconSize();
        DrawIconEx(dc, (col.left + col.right - size) / 2, cy - size / 2, item->Icon, size, size, 0, nullptr,
                   DI_NORMAL);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, disabled ? skin::kTextDisabled : skin::kText);
    SelectScope font(dc, skin::Font());
    // The text starts 6 pixels after the icon column and stops 18 pixels from the right edge.
    RECT text{r.left + colWidth + 6, r.top, r.right - 18, r.bottom};
    // DT_HIDEPREFIX treats an ampersand as a prefix but hides its underline.
    DrawTextA(dc, item->Caption.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_HIDEPREFIX);
}

// The hidden window that owns the pop-up menus: draws their items and receives the choices.
class MenuHost : public Window {
public:
    MenuHost() {
        WindowArgs args;
        args.className = kMenuHostClass;
        args.classStyle = 0;
        args.exStyle = WS_EX_TOOLWINDOW;
        CreateNative(args);
    }

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};

LRESULT MenuHost::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_MEASUREITEM: {
            auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            // Only menu items are handled here; other owner-drawn controls fall through to the
            // base window procedure.
            if (mi->CtlType != ODT_MENU) break;
            MeasureItem(mi);
            return TRUE;
        }
        case WM_DRAWITEM: {
            auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            if (di->CtlType != ODT_MENU) break;
            DrawItem(di);
            return TRUE;
        }
        case WM_COMMAND: {
            // Menu and accelerator commands have lParam 0 and a high word of 0 or 1. Anything else
            // is a control notification and goes to the base procedure.
            if (lp != 0 || HIWORD(wp) > 1) break;
            // Unknown ids are dropped, and the message still returns 0.
            auto it = ItemsById().find(LOWORD(wp));
            if (it != ItemsById().end()) {
                MenuItem* item = it->second;
                Guarded([item] { item->Click(); });
            }
            return 0;
        }
        default:
            break;
    }
    return Window::WndProc(msg, wp, lp);
}

// Builds the native menu for the visible items, leaving out separators that would stand
// first, last or next to another one.
HMENU BuildMenu(const MenuItem& parent) {
    HMENU menu = CreatePopupMenu();
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_BACKGROUND;
    // One brush serves every menu built. It is created on the first call and kept for the life of
    // the process.
    static HBRUSH face = CreateSolidBrush(skin::kFace);
    info.hbrBack = face;
    SetMenuInfo(menu, &info);
    // Starts true so that a leading separator is skipped.
    bool lastWasSeparator = true;
    int count = 0;
    for (const auto& item : parent.Items()) {
        if (!item->Visible) continue;
        if (item->IsSeparator()) {
            // A separator at the start or right after another separator is dropped.
            if (lastWasSeparator) continue;
            AppendMenuA(menu, MF_OWNERDRAW | MF_SEPARATOR, 0, reinterpret_cast<LPCSTR>(item.get()));
            lastWasSeparator = true;
            ++count;
            continue;
        }
        UINT flags = MF_OWNERDRAW | (item->Enabled ? 0 : MF_GRAYED) | (item->Checked ? MF_CHECKED : 0);
        UINT_PTR id = static_cast<UINT_PTR>(item->Id());
        if (!item->Items().empty()) {
            flags |= MF_POPUP;
            // Submenus are built recursively. With MF_POPUP, the id argument carries the submenu's
            // handle instead of a command id.
            id = reinterpret_cast<UINT_PTR>(BuildMenu(*item));
        }
        AppendMenuA(menu, flags, id, reinterpret_cast<LPCSTR>(item.get()));
        lastWasSeparator = false;
        ++count;
    }
    // A trailing separator is removed by position: count is the number of entries appended, so
    // count - 1 is the last one. A menu with nothing appended is left as it is.
    if (lastWasSeparator && count > 0) DeleteMenu(menu, static_cast<UINT>(count - 1), MF_BYPOSITION);
    return menu;
}

}  // namespace

// The root gets the menu's icon size before any item is added, so Add can copy it to each child.
PopupMenu::PopupMenu(int iconSize) : iconSize_(iconSize), root_(MenuItemArgs{}) { root_.iconSize_ = iconSize; }

HWND PopupMenu::HostWindow() {
    // Lives as long as the program, like the menus' items.
    static MenuHost* host = new MenuHost;
    return host->Handle();
}

void PopupMenu::Popup(POINT at) {
    HWND host = HostWindow();
    // OnPopup runs before the menu is built, so any changes it makes to the items appear in this
    // menu.
    if (OnPopup) OnPopup();
    MenuHandle menu(BuildMenu(root_));
    // A menu opened while another program is in front (the tray) only closes on an outside
    // click when its owner is the foreground window.
    DWORD pid = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &pid);
    // The host is brought to the front only when another process owns the foreground window.
    if (pid != GetCurrentProcessId()) SetForegroundWindow(host);
    // Blocks until the menu closes. Without TPM_RETURNCMD the choice is posted to the host as
    // WM_COMMAND and handled later by the message loop.
    TrackPopupMenuEx(menu.Get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, at.x, at.y, host, nullptr);
    // A null message posted to the host after tracking; this is the usual step after opening a
    // menu from a window that was forced to the foreground, so the next menu opens and closes
    // correctly.
    PostMessageA(host, WM_NULL, 0, 0);
}

}  // namespace ui
