// The selection overlay's model driven like the window drives it, over a patterned screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/core/selection_model.h"

namespace {

using capture::MouseButton;
using capture::SelectionCursor;
using capture::SelectionModel;
using capture::SelectState;
using capture::ShapeMode;
using gfx::Point;
namespace keys = capture::keys;

// Shapes other than rectangles deliver white outside the shape, and the ellipse outline's dashes
// are white too.
constexpr gfx::Color kWhite = gfx::MakeColor(255, 255, 255);

// Records what the model asks of its window; closing resets the model as the window does.
struct FakeHost : capture::SelectionHost {
    // Must be set before the model can close, since Close calls Reset on it.
    SelectionModel* model = nullptr;
    SelectionCursor cursor = SelectionCursor::Default;
    bool panelVisible = false;
    std::vector<Point> panelMoves;
    std::vector<Point> nudges;
    std::vector<gfx::Bitmap24> delivered;
    int closes = 0;
    bool shapeIsRectangle = true;
    long long repaintedArea = 0;

    void SetCursor(SelectionCursor c) override { cursor = c; }
    void SetPanelVisible(bool v) override { panelVisible = v; }
    // Moving the panel also shows it, as the panel tests expect after it jumps.
    void MovePanel(Point p) override {
        panelMoves.push_back(p);
        panelVisible = true;
    }
    void NudgePointer(int dx, int dy) override { nudges.push_back({dx, dy}); }
    // Summed so the crosshair test can check that a move repaints far less than the whole screen.
    void Repaint(const gfx::Pieces& areas) override {
        for (const gfx::Rect& r : areas) repaintedArea += static_cast<long long>(r.Width()) * r.Height();
    }
    void ReadoutsChanged() override {}
    void SetShapeIsRectangle(bool r) override { shapeIsRectangle = r; }
    // push_back stores a copy, so the test keeps the image as delivered.
    void Deliver(gfx::Bitmap24& image) override { delivered.push_back(image); }
    void Close() override {
        ++closes;
        // Resetting here does what the window does on closing; tests then see Shape None and no
        // placed points.
        model->Reset();
    }
};

gfx::Bitmap24 Pattern(int w, int h) {
    gfx::Bitmap24 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, gfx::MakeColor(x * 3 + 1, y * 5 + 2, (x ^ y) | 1));
    return b;
}

// An overlay over a 400x300 screen, opened and past its first timer tick.
struct Overlay {
    FakeHost host;
    // host is declared first, so it is constructed before the model that receives it.
    SelectionModel model{host};
    explicit Overlay(ShapeMode mode, int w = 400, int h = 300) {
        host.model = &model;
        model.FrozenScreen() = Pattern(w, h);
        Open(mode);
    }
    // Open, OnShow and one OnTimerTick, in this order; the crosshair and panel appear only after
    // the tick.
    void Open(ShapeMode mode) {
        model.Open(mode);
        model.OnShow();
        model.OnTimerTick();
    }
    void Move(Point p, bool shift = false, bool left = false) { model.OnMouseMove(p, shift, left); }
    // The move comes first so the model's pointer is at p when the button goes down.
    void Click(Point p, MouseButton b = MouseButton::Left) {
        Move(p);
        model.OnMouseDown(b, p, false);
    }
    void Key(int key) { model.OnKey(key, model.Pointer(), false); }
    // Drags the pointer from `from` to `to` in steps, like a hand does.
    void Sweep(Point from, Point to, bool shift = false) {
        // Eight integer steps; the last, i = 8, lands exactly on to.
        for (int i = 1; i <= 8; ++i)
            Move({from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8}, shift);
    }
};

}  // namespace

// All three directions must give the same crop {100, 100, 300, 200}, whichever corner was clicked
// first.
TEST(SelectionModel, RectangleIsCutFromTheFrozenScreenWhicheverWayItIsDrawn) {
    struct Case {
        const char* name;
        Point from, to;
    } cases[] = {{"down-right", {100, 100}, {300, 200}}, {"up-left", {300, 200}, {100, 100}},
                 {"up-right", {100, 200}, {300, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overlay o(ShapeMode::Rectangle);
        o.Click(c.from);
        EXPECT_EQ(o.host.cursor, SelectionCursor::Shape);
        o.Sweep(c.from, c.to);
        o.Click(c.to);
        ASSERT_EQ(o.host.delivered.size(), 1u);
        EXPECT_TRUE(o.host.delivered[0] == o.model.FrozenScreen().Crop({100, 100, 300, 200}));
        EXPECT_EQ(o.host.closes, 1);
        // After delivery the host's Close resets the model, so the shape is None again.
        EXPECT_EQ(o.model.Shape(), ShapeMode::None);
        EXPECT_EQ(o.host.cursor, SelectionCursor::Default);
    }
}

// Anchor (200, 200). Pointer (320, 240) is 120 across and 40 down, so the side is 120 and the far
// corner (320, 320); (180, 250) is 20 left and 50 down, giving (150, 250). Level with the anchor
// the height is zero and the far corner stays on the pointer.
TEST(SelectionModel, ShiftMakesASquareOnTheLongerSideInEveryQuadrant) {
    struct Case {
        const char* name;
        Point pointer, far;
    } cases[] = {
        {"right and below, wider", {320, 240}, {320, 320}},
        {"right and above, taller", {240, 80}, {320, 80}},
        {"left and below, taller", {180, 250}, {150, 250}},
        {"left and above, wider", {100, 180}, {100, 100}},
        {"level with the anchor", {260, 200}, {260, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overlay o(ShapeMode::Rectangle, 600, 600);
        o.Click({200, 200});
        o.Move(c.pointer, true);
        EXPECT_EQ(o.model.FarCorner(), c.far);
    }
}

// A 60 by 40 rectangle is drawn, the right click switches to moving, and the pointer then carries
// the far corner: at (250, 180) the crop is 190 to 250 by 140 to 180.
TEST(SelectionModel, MovingKeepsTheSizeAndCapturesAtTheClick) {
    Overlay o(ShapeMode::Rectangle);
    o.Click({50, 60});
    o.Sweep({50, 60}, {110, 100});
    o.Click({110, 100}, MouseButton::Right);
    EXPECT_EQ(o.model.State(), SelectState::Moving);
    o.Sweep({110, 100}, {250, 180});
    o.Click({250, 180});
    ASSERT_EQ(o.host.delivered.size(), 1u);
    EXPECT_TRUE(o.host.delivered[0] == o.model.FrozenScreen().Crop({190, 140, 250, 180}));
}

// The first Esc clears the selection and any points without closing; only the second closes,
// delivering nothing.
TEST(SelectionModel, EscDiscardsTheSelectionThenCancels) {
    for (ShapeMode mode : {ShapeMode::Rectangle, ShapeMode::Polygon}) {
        Overlay o(mode);
        o.Click({40, 40});
        o.Sweep({40, 40}, {90, 80});
        o.Key(keys::kEscape);
        EXPECT_EQ(o.host.closes, 0);
        EXPECT_EQ(o.model.State(), SelectState::Idle);
        EXPECT_EQ(o.model.FarCorner(), (Point{-1, -1}));
        EXPECT_TRUE(o.model.PlacedPoints().empty());
        EXPECT_TRUE(o.model.WorkCopy() == o.model.FrozenScreen());
        o.Key(keys::kEscape);
        EXPECT_EQ(o.host.closes, 1);
        EXPECT_TRUE(o.host.delivered.empty());
    }
}

// A click on the anchor, or one leaving zero width or height, delivers nothing and keeps
// stretching; the next click, 40 wide, completes.
TEST(SelectionModel, EmptySelectionsDeliverNothingAndTheClickIsIgnored) {
    struct Case {
        const char* name;
        Point to;
        bool moved;
    } cases[] = {{"second click before any movement", {0, 0}, false},
                 {"zero width", {100, 180}, true},
                 {"zero height", {190, 100}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overlay o(ShapeMode::Ellipse);
        o.Click({100, 100});
        if (c.moved) {
            o.Click(c.to);
        } else {
            // Calls OnMouseDown directly so no move reaches the model before the second click.
            o.model.OnMouseDown(MouseButton::Left, {100, 100}, false);
        }
        EXPECT_TRUE(o.host.delivered.empty());
        EXPECT_EQ(o.host.closes, 0);
        EXPECT_EQ(o.model.State(), SelectState::Stretching);
        o.Click({140, 130});  // the selection goes on
        ASSERT_EQ(o.host.delivered.size(), 1u);
        EXPECT_EQ(o.host.delivered[0].Width(), 40);
    }
}

TEST(SelectionModel, EllipseKeepsScreenPixelsInsideAndWhiteOutside) {
    Overlay o(ShapeMode::Ellipse);
    o.Click({100, 100});
    o.Sweep({100, 100}, {300, 200});
    o.Click({300, 200});
    ASSERT_EQ(o.host.delivered.size(), 1u);
    const gfx::Bitmap24& img = o.host.delivered[0];
    ASSERT_EQ(img.Width(), 200);
    ASSERT_EQ(img.Height(), 100);
    // The box's corners and (10, 10) lie outside the ellipse and come out white.
    for (Point corner : {Point{0, 0}, Point{199, 0}, Point{0, 99}, Point{199, 99}, Point{10, 10}})
        EXPECT_EQ(img.GetPixel(corner.x, corner.y), kWhite) << corner.x << "," << corner.y;
    // Image pixels map to the frozen screen shifted by the anchor (100, 100).
    for (Point inside : {Point{100, 50}, Point{30, 50}, Point{100, 10}, Point{170, 80}})
        EXPECT_EQ(img.GetPixel(inside.x, inside.y), o.model.FrozenScreen().GetPixel(inside.x + 100, inside.y + 100));
    // The dashed outline: white dashes and screen pixels in the gaps, on the top edge.
    int white = 0, screen = 0;
    // Counts white and screen pixels along the top edge, where the ellipse touches its box.
    for (int x = 60; x < 140; ++x) (img.GetPixel(x, 0) == kWhite ? white : screen)++;
    EXPECT_GT(white, 0);
    EXPECT_GT(screen, 0);
}

// The last point (12, 12) lies in the zone around the first point (10, 10), so its click closes
// instead of adding a vertex. The image is the points' bounding box, 190 by 140, and (20, 120),
// screen (30, 130), lies below the diagonal from (10, 10) to (200, 150).
TEST(SelectionModel, PolygonClosesInTheZoneAndIsCutToItsPoints) {
    Overlay o(ShapeMode::Polygon);
    for (Point p : {Point{10, 10}, Point{200, 10}, Point{200, 150}}) {
        o.Sweep(o.model.Pointer(), p);
        o.Click(p);
    }
    EXPECT_EQ(o.model.PlacedPoints().size(), 3u);
    o.Sweep({200, 150}, {12, 12});
    EXPECT_TRUE(o.model.CloseMarkerShown());
    o.Click({12, 12});
    ASSERT_EQ(o.host.delivered.size(), 1u);
    const gfx::Bitmap24& img = o.host.delivered[0];
    EXPECT_EQ(img.Width(), 190);
    EXPECT_EQ(img.Height(), 140);
    EXPECT_EQ(img.GetPixel(20, 120), kWhite);  // below the diagonal: outside
    EXPECT_EQ(img.GetPixel(150, 30), o.model.FrozenScreen().GetPixel(160, 40));
    EXPECT_EQ(o.host.closes, 1);
    EXPECT_TRUE(o.model.PlacedPoints().empty());  // the closing click adds nothing afterwards
}

TEST(SelectionModel, PolygonClicksThatCannotCloseOrThatCancel) {
    {
        Overlay o(ShapeMode::Polygon);
        // Two points only 3 apart: the right click neither closes nor cancels and both points
        // stay.
        o.Click({50, 50});
        o.Click({53, 50});
        o.Click({53, 50}, MouseButton::Right);
        EXPECT_EQ(o.host.closes, 0);
        EXPECT_TRUE(o.host.delivered.empty());
        EXPECT_EQ(o.model.PlacedPoints().size(), 2u);
    }
    {
        Overlay o(ShapeMode::Polygon);
        // A right click with no points placed cancels.
        o.Click({50, 50}, MouseButton::Right);
        EXPECT_EQ(o.host.closes, 1);
        EXPECT_TRUE(o.host.delivered.empty());
    }
    {  // a right click closes anywhere once the points span enough
        Overlay o(ShapeMode::Polygon);
        o.Click({50, 50});
        o.Click({90, 50});
        o.Click({90, 80});
        // The far right-click point is not added: the image is the 40 by 30 box of the three
        // placed points.
        o.Click({300, 250}, MouseButton::Right);
        ASSERT_EQ(o.host.delivered.size(), 1u);
        EXPECT_EQ(o.host.delivered[0].Width(), 40);
        EXPECT_EQ(o.host.delivered[0].Height(), 30);
    }
}

TEST(SelectionModel, DraggingWithTheLeftButtonLaysDownVertices) {
    Overlay o(ShapeMode::Polygon);
    o.Click({20, 20});
    // Each move with the left button down lays a vertex: the click plus five moves make six
    // points.
    for (int i = 1; i <= 5; ++i) o.Move({20 + i * 10, 20 + i * 3}, false, true);
    EXPECT_EQ(o.model.PlacedPoints().size(), 6u);
    EXPECT_EQ(o.model.PlacedPoints().back(), (Point{70, 35}));
}

TEST(SelectionModel, EveryFigureErasedLeavesTheFrozenScreen) {
    // What each state has drawn, inverted once more, must give back the frozen screen.
    {
        Overlay o(ShapeMode::Ellipse);
        o.Sweep({5, 5}, {390, 290});
        // With no click yet the work copy holds only the inverted crosshair; inverting it again
        // must give back the frozen screen.
        gfx::Bitmap24 w = o.model.WorkCopy();
        gfx::InvertCrosshair(w, o.model.Crosshair());
        EXPECT_TRUE(w == o.model.FrozenScreen()) << "crosshair";
        o.Click({390, 290});
        EXPECT_TRUE(o.model.WorkCopy() == o.model.FrozenScreen()) << "crosshair removed by the first click";
        o.Sweep({390, 290}, {10, 20});
        o.Click({10, 20}, MouseButton::Right);
        o.Sweep({10, 20}, {200, 150}, true);
        w = o.model.WorkCopy();
        gfx::InvertEllipseOutline(w, o.model.Anchor(), o.model.FarCorner());
        EXPECT_TRUE(w == o.model.FrozenScreen()) << "ellipse";
    }
    {
        Overlay o(ShapeMode::Polygon);
        o.Click({100, 100});
        o.Sweep({100, 100}, {103, 104});
        gfx::Bitmap24 w = o.model.WorkCopy();
        // Just after the first point the work copy holds the first line and, with the pointer
        // still near that point, the close marker.
        gfx::InvertLine(w, {100, 100}, {103, 104});
        gfx::InvertEllipseOutline(w, {95, 95}, {110, 110});
        EXPECT_TRUE(w == o.model.FrozenScreen()) << "first line and close marker";
        for (Point p : {Point{300, 120}, Point{250, 260}, Point{120, 250}}) {
            o.Sweep(o.model.Pointer(), p);
            o.Click(p);
        }
        // Every third move has the left button down and so lays a vertex; the others only move the
        // rubber band.
        for (int i = 0; i < 20; ++i) o.Move({150 + i * 7, 200 - i * 3}, false, i % 3 == 0);
        w = o.model.WorkCopy();
        const auto& pts = o.model.PlacedPoints();
        // The outline is each placed edge plus the two rubber-band lines through PointerVertex;
        // the first line is no longer drawn on its own.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) gfx::InvertLine(w, pts[i], pts[i + 1]);
        gfx::InvertLine(w, pts.back(), o.model.PointerVertex());
        gfx::InvertLine(w, o.model.PointerVertex(), pts.front());
        EXPECT_FALSE(o.model.FirstLineShown());
        EXPECT_TRUE(w == o.model.FrozenScreen()) << "polygon outline";
    }
}

TEST(SelectionModel, ZoomStaysWithinTwoAndTenAndOutlivesTheOverlay) {
    Overlay o(ShapeMode::Rectangle);
    // The default zoom is 4, and nine steps up stop at 10.
    EXPECT_EQ(o.model.Zoom(), 4);
    for (int i = 0; i < 9; ++i) o.model.OnWheel(120, {50, 50}, false);
    EXPECT_EQ(o.model.Zoom(), 10);
    for (int i = 0; i < 12; ++i) o.model.OnWheel(i % 2 ? -120 : 0, {50, 50}, false);
    // Steps down stop at 2; one step up then gives 3, which survives the close and the reopen.
    EXPECT_EQ(o.model.Zoom(), 2);
    o.model.OnWheel(120, {50, 50}, false);
    o.Key(keys::kEscape);
    ASSERT_EQ(o.host.closes, 1);
    o.Open(ShapeMode::Polygon);
    EXPECT_EQ(o.model.Zoom(), 3);
}

TEST(SelectionModel, MagnifierShowsTheWorkCopyAroundThePointer) {
    Overlay o(ShapeMode::Polygon);
    o.Move({200, 150});
    const gfx::Bitmap24& m = o.model.Magnifier();
    // Zoom 4: a 44x39 area (an even 44x38 of it) stretched; (200,150) lands at the centre
    // and carries the temporary dot, which never reaches the work copy.
    EXPECT_EQ(m.GetPixel(89, 80), ~o.model.FrozenScreen().GetPixel(200, 150) & 0xFFFFFF);
    // The magnified area's top-left is (200 - 22, 150 - 19).
    EXPECT_EQ(m.GetPixel(0, 0), o.model.FrozenScreen().GetPixel(178, 131));
    EXPECT_TRUE(o.model.WorkCopy() == o.model.FrozenScreen());
    o.Move({2, 3});
    // At (2, 3) the area's top-left lies off the screen.
    EXPECT_EQ(m.GetPixel(0, 0), 0u);  // beyond the screen: black
}

TEST(SelectionModel, PanelJumpsAwayFromThePointerAndBack) {
    Overlay o(ShapeMode::Rectangle, 1000, 800);
    EXPECT_TRUE(o.host.panelVisible);  // after the first tick
    o.Move({400, 300});
    EXPECT_TRUE(o.host.panelMoves.empty());
    o.Key(keys::kSpace);
    EXPECT_FALSE(o.host.panelVisible);
    // Near the panel's first place, the pointer sends it to the bottom-right position and shows it
    // again.
    o.Move({250, 100});  // within 29 pixels right of the panel
    ASSERT_EQ(o.host.panelMoves.size(), 1u);
    EXPECT_EQ(o.host.panelMoves[0], (Point{1000 - 201 - 24, 800 - 353 - 24}));
    EXPECT_TRUE(o.host.panelVisible);
    o.Move({700, 600});
    EXPECT_EQ(o.host.panelMoves.size(), 1u);
    o.Move({760, 410});  // within 29 pixels above and left of the panel: it comes back
    ASSERT_EQ(o.host.panelMoves.size(), 2u);
    EXPECT_EQ(o.host.panelMoves[1], (Point{24, 24}));
}

TEST(SelectionModel, KeysSwitchTheShapeInPlaceAndEnterClicks) {
    Overlay o(ShapeMode::Rectangle);
    o.Move({60, 70});
    o.Key(keys::kEnter);  // anchors like a left click
    EXPECT_EQ(o.model.State(), SelectState::Stretching);
    EXPECT_EQ(o.model.Anchor(), (Point{60, 70}));
    o.Sweep({60, 70}, {160, 150});
    // Switching to ellipse keeps the anchor and far corner; the pointer is nudged one pixel and
    // straight back.
    o.Key(keys::k2);
    EXPECT_EQ(o.model.Shape(), ShapeMode::Ellipse);
    EXPECT_FALSE(o.host.shapeIsRectangle);
    EXPECT_EQ(o.host.nudges, (std::vector<Point>{{1, 1}, {-1, -1}}));
    gfx::Bitmap24 w = o.model.WorkCopy();
    gfx::InvertEllipseOutline(w, {60, 70}, {160, 150});
    // Only the ellipse outline is left in the work copy, so inverting it once more restores the
    // frozen screen.
    EXPECT_TRUE(w == o.model.FrozenScreen());
    o.Key(keys::kEnter);
    ASSERT_EQ(o.host.delivered.size(), 1u);
    // Pixel (0, 0) of the ellipse's box lies outside the shape, so it is white.
    EXPECT_EQ(o.host.delivered[0].GetPixel(0, 0), kWhite);

    o.host.nudges.clear();
    o.Open(ShapeMode::Polygon);
    // In polygon mode, key 1 leaves the shape a polygon.
    o.Key(keys::k1);
    EXPECT_EQ(o.model.Shape(), ShapeMode::Polygon);
    // Each arrow key nudges the pointer one pixel in its direction.
    for (int key : {keys::kLeft, keys::kUp, keys::kRight, keys::kDown}) o.Key(key);
    EXPECT_EQ(o.host.nudges, (std::vector<Point>{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}));
}

// Built by hand rather than through Overlay, so the state before the first timer tick can be
// checked.
TEST(SelectionModel, CrosshairOnlyAfterTheFirstTickAndOnlyWhileIdle) {
    FakeHost host;
    SelectionModel model(host);
    host.model = &model;
    model.FrozenScreen() = Pattern(100, 80);
    model.Open(ShapeMode::Rectangle);
    model.OnShow();
    EXPECT_EQ(host.cursor, SelectionCursor::Shape1);
    EXPECT_FALSE(host.panelVisible);
    model.OnMouseMove({10, 10}, false, false);
    EXPECT_EQ(model.Crosshair(), (Point{-1, -1}));
    // The first tick returns false here and shows the panel; a crosshair appears only on moves
    // after it.
    EXPECT_FALSE(model.OnTimerTick());
    EXPECT_TRUE(host.panelVisible);
    model.OnMouseMove({60, 50}, false, false);
    EXPECT_EQ(model.Crosshair(), (Point{60, 50}));
    EXPECT_LT(host.repaintedArea, 100 * 80) << "a move repaints only the lines, not the screen";
}
