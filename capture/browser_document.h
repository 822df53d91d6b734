#pragma once
// The document shown by a browser pane (a window of class "Internet Explorer_Server"),
// reached through the accessibility bridge: the pane answers the registered message
// "WM_HTML_GETOBJECT" with a reference that OLEACC.DLL's ObjectFromLresult turns into the
// document object. The document, its script window, that window's document, its body and the
// body's scroll size are read through their automation (IDispatch) face, by name, so a
// document served from another process needs no interface proxies beyond IDispatch's.
#include <windows.h>
#include <oaidl.h>

#include <memory>

#include "ui/handles.h"

class TBrowserDocument {
public:
    // The pane's document, or null when the pane does not answer within 1000 ms, OLEACC.DLL or
    // ObjectFromLresult is missing, or any step to the body fails.
    static std::unique_ptr<TBrowserDocument> Open(HWND pane);

    int ScrollWidth() const { return scrollWidth_; }
    int ScrollHeight() const { return scrollHeight_; }
    // Scrolls the document to (x, y) through its window's scroll method; false when it failed.
    bool ScrollTo(int x, int y);

private:
    ui::ComPtr<IDispatch> window_;
    int scrollWidth_ = 0;
    int scrollHeight_ = 0;
};
