/*
 * Keeps one notification-area icon tied to a hidden tool window of its own. Every shell call
 * starts from BaseData, whose window handle and id name the icon. visible_ records whether the
 * shell currently has the icon, so SetVisible adds or deletes it just once. SetHint and
 * ShowBalloonHint modify only a shown icon, and the stored hint is used whenever the icon is
 * added. WndProc turns the callback message into OnClick or the pop-up menu, and re-adds the icon
 * after the shell restarts.
 */
#include "ui/tray_icon.h"

#include <shellapi.h>

#include <cstring>

#include "ui/application.h"
#include "ui/menu.h"

namespace ui {
namespace {

constexpr UINT kIconId = 1;

// Truncates to size - 1 characters and always terminates, so an over-long hint or balloon text is
// cut rather than overrunning the fixed array.
void CopyText(char* dest, size_t size, const std::string& text) {
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(dest, text.data(), n);
    dest[n] = '\0';
}

}  // namespace

TrayIcon::TrayIcon(HICON icon) : icon_(icon) {
    // Zero when registration fails; WndProc checks for zero so it never matches that value.
    taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");
    WindowArgs args;
    args.className = kTrayWindowClass;
    args.classStyle = 0;
    args.exStyle = WS_EX_TOOLWINDOW;
    CreateNative(args);
}

// Runs before the Window destructor destroys the window, so NIM_DELETE still names a live window.
TrayIcon::~TrayIcon() { SetVisible(false); }

NOTIFYICONDATAA TrayIcon::BaseData() const {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = hwnd_;
    data.uID = kIconId;
    return data;
}

void TrayIcon::Add() {
    NOTIFYICONDATAA data = BaseData();
    data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    data.uCallbackMessage = kTrayCallbackMessage;
    data.hIcon = icon_;
    // The hint stored by SetHint while the icon was hidden takes effect here.
    CopyText(data.szTip, sizeof data.szTip, hint_);
    Shell_NotifyIconA(NIM_ADD, &data);
}

void TrayIcon::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (visible) {
        Add();
    } else {
        NOTIFYICONDATAA data = BaseData();
        Shell_NotifyIconA(NIM_DELETE, &data);
    }
}

void TrayIcon::SetHint(const std::string& hint) {
    hint_ = hint;
    if (!visible_) return;
    NOTIFYICONDATAA data = BaseData();
    data.uFlags = NIF_TIP;
    CopyText(data.szTip, sizeof data.szTip, hint_);
    Shell_NotifyIconA(NIM_MODIFY, &data);
}

void TrayIcon::ShowBalloonHint(const std::string& title, const std::string& text, DWORD infoFlags, UINT timeoutMs) {
    if (!visible_) return;
    NOTIFYICONDATAA data = BaseData();
    data.uFlags = NIF_INFO;
    CopyText(data.szInfoTitle, sizeof data.szInfoTitle, title);
    CopyText(data.szInfo, sizeof data.szInfo, text);
    data.dwInfoFlags = infoFlags;
    data.uTimeout = timeoutMs;
    Shell_NotifyIconA(NIM_MODIFY, &data);
}

LRESULT TrayIcon::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kTrayCallbackMessage) {
        // lParam carries the mouse message that happened over the icon.
        switch (static_cast<UINT>(lp)) {
            case WM_LBUTTONUP:
                if (OnClick) OnClick();
                break;
            case WM_RBUTTONUP:
                if (menu_) {
                    POINT at;
                    GetCursorPos(&at);
                    menu_->Popup(at);
                }
                break;
            default:
                break;
        }
        return 0;
    }
    if (taskbarCreated_ != 0 && msg == taskbarCreated_) {
        // The shell restarted and forgot the icon.
        if (visible_) Add();
        return 0;
    }
    return Window::WndProc(msg, wp, lp);
}

}  // namespace ui
