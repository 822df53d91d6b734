#pragma once
// PageControl: pages with their tabs on the left, captions turned to read upwards. Each page
// is a child window holding its controls; a page reflects track bar scrolls and lets its owner
// colour static and read-only edit controls.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/handles.h"
#include "ui/window.h"

namespace ui {

class Page : public CustomControl {
public:
    Page(HWND parent, const RECT& rect);
    // WM_CTLCOLORSTATIC / WM_CTLCOLOREDIT of a child: a brush to use, or null for the default.
    std::function<HBRUSH(HDC dc, HWND control)> OnControlColor;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};

class PageControl : public CustomControl {
public:
    PageControl(HWND parent, const RECT& rect, int tabWidth = 40, int tabHeight = 100);

    Page& AddPage(const std::string& caption);
    Page& PageAt(int index) const { return *pages_[static_cast<size_t>(index)].page; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int ActivePage() const { return active_; }
    void SetActivePage(int index);
    RECT TabRect(int index) const;  // client coordinates
    std::function<void()> OnChange;  // the user chose another tab

protected:
    void OnPaint(HDC dc, const RECT& client) override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    struct Entry {
        std::string caption;
        std::unique_ptr<Page> page;
    };
    RECT PageRect() const;

    int tabWidth_;
    int tabHeight_;
    int active_ = -1;
    std::vector<Entry> pages_;
    FontHandle tabFont_;
};

}  // namespace ui
