#pragma once
// The scroll capture of a browser document pane: the document's scroll size is known, so it
// is scrolled to absolute positions page by page and each page's visible area is copied into
// a picture of the document's size.
#include "gfx/bitmap24.h"
#include "gfx/geometry.h"

namespace scroll {

// The pages of a document of scroll size scrollWidth x scrollHeight in a pane whose client
// area is clientWidth x clientHeight. The pane shows a vertical scroll bar when the document is
// taller than it and a horizontal one when it is wider; the margins keep them (and a 2-pixel
// edge) out of the copies. `verticalArrowHeight` and `verticalBarWidth` are the system's
// vertical scroll arrow height and scroll bar width.
struct BrowserPages {
    int clientWidth = 0, clientHeight = 0;
    int scrollWidth = 0, scrollHeight = 0;
    int rightMargin = 2, bottomMargin = 2;  // top and left margins are 2
    int visibleWidth = 0;   // VW
    int pageHeight = 0;     // PH
    int fullPages = 0;      // page steps after the first page
    int lastRows = 0;       // rows of the last, partial page (0: none)
    bool shorterThanPane = false;  // the client area alone is the picture

    gfx::Rect VisibleArea() const { return gfx::Rect::FromSize(2, 2, visibleWidth, pageHeight); }
    // Where the last partial page's rows are on the pane.
    gfx::Rect LastRowsArea() const {
        return {2, clientHeight - bottomMargin - lastRows, 2 + visibleWidth, clientHeight - bottomMargin};
    }
};

BrowserPages PlanBrowserPages(int clientWidth, int clientHeight, int scrollWidth, int scrollHeight,
                              int verticalArrowHeight, int verticalBarWidth);

// The document pane as the page steps see it.
class BrowserPane {
public:
    virtual ~BrowserPane() = default;
    virtual bool Running() = 0;
    // Scrolls the document to (x, y), then lets the pane repaint (one pass of messages and
    // the settle time).
    virtual void ScrollToAndPause(int x, int y) = 0;
    // A copy of the pane's pixels in `area` (pane coordinates).
    virtual gfx::Bitmap24 Copy(const gfx::Rect& area) = 0;
};

// Builds the document picture: the first page, the page steps, the last partial page. A stop
// during the page steps cuts the picture to the visible width and the rows filled so far.
// Columns beyond the visible width are white. Returns `clientCopy` when the document is
// shorter than the pane.
gfx::Bitmap24 CaptureBrowserPages(BrowserPane& pane, const BrowserPages& pages, gfx::Bitmap24 clientCopy);

}  // namespace scroll
