/*
 * Plans and runs a page-by-page capture of a document pane. PlanBrowserPages works out the
 * margins, page size and number of steps from the sizes; CaptureBrowserPages then scrolls the pane
 * to each page's top, copies the visible area into a white picture at that height, and adds the
 * last partial page from the pane's bottom.
 */
#include "capture/core/browser_pages.h"

#include <algorithm>

namespace scroll {

BrowserPages PlanBrowserPages(int clientWidth, int clientHeight, int scrollWidth, int scrollHeight,
                              int verticalArrowHeight, int verticalBarWidth) {
    BrowserPages p;
    p.clientWidth = clientWidth;
    p.clientHeight = clientHeight;
    p.scrollWidth = scrollWidth;
    p.scrollHeight = scrollHeight;
    // Example: client 800 x 600, document 800 x 1500, metrics 17: right margin 19, bottom 2,
    // visible width 779, page 596, fullPages (1500 - 596) / 596 = 1, lastRows 904 % 596 = 308.
    p.rightMargin = scrollHeight > clientHeight ? verticalArrowHeight + 2 : 2;
    p.bottomMargin = scrollWidth > clientWidth ? verticalBarWidth + 2 : 2;
    p.visibleWidth = clientWidth - 2 - p.rightMargin;
    p.pageHeight = clientHeight - 2 - p.bottomMargin;
    p.shorterThanPane = scrollHeight < clientHeight || p.visibleWidth <= 0 || p.pageHeight <= 0 || scrollWidth <= 0;
    if (!p.shorterThanPane) {
        p.fullPages = (scrollHeight - p.pageHeight) / p.pageHeight;
        p.lastRows = (scrollHeight - p.pageHeight) % p.pageHeight;
    }
    return p;
}

gfx::Bitmap24 CaptureBrowserPages(BrowserPane& pane, const BrowserPages& pages, gfx::Bitmap24 clientCopy) {
    if (pages.shorterThanPane) return clientCopy;
    const int width = pages.visibleWidth, height = pages.pageHeight;
    gfx::Bitmap24 image(pages.scrollWidth, pages.scrollHeight);
    // White fill leaves columns beyond the visible width white.
    image.Fill(gfx::MakeColor(255, 255, 255));
    auto place = [&image](const gfx::Bitmap24& part, int y) { image.CopyFrom(part, part.Bounds(), 0, y); };

    place(pane.Copy(pages.VisibleArea()), 0);
    for (int i = 1; i <= pages.fullPages; ++i) {
        // On a stop the picture keeps the i pages already placed, i * height rows.
        if (!pane.Running()) return image.Crop({0, 0, std::min(width, pages.scrollWidth), i * height});
        pane.ScrollToAndPause(0, i * height);
        place(pane.Copy(pages.VisibleArea()), i * height);
    }
    if (pages.lastRows > 0) {
        pane.ScrollToAndPause(0, pages.scrollHeight);
        // In the example the 308 rows come from the pane's bottom and go at 1500 - 308 = 1192,
        // right below the second page.
        place(pane.Copy(pages.LastRowsArea()), pages.scrollHeight - pages.lastRows);
    }
    return image;
}

}  // namespace scroll
