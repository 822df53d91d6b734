/*
 * Scrolls a browser pane to its top and copies its visible client area. It then hands page
 * planning and stitching to scroll::PlanBrowserPages and scroll::CaptureBrowserPages, which work
 * on the pane through LivePane. LivePane scrolls the document by script, pumps messages and sleeps
 * SettleMs before each copy, and reports that it is not running once the scroll state is cleared
 * or the pane window is gone. When the document cannot be opened, the first client copy is
 * returned alone.
 */
#include "capture/browser_scroll.h"

#include "capture/capture_tools.h"
#include "capture/browser_document.h"
#include "capture/core/browser_pages.h"
#include "ui/application.h"
#include "ui/dib.h"
#include "ui/window_surface.h"

namespace {

// The pane's client area at `area` (client coordinates).
gfx::Bitmap24 CopyClient(HWND pane, const gfx::Rect& area) {
    ui::WindowSurface surface(pane);
    // When the pane has no usable surface, the result is a bitmap of the requested size built
    // without copying anything, so callers keep their dimensions.
    if (!surface) return gfx::Bitmap24(area.Width(), area.Height());
    POINT origin{0, 0};
    ClientToScreen(pane, &origin);
    const RECT& w = surface.ScreenRect();
    // Client coordinates are converted to surface coordinates: with the window left at 100, the
    // client origin at 108, surface.X() 0 and area.left 20, x = 0 + 108 - 100 + 20 = 28.
    const int x = surface.X() + origin.x - w.left + area.left;
    const int y = surface.Y() + origin.y - w.top + area.top;
    return ui::CopyFromDc(surface.Dc(), x, y, area.Width(), area.Height());
}

class LivePane : public scroll::BrowserPane {
public:
    LivePane(HWND pane, TBrowserDocument& document, TScrollState& state, const TScrollOptions& options)
        : pane_(pane), document_(document), state_(state), options_(options) {}

    bool Running() override { return state_.ScrollRunning && IsWindow(pane_); }
    void ScrollToAndPause(int x, int y) override {
        document_.ScrollTo(x, y);
        ui::Application::Get().ProcessMessages();
        Sleep(options_.SettleMs);
    }
    gfx::Bitmap24 Copy(const gfx::Rect& area) override { return CopyClient(pane_, area); }

private:
    HWND pane_;
    TBrowserDocument& document_;
    TScrollState& state_;
    // Held by value, while the document and the state are references that must outlive the
    // LivePane.
    TScrollOptions options_;
};

}  // namespace

gfx::Bitmap24 CaptureBrowserScroll(HWND pane, TScrollState& state, const TScrollOptions& options) {
    // The pane is scrolled with a scroll bar message before the document is opened, so the first
    // copy shows the top even when the document cannot be reached.
    SendMessageA(pane, WM_VSCROLL, SB_TOP, 0);
    ui::Application::Get().ProcessMessages();
    WaitProcessing(options.SettleMs);

    RECT client{};
    GetClientRect(pane, &client);
    gfx::Bitmap24 clientCopy = CopyClient(pane, {0, 0, client.right, client.bottom});
    std::unique_ptr<TBrowserDocument> document = TBrowserDocument::Open(pane);
    if (!document) return clientCopy;

    const scroll::BrowserPages pages =
        scroll::PlanBrowserPages(client.right, client.bottom, document->ScrollWidth(), document->ScrollHeight(),
                                 GetSystemMetrics(SM_CYVSCROLL), GetSystemMetrics(SM_CXVSCROLL));
    LivePane live(pane, *document, state, options);
    return scroll::CaptureBrowserPages(live, pages, std::move(clientCopy));
}
