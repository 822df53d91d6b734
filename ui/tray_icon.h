#pragma once
// TrayIcon: the program's icon in the notification area, with a hint, a pop-up menu on the
// right button, a click handler for the left button and balloon tips. The icon is added
// again when the taskbar restarts ("TaskbarCreated").
//
// Mouse events arrive at a hidden window of class kTrayWindowClass as kTrayCallbackMessage
// with the mouse message in lParam (the classic notification protocol).
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

#include "ui/window.h"

namespace ui {

inline constexpr char kTrayWindowClass[] = "PixmoorTrayWindow";
inline constexpr UINT kTrayCallbackMessage = WM_APP + 0x51;

class PopupMenu;

class TrayIcon : public Window {
public:
    explicit TrayIcon(HICON icon);
    ~TrayIcon() override;  // removes the icon

    void SetVisible(bool visible);
    bool Visible() const { return visible_; }
    void SetHint(const std::string& hint);
    const std::string& Hint() const { return hint_; }
    // The menu the right button opens; null: no menu.
    void SetPopupMenu(PopupMenu* menu) { menu_ = menu; }
    PopupMenu* GetPopupMenu() const { return menu_; }

    // Shows a balloon tip (NIIF_INFO and the like); `timeoutMs` is a request to the shell.
    void ShowBalloonHint(const std::string& title, const std::string& text, DWORD infoFlags, UINT timeoutMs);

    std::function<void()> OnClick;  // left button released on the icon

private:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    NOTIFYICONDATAA BaseData() const;
    void Add();

    HICON icon_ = nullptr;
    std::string hint_;
    PopupMenu* menu_ = nullptr;
    bool visible_ = false;
    UINT taskbarCreated_ = 0;
};

}  // namespace ui
