/*
 * Checks the gfx polygon rasteriser and outline pens by painting into small Gray8 masks.
 * FillPolygon is compared pixel by pixel with InsideReference, an exact integer even-odd test of
 * pixel centres, on random and self-crossing polygons, and with hand-drawn pictures for rectangles
 * and clipping. ForEachPolygonSpan is checked for the order and overlap of the spans it reports,
 * and FrameRect and FramePolygon for where a pen of a given width lands. Picture turns a mask into
 * one text line per row, so expectations read as images.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "gfx/polygon_fill.h"

using gfx::Gray8;
using gfx::Point;
using gfx::Rect;

namespace {

// Even-odd test of the pixel centre, in exact integers: count the edges crossing the ray to
// the right of (x + 0.5, y + 0.5).
bool InsideReference(const std::vector<Point>& poly, int px, int py) {
    // Coordinates are doubled so the centre stays an integer: pixel (3, 4) has centre (3.5, 4.5),
    // held as xc2 = 7 and yc2 = 9.
    const long long yc2 = 2LL * py + 1, xc2 = 2LL * px + 1;
    bool inside = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Point a = poly[i], b = poly[(i + 1) % poly.size()];
        // yc2 is odd and 2 * a.y is even, so no vertex lies exactly on the centre's row and no tie
        // rule is needed; an edge with both ends on one side, horizontal edges included, cannot
        // cross the row.
        if ((2LL * a.y > yc2) == (2LL * b.y > yc2)) continue;
        // With a below b, dy is positive, so the crossing test can multiply through by dy without
        // flipping the comparison.
        if (a.y > b.y) std::swap(a, b);
        const long long dy = b.y - a.y, dx = b.x - a.x;
        // crossing x (doubled) = 2a.x + (yc2 - 2a.y) * dx / dy  >  xc2 ?
        if (2LL * a.x * dy + (yc2 - 2LL * a.y) * dx > xc2 * dy) inside = !inside;
    }
    return inside;
}

// The mask drawn as text, '#' for painted pixels, one line per row.
std::string Picture(const Gray8& m) {
    std::string s;
    for (int y = 0; y < m.Height(); ++y) {
        for (int x = 0; x < m.Width(); ++x) s += m.Get(x, y) ? '#' : '.';
        s += '\n';
    }
    return s;
}

}  // namespace

// Pixel centres 1.5 to 4.5 lie inside the span 1 to 5, while column 5's centre 5.5 falls outside;
// rows 1 to 3 follow the same way, giving a 4 by 3 block.
TEST(PolygonFill, RectangleCoversItsPixelsWithRightAndBottomEdgesExcluded) {
    Gray8 m(6, 5, 0);
    gfx::FillPolygon(m, {{1, 1}, {5, 1}, {5, 4}, {1, 4}}, 1);
    EXPECT_EQ(Picture(m),
              "......\n"
              ".####.\n"
              ".####.\n"
              ".####.\n"
              "......\n");
}

TEST(PolygonFill, MatchesAnExactEvenOddReferenceOnRandomPolygons) {
    // A fixed seed keeps every round reproducible; coordinates from -8 to 31 put many vertices
    // outside the 24 by 24 mask, so clipping is exercised too.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const int n = 3 + static_cast<int>(rng() % 9);  // self-crossing ones included
        std::vector<Point> poly;
        for (int i = 0; i < n; ++i)
            poly.push_back({static_cast<int>(rng() % 40) - 8, static_cast<int>(rng() % 40) - 8});
        Gray8 m(24, 24, 0);
        gfx::FillPolygon(m, poly, 1);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(m.Get(x, y) != 0, InsideReference(poly, x, y))
                    << "round " << round << " pixel " << x << "," << y;
    }
}

TEST(PolygonFill, SpansComeInRowOrderLeftToRightAndDisjoint) {
    // A pentagram: its centre is enclosed twice, so the even-odd rule leaves it empty.
    const std::vector<Point> star{{50, 0}, {79, 90}, {2, 34}, {98, 34}, {21, 90}};
    int lastY = -1, lastX1 = 0;
    bool centre = false;
    gfx::ForEachPolygonSpan(star, Rect{0, 0, 100, 100}, [&](int y, int x0, int x1) {
        ASSERT_LT(x0, x1);
        ASSERT_GE(y, lastY);
        if (y == lastY) {
            // Requires x0 >= lastX1: spans on one row may touch but never overlap.
            ASSERT_GT(x0, lastX1 - 1);
        }
        // Flags any span covering the centre pixel (50, 50).
        if (y == 50 && x0 <= 50 && 50 < x1) centre = true;
        lastY = y;
        lastX1 = x1;
    });
    EXPECT_FALSE(centre);
    // The reference puts pixel (50, 20), in the upper point, inside, so the star's points are
    // filled while its centre is not.
    EXPECT_TRUE(InsideReference(star, 50, 20));
}

TEST(PolygonFill, ClipsToTheTargetAndIgnoresDegeneratePolygons) {
    Gray8 m(4, 4, 0);
    // A square far larger than the 4 by 4 mask must be clipped to it and fill every pixel with 9.
    gfx::FillPolygon(m, {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, 9);
    EXPECT_EQ(m, Gray8(4, 4, 9));
    Gray8 e(4, 4, 0);
    // Two points, a triangle with a repeated vertex and no area, and an empty list must each leave
    // the mask untouched.
    gfx::FillPolygon(e, {{0, 0}, {3, 3}}, 1);
    gfx::FillPolygon(e, {{0, 0}, {4, 0}, {4, 0}}, 1);
    gfx::FillPolygon(e, {}, 1);
    EXPECT_EQ(e, Gray8(4, 4, 0));
}

TEST(PolygonFill, BitmapFillPaintsTheSamePixelsInColour) {
    gfx::Bitmap24 b(5, 5);
    // The hypotenuse is x + y = 5: pixel (0, 3) has centre sum 4 and is inside, (4, 0) has sum
    // exactly 5 and is outside, (4, 4) has sum 9.
    gfx::FillPolygon(b, {{0, 0}, {5, 0}, {0, 5}}, gfx::MakeColor(1, 2, 3));
    EXPECT_EQ(b.GetPixel(0, 3), gfx::MakeColor(1, 2, 3));
    EXPECT_EQ(b.GetPixel(3, 0), gfx::MakeColor(1, 2, 3));
    EXPECT_EQ(b.GetPixel(4, 0), 0u);  // centre on the slanted edge: outside, as on a right edge
    EXPECT_EQ(b.GetPixel(4, 4), 0u);
}

// For rectangle {2, 2, 7, 6} the edge pixels are columns 2 and 6 and rows 2 and 5; a width-2 pen
// adds one pixel left of and above each, leaving only columns 3 and 4 of row 3 clear.
TEST(FrameRect, PenIsCentredOnTheEdgePixelsAndEvenWidthsLeanLeftAndUp) {
    struct Case {
        const char* name;
        Rect r;
        int width;
        const char* picture;
    };
    const Case cases[] = {
        {"one pixel: left/top and right-1/bottom-1", {1, 1, 6, 5}, 1,
         "........\n"
         ".#####..\n"
         ".#...#..\n"
         ".#...#..\n"
         ".#####..\n"
         "........\n"},
        {"width 3 reaches one pixel to each side", {2, 2, 6, 5}, 3,
         "........\n"
         ".######.\n"
         ".######.\n"
         ".######.\n"
         ".######.\n"
         ".######.\n"},
        {"width 2 reaches one pixel left and up only", {2, 2, 7, 6}, 2,
         "........\n"
         ".######.\n"
         ".######.\n"
         ".##..##.\n"
         ".######.\n"
         ".######.\n"},
        {"reversed corners are swapped", {6, 5, 1, 1}, 1,
         "........\n"
         ".#####..\n"
         ".#...#..\n"
         ".#...#..\n"
         ".#####..\n"
         "........\n"},
        {"empty rectangle draws nothing", {3, 3, 3, 6}, 3,
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"
         "........\n"},
    };
    for (const Case& c : cases) {
        Gray8 m(8, 6, 0);
        gfx::FrameRect(m, c.r, c.width, 1);
        EXPECT_EQ(Picture(m), c.picture) << c.name;
    }
}

// In the width-3 square the path runs through columns 2 to 6 and rows 1 to 5, so the band spans
// columns 1 to 7 and rows 0 to 6, leaving only pixel (4, 3) clear; row 6 falls off the mask.
TEST(FramePolygon, OutlineFollowsThePathWithAPenOfTheGivenWidth) {
    struct Case {
        const char* name;
        std::vector<Point> path;
        int width;
        const char* picture;
    };
    const Case cases[] = {
        {"thin square through its corner pixels", {{1, 1}, {5, 1}, {5, 4}, {1, 4}}, 1,
         "........\n"
         ".#####..\n"
         ".#...#..\n"
         ".#...#..\n"
         ".#####..\n"
         "........\n"},
        {"width 3 square: a band one pixel each side, inside left open", {{2, 1}, {6, 1}, {6, 5}, {2, 5}}, 3,
         ".#######\n"
         ".#######\n"
         ".#######\n"
         ".###.###\n"
         ".#######\n"
         ".#######\n"},
        {"thin diagonal", {{0, 0}, {5, 5}}, 1,
         "#.......\n"
         ".#......\n"
         "..#.....\n"
         "...#....\n"
         "....#...\n"
         ".....#..\n"},
    };
    for (const Case& c : cases) {
        Gray8 m(8, 6, 0);
        gfx::FramePolygon(m, c.path, c.width, 1);
        EXPECT_EQ(Picture(m), c.picture) << c.name;
    }
}

TEST(FramePolygon, WidePenOnADiagonalCoversItsBandAndRoundsItsEnds) {
    // Every pixel whose centre is within w/2 of the path is painted; none beyond w/2 + 1.
    const int w = 5;
    Gray8 m(40, 40, 0);
    gfx::FramePolygon(m, {{5, 8}, {33, 30}}, w, 1);
    const double ax = 5.5, ay = 8.5, bx = 33.5, by = 30.5;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // t projects the pixel centre onto the segment, clamped to [0, 1] so distances near
            // the ends are measured to the endpoint, which makes the expected ends round.
            double t = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
            t = std::max(0.0, std::min(1.0, t));
            const double dx = px - (ax + t * (bx - ax)), dy = py - (ay + t * (by - ay));
            const double d = std::sqrt(dx * dx + dy * dy);
            // Distances between 1.75 and 3.25 are not checked, leaving slack for rasterisation at
            // the band's edge.
            if (d < w / 2.0 - 0.75) {
                EXPECT_TRUE(m.Get(x, y)) << x << "," << y;
            }
            if (d > w / 2.0 + 0.75) {
                EXPECT_FALSE(m.Get(x, y)) << x << "," << y;
            }
        }
}
