#pragma once
// The scroll capture of a browser pane (class "Internet Explorer_Server"): scrolled to the
// top, its client area copied, then, when its document can be reached and is taller than the
// pane, the whole document page by page. Returns the picture to deliver.
#include <windows.h>

#include "capture/scroll_window.h"
#include "gfx/bitmap24.h"

inline constexpr char kBrowserPaneClass[] = "Internet Explorer_Server";

gfx::Bitmap24 CaptureBrowserScroll(HWND pane, TScrollState& state, const TScrollOptions& options);
