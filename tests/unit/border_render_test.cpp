/*
 * Checks the border effect's building blocks (the box blur against a direct window sum, the mask
 * blend, the torn-edge vertex list and the size check) and the whole RenderBorder output. Each
 * render gets its random draws from an mt19937 with a fixed seed, so one seed always gives the
 * same picture. Sources are built so that every pixel can be told from its neighbours and from the
 * border colours. Outputs are then read back pixel by pixel as letters, one string per row or
 * column, so a single string comparison fixes where margin, outline and picture begin and end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "effects/core/border_render.h"

using gfx::Bitmap24;
using gfx::Color;
using gfx::Gray8;
using gfx::MakeColor;
using gfx::Point;
using gfx::Rect;

namespace {

// Red channels 10, 90 and 250 keep these colours apart from Source pixels, whose red is 100 + x
// and stays below 250 for every width used here.
constexpr Color kBack = MakeColor(10, 200, 30);
constexpr Color kShadow = MakeColor(90, 0, 120);
constexpr Color kOutline = MakeColor(250, 250, 0);

// Every pixel different from its neighbours and from the border colours.
Bitmap24 Source(int w, int h) {
    // Red is 100 + x and green is 50 + y, so each pixel differs from its left, right, upper and
    // lower neighbours; blue is masked to 0..127.
    Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, MakeColor(100 + x, 50 + y, (x * 7 + y * 3) & 0x7F));
    return b;
}

// Sides defaults to 0 (no selected side), and the colours are fixed so that Kind can recognise
// them in the output.
BorderSettings Settings(int shadow, int back, int outline, int effect, bool zigzag = false, int sides = 0) {
    BorderSettings s;
    s.ShadowSize = shadow;
    s.BackSize = back;
    s.OutlineSize = outline;
    s.EffectSize = effect;
    s.Zigzag = zigzag;
    s.Sides = sides;
    s.ShadowColor = kShadow;
    s.BackColor = kBack;
    s.OutlineColor = kOutline;
    return s;
}

// The draw callback returns rng() % n, a value in [0, n); passing the same seed to two renders
// makes their outputs comparable.
Bitmap24 Render(const BorderSettings& s, const Bitmap24& src, unsigned seed = 1) {
    std::mt19937 rng(seed);
    Bitmap24 out;
    RenderBorder(s, src, out, [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); });
    return out;
}

// What a pixel of the result shows: 'o' outline, 'b' background, 'p' the source's own pixel
// at offset (dx, dy), '?' anything else.
char Kind(const Bitmap24& out, const Bitmap24& src, int x, int y, int dx, int dy) {
    const Color c = out.GetPixel(x, y);
    if (c == kOutline) return 'o';
    if (c == kBack) return 'b';
    if (src.Bounds().Contains({x - dx, y - dy}) && c == src.GetPixel(x - dx, y - dy)) return 'p';
    return '?';
}

// One letter per pixel across the whole output width, e.g. "bboooo" followed by 'p's, so the
// extent of every band shows in one string.
std::string RowKinds(const Bitmap24& out, const Bitmap24& src, int y, int dx, int dy) {
    std::string s;
    for (int x = 0; x < out.Width(); ++x) s += Kind(out, src, x, y, dx, dy);
    return s;
}

// Same as RowKinds, walking down column x over the whole output height.
std::string ColumnKinds(const Bitmap24& out, const Bitmap24& src, int x, int dx, int dy) {
    std::string s;
    for (int y = 0; y < out.Height(); ++y) s += Kind(out, src, x, y, dx, dy);
    return s;
}

// The mask starts fully at 255. Blocky mode fills four random rectangles, each with 0 when the
// first draw is odd and otherwise with the low byte of another draw; the other mode gives every
// pixel its own random byte.
Gray8 RandomMask(int w, int h, std::mt19937& rng, bool blocky) {
    Gray8 m(w, h, 255);
    if (blocky) {
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>(rng() % (w + 1)), y = static_cast<int>(rng() % (h + 1));
            m.FillRect(Rect{x, y, x + static_cast<int>(rng() % (w + 1)), y + static_cast<int>(rng() % (h + 1))},
                       static_cast<std::uint8_t>(rng() % 2 ? 0 : rng()));
        }
    } else {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) m.Set(x, y, static_cast<std::uint8_t>(rng()));
    }
    return m;
}

}  // namespace

// Window sizes 1..20 over sizes that include masks narrower or shorter than the window ({4, 1} and
// n+2 x n+3), each with noisy and blocky masks, all drawn from one generator seeded 11.
TEST(BoxBlur, EqualsTheDirectWindowSumForEverySize) {
    std::mt19937 rng(11);
    for (int n = 1; n <= 20; ++n)
        for (const auto& [w, h] : std::vector<std::pair<int, int>>{{48, 40}, {n + 2, n + 3}, {4, 1}, {20, 64}})
            for (bool blocky : {false, true}) {
                const Gray8 m = RandomMask(w, h, rng, blocky);
                ASSERT_EQ(BoxBlur(m, n), BoxBlurDirect(m, n)) << "n " << n << " size " << w << "x" << h;
            }
}

// Worked example for n 2: the window spans columns x-1..x and rows y..y+1, so the bright pixel at
// (4, 4) is seen from x 4..5 and y 3..4, which is the spread {4, 3, 6, 5}; each of those pixels
// gets 160 / 4 = 40, while n 3 gives 17 and n 4 gives 10 after integer division.
TEST(BoxBlur, WindowLeansLeftAndDownForEvenSizesAndSkipsTheEdges) {
    // One bright pixel spreads over exactly the pixels whose window holds it.
    struct Case {
        const char* name;
        int n;
        Rect spread;  // pixels that see the bright one
        Rect filtered;
    };
    const Case cases[] = {
        {"n 2: columns x-1..x, rows y..y+1", 2, {4, 3, 6, 5}, {2, 0, 10, 6}},
        {"n 3: columns x-1..x+1, rows y-1..y+1", 3, {3, 3, 6, 6}, {2, 1, 9, 6}},
        {"n 4: columns x-2..x+1, rows y-1..y+2", 4, {3, 2, 7, 6}, {3, 1, 9, 5}},
    };
    for (const Case& c : cases) {
        // Pixels outside the filtered rectangle must keep their input value, and the pixels at (0,
        // 3) and (6, 7) also show that they leak into no filtered pixel's window.
        Gray8 m(10, 8, 0);
        m.Set(4, 4, 160);
        m.Set(0, 3, 200);  // column 0 and the last row are in no window: kept as they are
        m.Set(6, 7, 100);
        const Gray8 out = BoxBlur(m, c.n);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                int expected = 0;
                if (c.filtered.Contains({x, y}))
                    expected = c.spread.Contains({x, y}) ? 160 / (c.n * c.n) : 0;
                else
                    expected = m.Get(x, y);
                ASSERT_EQ(out.Get(x, y), expected) << c.name << " at " << x << "," << y;
            }
    }
}

// The mask weights Q by m and P by 255 - m. For m 100 the red channel is 155 * 200 / 255 = 121,
// green is 10000 / 255 = 39 and blue is 39625 / 255 = 155.
TEST(MaskBlend, ZeroShowsPFullShowsQAndBetweenMixesPerChannel) {
    Bitmap24 p(3, 1), q(3, 1);
    Gray8 m(3, 1);
    for (int x = 0; x < 3; ++x) {
        p.SetPixel(x, 0, MakeColor(200, 0, 255));
        q.SetPixel(x, 0, MakeColor(0, 100, 1));
    }
    m.Set(0, 0, 0);
    m.Set(1, 0, 255);
    m.Set(2, 0, 100);
    const Bitmap24 r = MaskBlend(p, q, m);
    EXPECT_EQ(r.GetPixel(0, 0), MakeColor(200, 0, 255));
    EXPECT_EQ(r.GetPixel(1, 0), MakeColor(0, 100, 1));
    // (100*Q + 155*P) / 255 with integer division
    EXPECT_EQ(r.GetPixel(2, 0), MakeColor(155 * 200 / 255, 100 * 100 / 255, (100 * 1 + 155 * 255) / 255));
}

// With effect size 1, every other size 0 and all four sides selected, neither style may change a
// single pixel or the size.
TEST(RenderBorder, AllZeroSizesGiveTheSourceBack) {
    const Bitmap24 src = Source(13, 7);
    for (bool zigzag : {false, true}) EXPECT_EQ(Render(Settings(0, 0, 0, 1, zigzag, 15), src), src);
}

// A back size of 5 adds 5 pixels on each side: 21 x 9 becomes 31 x 19, and every pixel outside the
// picture must be the back colour.
TEST(RenderBorder, BackgroundMarginSurroundsTheUnchangedPicture) {
    const Bitmap24 src = Source(21, 9);
    const Bitmap24 out = Render(Settings(0, 5, 0, 1), src);
    ASSERT_EQ(out.Width(), 31);
    ASSERT_EQ(out.Height(), 19);
    EXPECT_EQ(out.Crop(Rect::FromSize(5, 5, 21, 9)), src);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 31; ++x)
            if (!Rect::FromSize(5, 5, 21, 9).Contains({x, y})) {
                ASSERT_EQ(out.GetPixel(x, y), kBack) << x << "," << y;
            }
}

// Shadow size 10 grows the output only to the right and at the bottom (40 x 30 becomes 60 x 50)
// and leaves the picture at the origin. The points (44, 30) and (20, 34) lie inside the shadow's
// rectangle but outside the picture.
TEST(RenderBorder, ShadowLiesOffsetBehindThePicture) {
    const Bitmap24 src = Source(40, 30);
    const Bitmap24 out = Render(Settings(10, 0, 0, 1), src);
    ASSERT_EQ(out.Width(), 60);
    ASSERT_EQ(out.Height(), 50);
    EXPECT_EQ(out.Crop(Rect{0, 0, 40, 30}), src);
    EXPECT_EQ(out.GetPixel(44, 30), kShadow);  // the shadow's own rectangle is [10,50) x [10,40)
    EXPECT_EQ(out.GetPixel(20, 34), kShadow);
    EXPECT_EQ(out.GetPixel(57, 3), kBack);     // beside the picture, above the shadow
    EXPECT_EQ(out.GetPixel(2, 47), kBack);
    // Soft edge: partway between the colours at the shadow's right edge.
    const Color edge = out.GetPixel(50, 25);
    EXPECT_NE(edge, kShadow);
    EXPECT_NE(edge, kBack);
}

// With Sides 0 an effect size of 6 must change nothing, zigzag or not, compared with effect size
// 1.
TEST(RenderBorder, NoSelectedSideGivesStraightSharpEdgesInBothStyles) {
    const Bitmap24 src = Source(30, 24);
    const Bitmap24 plain = Render(Settings(3, 4, 0, 1), src);
    for (bool zigzag : {false, true}) EXPECT_EQ(Render(Settings(3, 4, 0, 6, zigzag, 0), src), plain) << zigzag;
}

// Rows from b + e downwards must match the untorn render exactly. In the band of rows b..b+e-2,
// away from the corners, each pixel is either margin or the picture's own pixel, and seed 5 must
// produce some of each.
TEST(RenderBorder, ZigzagOnTheTopTearsOnlyTheTop) {
    const Bitmap24 src = Source(60, 30);
    const int e = 6, b = 4;
    const Bitmap24 plain = Render(Settings(0, b, 0, 1), src);
    const Bitmap24 torn = Render(Settings(0, b, 0, e, true, kSideTop), src, 5);
    ASSERT_EQ(torn.Width(), plain.Width());
    EXPECT_EQ(torn.Crop(Rect{0, b + e, torn.Width(), torn.Height()}),
              plain.Crop(Rect{0, b + e, plain.Width(), plain.Height()}));
    int margin = 0, picture = 0;
    for (int y = b; y < b + e - 1; ++y)
        for (int x = b + e; x < b + 60 - e; ++x) {
            const Color c = torn.GetPixel(x, y);
            if (c == kBack) ++margin;
            else if (c == src.GetPixel(x - b, y - b)) ++picture;
            else ADD_FAILURE() << "neither margin nor picture at " << x << "," << y;
        }
    EXPECT_GT(margin, 0);
    EXPECT_GT(picture, 0);
}

// Trace with E 5 and g 2: the first point is (7, 2 + 3). The step 0 + 5/2 = 2 gives x 9, and
// offset 1 gives y 3. The next step 4 + 2 = 6 would give 15, which reaches g + W, so the top-right
// corner (15, 2) follows, then (15, 12), (2, 12) and (2, 2), with 12 being g + H.
TEST(BorderVertices, EachTornPointTakesItsOffsetFirstThenItsStep) {
    // Scripted draws: offset, step, offset, step...
    const std::vector<int> draws{3, 0, 1, 4};
    std::size_t next = 0;
    const auto scripted = [&](int n) {
        EXPECT_EQ(n, 5);
        return next < draws.size() ? draws[next++] : 0;
    };
    const std::vector<Point> v = BorderVertices(kSideTop, 5, 2, 13, 10, scripted);
    // x starts at g+E = 7 and steps by draw + E/2 until it reaches g+W = 15.
    EXPECT_EQ(v, (std::vector<Point>{{7, 5}, {9, 3}, {15, 2}, {15, 12}, {2, 12}, {2, 2}}));
    EXPECT_EQ(next, draws.size());
}

// For each effect size the top points stay between g and g + E in depth, and consecutive x values
// are E/2 to E/2 + E - 1 apart, since a draw lies in [0, E). The last four entries are the
// corners, starting with (g + W, g).
TEST(BorderVertices, TopSpacingAndDepthStayWithinTheEffectSize) {
    std::mt19937 rng(3);
    for (int e : {2, 3, 8, 20}) {
        const std::vector<Point> v =
            BorderVertices(kSideTop, e, 7, 500, 40, [&rng](int n) { return static_cast<int>(rng() % n); });
        ASSERT_GE(v.size(), 5u);
        const std::size_t top = v.size() - 4;  // then the four corners
        EXPECT_EQ(v[0].x, 7 + e);
        for (std::size_t i = 0; i < top; ++i) {
            EXPECT_GE(v[i].y, 7);
            EXPECT_LT(v[i].y, 7 + e);
            if (i > 0) {
                EXPECT_GE(v[i].x - v[i - 1].x, e / 2) << "E " << e;
                EXPECT_LE(v[i].x - v[i - 1].x, e / 2 + e - 1) << "E " << e;
            }
        }
        EXPECT_EQ(v[top], (Point{507, 7}));
        EXPECT_EQ(v.back(), (Point{7, 7}));
    }
}

// All sides are torn and every draw is 0, so each step is only E/2 = 1 pixel across edges of
// 200000. The list is cut off at kMaxBorderVertices, yet the closing corners are still present and
// (200000, 0) appears somewhere in it.
TEST(BorderVertices, AHugeEdgeStopsAtTheBoundAndKeepsTheCorners) {
    const std::vector<Point> v = BorderVertices(15, 2, 0, 200000, 200000, [](int) { return 0; });
    ASSERT_LE(v.size(), kMaxBorderVertices);
    ASSERT_GE(v.size(), kMaxBorderVertices - 4);
    const std::vector<Point> corners(v.end() - 3, v.end());
    EXPECT_EQ(corners, (std::vector<Point>{{200000, 200000}, {0, 200000}, {0, 0}}));
    EXPECT_NE(std::find(v.begin(), v.end(), Point{200000, 0}), v.end());
}

// The output must contain only the back colour, with no shadow, outline or picture pixel anywhere.
TEST(RenderBorder, FadeOnATooSmallSourceLeavesOnlyTheBackground) {
    const Bitmap24 src = Source(12, 30);  // width 12 <= 2 * 6
    const Bitmap24 out = Render(Settings(4, 3, 2, 6, false, 15), src);
    ASSERT_EQ(out.Width(), 26);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) ASSERT_EQ(out.GetPixel(x, y), kBack) << x << "," << y;
}

// In the sharp render the outline covers the picture's outermost 4 columns on the left and 3 on
// the right (4 + 23 + 3 = 30), and 3 rows at the top and at the bottom (3 + 14 + 3 = 20). Fading
// the left side alone must leave every pixel from column 20 onwards as it was.
TEST(RenderBorder, FadeOutlineBandIsOneWiderAtTheLeftAndFadesWithTheEdge) {
    const Bitmap24 src = Source(30, 20);
    // Sharp edges first, so the band's width can be read off exactly.
    const Bitmap24 sharp = Render(Settings(0, 2, 3, 5, false, 0), src);
    EXPECT_EQ(RowKinds(sharp, src, 10, 2, 2), "bboooo" + std::string(23, 'p') + "ooobb");
    EXPECT_EQ(ColumnKinds(sharp, src, 15, 2, 2), "bbooo" + std::string(14, 'p') + "ooobb");
    // With the left side faded, the band's colour mixes with the margin there.
    const Bitmap24 faded = Render(Settings(0, 2, 3, 5, false, kSideLeft), src);
    const Color mixed = faded.GetPixel(5, 10);
    EXPECT_NE(mixed, kOutline);
    EXPECT_NE(mixed, kBack);
    EXPECT_EQ(RowKinds(faded, src, 10, 2, 2).substr(20), RowKinds(sharp, src, 10, 2, 2).substr(20));
}

// Each expected string is 30 letters long (20 picture columns plus two 5-pixel margins). For
// outline 2 the picture shows in columns 7..23 and the band covers 24..25, which is one column
// past the picture's last column, 24.
TEST(RenderBorder, RectangleOutlineCornersFollowThePenWidth) {
    const Bitmap24 src = Source(20, 10);
    // Exact extents along the middle row (y = 10) and the middle column (x = 15).
    struct Extent {
        int outline;
        std::string row, column;
    };
    const std::string m5(5, 'b');
    const Extent extents[] = {
        // odd: h = k, the pen covers the picture's outermost O pixels on every side
        {1, m5 + "o" + std::string(18, 'p') + "o" + m5, m5 + "o" + std::string(8, 'p') + "o" + m5},
        {3, m5 + "ooo" + std::string(14, 'p') + "ooo" + m5, m5 + "ooo" + std::string(4, 'p') + "ooo" + m5},
        // even: k = h - 2, so right and bottom reach one pixel past the picture
        {2, m5 + "oo" + std::string(17, 'p') + "oo" + "bbbb", m5 + "oo" + std::string(7, 'p') + "oo" + "bbbb"},
        {4, m5 + "oooo" + std::string(13, 'p') + "oooo" + "bbbb", m5 + "oooo" + std::string(3, 'p') + "oooo" + "bbbb"},
    };
    for (const Extent& x : extents) {
        const Bitmap24 out = Render(Settings(0, 5, x.outline, 1), src);
        EXPECT_EQ(RowKinds(out, src, 10, 5, 5), x.row) << "outline " << x.outline;
        EXPECT_EQ(ColumnKinds(out, src, 15, 5, 5), x.column) << "outline " << x.outline;
    }
}

// Output columns 5..34 hold the picture. Row 15 shows the band at 5..7, the picture at 8..32, and
// the right band at 33..35, again one column past the picture.
TEST(RenderBorder, ZigzagOutlineRunsAlongTheMovedVertices) {
    const Bitmap24 src = Source(30, 20);
    // No torn side: the polygon is the picture's rectangle, its right and bottom vertices
    // moved in by k, the others out by h.
    const Bitmap24 out = Render(Settings(0, 5, 3, 4, true, 0), src);
    EXPECT_EQ(RowKinds(out, src, 15, 5, 5), std::string(5, 'b') + "ooo" + std::string(25, 'p') + "ooo" + "bbbb");
}

// Both renders use seed 1, so passing the same bitmap as source and destination must give exactly
// the separate result.
TEST(RenderBorder, SourceAndDestinationMayBeOnePicture) {
    const Bitmap24 src = Source(25, 17);
    const BorderSettings s = Settings(4, 3, 2, 5, false, 15);
    Bitmap24 inPlace = src;
    std::mt19937 rng(1);
    RenderBorder(s, inPlace, inPlace, [&rng](int n) { return static_cast<int>(rng() % n); });
    EXPECT_EQ(inPlace, Render(s, src));
}

// The check throws BorderSizeError for a size that is too large and reports the bordered size in
// the message. A width near the int limit must be refused rather than wrap around when the border
// sizes are added.
TEST(RenderBorder, TooLargeAPictureIsRefusedBeforeAnythingIsAllocated) {
    const BorderSettings s = Settings(20, 20, 0, 1);
    EXPECT_NO_THROW(CheckBorderSize(3840, 2160, s));
    try {
        CheckBorderSize(30000, 30000, s);
        FAIL() << "accepted";
    } catch (const BorderSizeError& e) {
        EXPECT_EQ(std::string(e.what()), "The picture is too large to add a border: 30080 x 30080 pixels.");
    }
    EXPECT_THROW(CheckBorderSize(2147483600, 1, s), BorderSizeError);  // no 32-bit overflow
}
