// Inverting rubber-band figures: drawn twice they leave no trace, drawn once they invert each
// of their pixels exactly once and report where they drew.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "gfx/invert_draw.h"

namespace {

using gfx::Bitmap24;
using gfx::Point;
using gfx::Rect;

// Gives pixels varied colours, so a write of one fixed colour cannot pass for an inversion.
Bitmap24 Pattern(int w, int h) {
    Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, gfx::MakeColor(x * 7, y * 5, (x * y) & 0xFF));
    return b;
}

// Pixels that changed; fails the test when one changed to anything but its inverse.
std::set<std::pair<int, int>> Changed(const Bitmap24& before, const Bitmap24& after) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) {
            const gfx::Color b = before.GetPixel(x, y), a = after.GetPixel(x, y);
            if (a == b) continue;
            // Inverting with ~ also sets the unused top byte, so the mask keeps only the 24 colour
            // bits.
            EXPECT_EQ(a, ~b & 0xFFFFFFu) << "pixel " << x << "," << y << " not inverted";
            out.insert({x, y});
        }
    return out;
}

// The result is the smallest rectangle, with exclusive right and bottom edges, that holds every
// pixel. An empty set gives a default Rect, which is what the empty rectangle figure must report.
Rect BoundsOf(const std::set<std::pair<int, int>>& px) {
    if (px.empty()) return {};
    Rect r{px.begin()->first, px.begin()->second, px.begin()->first + 1, px.begin()->second + 1};
    for (auto [x, y] : px) r = gfx::UnionRect(r, {x, y, x + 1, y + 1});
    return r;
}

struct Figure {
    const char* name;
    // Returns the bounds the figure reports and, given a Pieces list, adds the rectangles it
    // touched. The test calls it again with null to erase the figure.
    std::function<Rect(Bitmap24&, gfx::Pieces*)> draw;
    int expectedPixels;  // -1: not checked
};

const Point kTriangle[] = {{5, 5}, {30, 5}, {30, 25}};
const Point kBowTie[] = {{2, 2}, {30, 30}, {30, 2}, {2, 30}};  // crosses itself

}  // namespace


// Each point counts once, so the bow tie's crossing point, which the path visits twice, adds one
// pixel, not two.
int DistinctPixels(const std::vector<Point>& path) {
    std::set<std::pair<int, int>> s;
    for (Point p : path) s.insert({p.x, p.y});
    return static_cast<int>(s.size());
}

TEST(InvertDraw, EveryFigureInvertsItsPixelsOnceReportsThemAndVanishesWhenDrawnAgain) {
    // Where the bow tie crosses itself the pixel must still be inverted, not flipped back.
    const int bowTiePixels = DistinctPixels(gfx::PolylinePoints(kBowTie, 4, false));
    // Worked counts: the horizontal line from 3 to 13 is 10 pixels because the end is excluded,
    // and the vertical line from -5 to 5 keeps rows 0 to 4. A 20x10 box outline is 2*20 + 2*8 =
    // 56, and a 5x2 rectangle is two rows of 5. The crosshair spans a full 40-pixel row and a full
    // 32-pixel column that share one pixel.
    const Figure figures[] = {
        {"horizontal line", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertHLine(b, 3, 13, 4, p); }, 10},
        {"vertical line clipped at the top", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertVLine(b, 4, -5, 5, p); }, 5},
        {"line leaves out its end", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertLine(b, {10, 10}, {20, 10}, p); }, 10},
        {"backwards line leaves out its end", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertLine(b, {20, 10}, {10, 10}, p); }, 10},
        {"steep line", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertLine(b, {3, 2}, {9, 30}, p); }, 28},
        {"rectangle outline of a 20x10 box", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertRectOutline(b, {30, 20}, {10, 10}, p); }, 56},
        {"rectangle two pixels high", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertRectOutline(b, {10, 10}, {15, 12}, p); }, 10},
        {"rectangle clipped by the right edge", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertRectOutline(b, {30, 5}, {60, 15}, p); }, -1},
        {"empty rectangle", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertRectOutline(b, {10, 10}, {10, 30}, p); }, 0},
        {"ellipse", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertEllipseOutline(b, {2, 3}, {37, 28}, p); }, -1},
        {"thin ellipse", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertEllipseOutline(b, {2, 3}, {37, 5}, p); }, -1},
        {"ellipse past the corner", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertEllipseOutline(b, {-10, -10}, {20, 20}, p); }, -1},
        {"closed triangle", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertPolyline(b, kTriangle, 3, true, p); }, -1},
        {"self-crossing polyline", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertPolyline(b, kBowTie, 4, false, p); }, bowTiePixels},
        {"crosshair", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertCrosshair(b, {7, 9}, p); }, 40 + 32 - 1},
        {"dotted rectangle", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertDottedRectOutline(b, {10, 10}, {20, 20}, p); }, 18},
        {"2x2 dot", [](Bitmap24& b, gfx::Pieces* p) { return gfx::InvertBlock(b, {5, 5, 7, 7}, p); }, 4},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        const Bitmap24 original = Pattern(40, 32);
        Bitmap24 work = original;
        gfx::Pieces pieces;
        // Every changed pixel must lie in some piece, and the returned rectangle must be exactly
        // the bounds of the changed pixels.
        const Rect reported = f.draw(work, &pieces);
        const auto changed = Changed(original, work);
        for (auto [x, y] : changed) {
            bool covered = false;
            for (const Rect& r : pieces) covered = covered || r.Contains({x, y});
            EXPECT_TRUE(covered) << "no piece covers " << x << "," << y;
        }
        if (f.expectedPixels >= 0) {
            EXPECT_EQ(static_cast<int>(changed.size()), f.expectedPixels);
        }
        EXPECT_EQ(reported, BoundsOf(changed));
        f.draw(work, nullptr);
        EXPECT_TRUE(work == original);
    }
}

TEST(InvertDraw, EllipseFillsItsBoxSymmetricallyAndStaysInside) {
    // Mirroring about the box centre: for a box from 10 to 10 + w, the mirror of x is 20 + w - 1 -
    // x, so with w = 7, x = 10 maps to 16 and back.
    for (auto [w, h] : {std::pair{36, 25}, {25, 36}, {7, 7}, {8, 3}, {1, 9}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Bitmap24 original = Pattern(60, 60);
        Bitmap24 work = original;
        gfx::InvertEllipseOutline(work, {10, 10}, {10 + w, 10 + h});
        const auto px = Changed(original, work);
        EXPECT_EQ(BoundsOf(px), (Rect{10, 10, 10 + w, 10 + h}));
        for (auto [x, y] : px) {
            EXPECT_TRUE(px.count({20 + w - 1 - x, y})) << "mirror of " << x << "," << y;
            EXPECT_TRUE(px.count({x, 20 + h - 1 - y})) << "mirror of " << x << "," << y;
        }
    }
}

// Outlines must report thin pieces, not one box around the figure. Their total area stays under an
// eighth of the 1000x800 picture, and there are fewer than 200 of them.
TEST(InvertDraw, PiecesOfABigOutlineStayThin) {
    Bitmap24 work(1000, 800);
    // The unary + turns each captureless lambda into a function pointer, so the braced list has a
    // single element type.
    for (auto draw : {+[](Bitmap24& b, gfx::Pieces* p) { gfx::InvertEllipseOutline(b, {10, 10}, {990, 790}, p); },
                      +[](Bitmap24& b, gfx::Pieces* p) { gfx::InvertCrosshair(b, {500, 400}, p); },
                      +[](Bitmap24& b, gfx::Pieces* p) { gfx::InvertRectOutline(b, {10, 10}, {990, 790}, p); }}) {
        gfx::Pieces pieces;
        draw(work, &pieces);
        long long area = 0;
        for (const Rect& r : pieces) area += static_cast<long long>(r.Width()) * r.Height();
        EXPECT_LT(area, 1000LL * 800 / 8);
        EXPECT_LT(pieces.size(), 200u);
    }
}

// Each step moves at most one pixel in x and in y. The index wraps, so the step from the last
// point back to the first is checked too, which means these outlines close without a gap.
TEST(InvertDraw, PathsRunInOrderWithoutGaps) {
    for (const auto& path : {gfx::EllipseOutlinePoints({0, 0}, {41, 23}), gfx::RectOutlinePoints({3, 3}, {12, 9}),
                             gfx::PolylinePoints(kTriangle, 3, true)}) {
        ASSERT_FALSE(path.empty());
        for (std::size_t i = 1; i <= path.size(); ++i) {
            const Point a = path[i - 1], b = path[i % path.size()];
            EXPECT_LE(std::abs(a.x - b.x), 1) << i;
            EXPECT_LE(std::abs(a.y - b.y), 1) << i;
        }
    }
}

// Dashes of 4 painted pixels alternate with gaps of 2 left unpainted. The line from 0 to 30 ends
// before x = 30, so its 30 points hold exactly five dash-gap cycles.
TEST(InvertDraw, DashedPathPaintsDashesAndSkipsGaps) {
    Bitmap24 b(30, 1);
    gfx::DrawDashedPath(b, gfx::LinePoints({0, 0}, {30, 0}), gfx::MakeColor(255, 255, 255), 4, 2);
    std::string seen;
    for (int x = 0; x < 30; ++x) seen += b.GetPixel(x, 0) ? '#' : '.';
    EXPECT_EQ(seen, "####..####..####..####..####..");
}
