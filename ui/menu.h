#pragma once
// Pop-up menus drawn in the program's look: items with a caption, a Tag, an optional icon,
// a check mark (independent or in a radio group), visibility and an OnClick handler.
//
// Every menu is owned by one hidden host window per process (class kMenuHostClass). A chosen
// item arrives there as WM_COMMAND with the item's Id, after the menu has closed, and runs
// the item's OnClick from the message loop. Posting WM_COMMAND with an Id to the host window
// chooses that item the same way (hidden or disabled items ignore it).
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

inline constexpr char kMenuHostClass[] = "PixmoorMenuHost";

class MenuItem;

struct MenuItemArgs {
    std::string name;             // the design name, e.g. "AskMe1"
    std::string caption;          // "-" makes a separator
    int tag = 0;
    int id = 0;                   // command id, unique in the process; 0 picks a free one
    HICON icon = nullptr;         // not owned
    bool autoCheck = false;       // choosing it toggles its check mark (radio: takes it)
    int radioGroup = 0;           // non-zero: a radio item of that group
    std::function<void(MenuItem&)> onClick;
};

class MenuItem {
public:
    explicit MenuItem(MenuItemArgs args);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string Name;
    std::string Caption;
    int Tag = 0;
    bool Checked = false;
    bool AutoCheck = false;
    int RadioGroup = 0;
    HICON Icon = nullptr;
    bool Visible = true;
    bool Enabled = true;
    std::function<void(MenuItem&)> OnClick;

    int Id() const { return id_; }
    bool IsSeparator() const { return Caption == "-"; }
    MenuItem* Parent() const { return parent_; }
    int IconSize() const { return iconSize_; }

    // Submenu items.
    MenuItem& Add(MenuItemArgs args);
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
    MenuItem* Find(const std::string& name);

    // Checks this radio item and clears the others of its group (or sets an independent
    // item's check mark).
    void SetChecked(bool checked);

    // Runs the item as if it was chosen: its check mark follows AutoCheck, then OnClick.
    // Nothing happens for an item that is hidden, disabled, or inside a hidden submenu.
    void Click();

private:
    friend class PopupMenu;
    int id_ = 0;
    int iconSize_ = 16;  // of the menu it belongs to
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class PopupMenu {
public:
    // iconSize: the size of the item icons (the icon column is as wide even without icons).
    explicit PopupMenu(int iconSize = 16);
    ~PopupMenu() = default;
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    MenuItem& Add(MenuItemArgs args) { return root_.Add(std::move(args)); }
    MenuItem& Root() { return root_; }
    MenuItem* Find(const std::string& name) { return root_.Find(name); }
    int IconSize() const { return iconSize_; }

    // Opens the menu with its top-left corner at a screen point; returns when it has closed.
    void Popup(POINT at);
    // Runs just before the menu opens (to bring the items up to date).
    std::function<void()> OnPopup;

    // The host window that owns every menu (created on first use).
    static HWND HostWindow();

private:
    int iconSize_;
    MenuItem root_;
};

}  // namespace ui
