/*
 * Plans and runs the capture of a browser document that is taller than its pane, one page at a
 * time. PlanBrowserPages derives the margins, the visible width, the page height and the page
 * counts from the pane size, the document size and the scroll bar sizes. CaptureBrowserPages then
 * scrolls a BrowserPane and copies each page into one tall image. FakePane replays a known
 * document, so the copied pixels and the scroll positions can be checked exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "capture/core/browser_pages.h"

using gfx::Bitmap24;
using scroll::BrowserPages;
using scroll::PlanBrowserPages;

namespace {

// Both sizes are 17, so a case's margin shows 2 for the pane's edge plus 17 wherever a bar is
// present.
constexpr int kArrow = 17, kBar = 17;  // the system's scroll bar sizes, as the pane is given them

// Document pixel (x, y) tells its own position.
Bitmap24 Document(int width, int height) {
    Bitmap24 d(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) d.SetPixel(x, y, gfx::MakeColor(x, y & 255, y >> 8));
    return d;
}

// A pane with a 2-pixel edge showing the document from its scroll position; scrolling past the
// end stops at the last full view, as a browser does.
class FakePane : public scroll::BrowserPane {
public:
    // Only a reference to doc is kept, so the document must outlive the pane.
    FakePane(const Bitmap24& doc, const BrowserPages& p) : doc_(doc), pages_(p) {}
    // A negative limit never stops. Otherwise the pane reports that it has stopped once that many
    // scrolls have been recorded.
    bool Running() override { return stopAfterSteps_ < 0 || static_cast<int>(scrolls.size()) < stopAfterSteps_; }
    // Every requested position is logged, but the top is clamped to scrollHeight - pageHeight. A
    // request for 617 in a 617-row document with 200-row pages therefore shows rows 417..616.
    void ScrollToAndPause(int, int y) override {
        scrolls.push_back(y);
        top_ = std::min(y, pages_.scrollHeight - pages_.pageHeight);
    }
    // The 2-pixel edge is subtracted and the current top added, so pane (2, 2) shows document (0,
    // top_).
    Bitmap24 Copy(const gfx::Rect& area) override {
        Bitmap24 out(area.Width(), area.Height());
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x)
                out.SetPixel(x, y, doc_.GetPixel(area.left + x - 2, area.top + y - 2 + top_));
        return out;
    }
    void StopAfter(int steps) { stopAfterSteps_ = steps; }
    std::vector<int> scrolls;

private:
    const Bitmap24& doc_;
    BrowserPages pages_;
    int top_ = 0;
    int stopAfterSteps_ = -1;
};

}  // namespace

TEST(BrowserPages, MarginsPagesAndLastRowsFollowTheDocumentSize) {
    struct Case {
        const char* what;
        int scrollWidth, scrollHeight;
        int right, bottom, pageHeight, fullPages, lastRows;
        bool shorter;
    };
    // Pane 300 x 204: without scroll bars a page is 200 rows, with a horizontal one 183.
    const Case cases[] = {
        {"three pages and 17 rows", 300, 3 * 200 + 17 + 0, 2 + kArrow, 2, 200, 2, 17, false},
        {"exactly two pages", 300, 400, 2 + kArrow, 2, 200, 1, 0, false},
        {"wider too: a horizontal bar takes rows", 500, 1000, 2 + kArrow, 2 + kBar, 183, 4, 85, false},
        {"as tall as the pane", 300, 204, 2, 2, 200, 0, 4, false},
        {"shorter than the pane", 300, 150, 2, 2, 200, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BrowserPages p = PlanBrowserPages(300, 204, c.scrollWidth, c.scrollHeight, kArrow, kBar);
        EXPECT_EQ(p.rightMargin, c.right);
        EXPECT_EQ(p.bottomMargin, c.bottom);
        EXPECT_EQ(p.visibleWidth, 300 - 2 - c.right);
        EXPECT_EQ(p.pageHeight, c.pageHeight);
        EXPECT_EQ(p.fullPages, c.fullPages);
        EXPECT_EQ(p.lastRows, c.lastRows);
        EXPECT_EQ(p.shorterThanPane, c.shorter);
    }
}

TEST(BrowserPages, ThreePagesAndSeventeenRowsGiveTheWholeDocument) {
    const BrowserPages p = PlanBrowserPages(300, 204, 300, 3 * 200 + 17, kArrow, kBar);
    const Bitmap24 doc = Document(300, 3 * 200 + 17);
    FakePane pane(doc, p);
    const Bitmap24 image = scroll::CaptureBrowserPages(pane, p, Bitmap24(300, 204));

    // The last request asks for the full height, 617, which the pane clamps to a top of 417.
    EXPECT_EQ(pane.scrolls, (std::vector<int>{200, 400, 617}));
    ASSERT_EQ(image.Width(), 300);
    ASSERT_EQ(image.Height(), 617);
    EXPECT_EQ(image.Crop({0, 0, p.visibleWidth, 617}), doc.Crop({0, 0, p.visibleWidth, 617}));
    // The columns under the scroll bar are not copied by the page steps.
    EXPECT_EQ(image.GetPixel(p.visibleWidth, 300), gfx::MakeColor(255, 255, 255));
}

TEST(BrowserPages, AStopKeepsTheRowsCopiedSoFarAtTheVisibleWidth) {
    const BrowserPages p = PlanBrowserPages(300, 204, 300, 1000, kArrow, kBar);
    const Bitmap24 doc = Document(300, 1000);
    FakePane pane(doc, p);
    pane.StopAfter(2);
    const Bitmap24 image = scroll::CaptureBrowserPages(pane, p, Bitmap24(300, 204));
    // Two scrolls are recorded before Running turns false, and the image keeps the first page and
    // two scrolled pages, 600 rows at the visible width.
    EXPECT_EQ(image, doc.Crop({0, 0, p.visibleWidth, 3 * 200}));
}

TEST(BrowserPages, ADocumentShorterThanThePaneGivesTheClientCopy) {
    const BrowserPages p = PlanBrowserPages(300, 204, 300, 150, kArrow, kBar);
    Bitmap24 client(300, 204);
    client.Fill(gfx::MakeColor(1, 2, 3));
    FakePane pane(client, p);
    EXPECT_EQ(scroll::CaptureBrowserPages(pane, p, client), client);
    // A document shorter than the pane is returned as the client copy, with no scroll at all.
    EXPECT_TRUE(pane.scrolls.empty());
}
