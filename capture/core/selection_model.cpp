/*
 * Runs the shape selection overlay on two bitmaps: frozen_ holds the screen, and work_ is the copy
 * shown, with outlines drawn into it by inversion, so drawing any figure twice erases it. Each
 * drawing call appends the changed rectangles to dirty_, and Flush hands them to the host in one
 * Repaint. Rectangle and ellipse move through Idle, Stretching and Moving; the polygon mode
 * collects points and closes through the pointer vertex. Captures cut from frozen_, deliver the
 * image to the host and close the overlay. The free functions do the magnifier stretching and the
 * ellipse and polygon cuts.
 */
#include "capture/core/selection_model.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/polygon_fill.h"

namespace capture {

namespace {

// White fills the cut images outside the shape and draws their dashed outline.
constexpr gfx::Color kWhite = gfx::MakeColor(255, 255, 255);

}  // namespace

// host_ is a reference, so the host must outlive the model.
SelectionModel::SelectionModel(SelectionHost& host)
    : host_(host), magnifier_(kMagnifierWidth, kMagnifierHeight) {}

void SelectionModel::Open(ShapeMode mode) {
    // work_ starts as a copy of frozen_, so frozen_ must hold the screen before Open; clearing
    // dirty_ drops repaints left from an earlier session.
    work_ = frozen_;
    shape_ = mode;
    dirty_.clear();
}

void SelectionModel::OnShow() {
    const int height = shape_ == ShapeMode::Polygon ? kPanelHeightPolygon : kPanelHeightShape;
    // Only the bottom edge changes; the panel keeps its top.
    panel_.bottom = panel_.top + height;
    switch (shape_) {
        case ShapeMode::Rectangle: host_.SetCursor(SelectionCursor::Shape1); break;
        case ShapeMode::Ellipse: host_.SetCursor(SelectionCursor::Shape2); break;
        case ShapeMode::Polygon: host_.SetCursor(SelectionCursor::Polygon); break;
        case ShapeMode::None: break;
    }
}

bool SelectionModel::OnTimerTick() {
    // timerTag_ 1 lets OnMouseMove start drawing the idle crosshair.
    timerTag_ = 1;
    if (!panelVisible_) {
        panelVisible_ = true;
        host_.SetPanelVisible(true);
    }
    return false;
}

void SelectionModel::KeepPanelAway(gfx::Point p) {
    // The overlay's size is taken from frozen_. The host hears of the panel only when the dodge
    // actually moved it.
    const gfx::Rect to = DodgePanel(panel_, p.x, p.y, frozen_.Width(), frozen_.Height());
    if (to == panel_) return;
    panel_ = to;
    panelVisible_ = true;
    host_.MovePanel({to.left, to.top});
}

void SelectionModel::ToggleFigure() {
    // Inversion makes this its own undo: called with the same corners, it erases what the previous
    // call drew. Callers therefore erase before they change anchor_ or far_.
    if (shape_ == ShapeMode::Ellipse)
        gfx::InvertEllipseOutline(work_, anchor_, far_, &dirty_);
    else
        gfx::InvertRectOutline(work_, anchor_, far_, &dirty_);
}

void SelectionModel::MakeSquare(gfx::Point p) {
    // Example: anchor (10,10) and p (40,20) give ax 30 and ay 10; the longer side wins, so far_
    // becomes (40,40). On the anchor's row or column, far_ is left as it is.
    const int ax = std::abs(p.x - anchor_.x), ay = std::abs(p.y - anchor_.y);
    if (p.x == anchor_.x || p.y == anchor_.y) return;
    const int sx = p.x > anchor_.x ? 1 : -1, sy = p.y > anchor_.y ? 1 : -1;
    if (ax > ay)
        far_.y = anchor_.y + sy * ax;
    else
        far_.x = anchor_.x + sx * ay;
}

void SelectionModel::OnMouseMove(gfx::Point p, bool shift, bool leftHeld) {
    pointer_ = p;
    KeepPanelAway(p);

    if (shape_ == ShapeMode::Rectangle || shape_ == ShapeMode::Ellipse) {
        // The old figure is erased with the old corners before far_ changes, and only if one was
        // drawn.
        if (state_ == SelectState::Stretching) {
            if (HasFar()) ToggleFigure();
            far_ = p;
            if (shift) MakeSquare(p);
            ToggleFigure();
        } else if (state_ == SelectState::Moving) {
            if (HasFar()) ToggleFigure();
            // The anchor keeps the offset taken when moving began, so the figure slides with its
            // far corner on the pointer.
            anchor_ = {p.x - dx_, p.y - dy_};
            far_ = p;
            ToggleFigure();
        }
    } else if (shape_ == ShapeMode::Polygon) {
        // The count is taken before this move can add a point at the end.
        const std::size_t count = points_.size();
        if (count >= 1) {
            const bool inZone = CloseZone().Contains(p);
            const gfx::Rect zone = CloseZone();
            // The ring around the first point is drawn when the pointer enters the close zone and
            // inverted away when it leaves; marker_ records whether it is on work_.
            if (inZone != marker_) {
                gfx::InvertEllipseOutline(work_, {zone.left, zone.top}, {zone.right, zone.bottom}, &dirty_);
                marker_ = inZone;
            }
        }
        // With one point, a rubber line runs from it to the pointer. Once the outline exists, that
        // line is erased a single time, because the outline's tail takes over.
        if (count == 1) {
            if (firstLine_) gfx::InvertLine(work_, points_[0], lineEnd_, &dirty_);
            gfx::InvertLine(work_, points_[0], p, &dirty_);
            lineEnd_ = p;
            firstLine_ = true;
        } else if (count >= 2 && firstLine_) {
            gfx::InvertLine(work_, points_[0], lineEnd_, &dirty_);
            firstLine_ = false;
        }
        prev_ = p;
        SetPointerVertex(p);
        // Dragging with the left button adds a point on each move, once a click has placed the
        // first one.
        if (leftHeld && count >= 1) AddPoint(p);
    }

    // The crosshair is redrawn only while idle in the rectangle or ellipse mode after the timer
    // has ticked. A cross_.x of -1 means none is drawn.
    if ((shape_ == ShapeMode::Rectangle || shape_ == ShapeMode::Ellipse) && state_ == SelectState::Idle &&
        timerTag_ == 1) {
        if (cross_.x != -1) gfx::InvertCrosshair(work_, cross_, &dirty_);
        cross_ = p;
        gfx::InvertCrosshair(work_, cross_, &dirty_);
    }

    SampleMagnifier(p);
    host_.ReadoutsChanged();
    // One Flush covers every change this move made.
    Flush();
}

int SelectionModel::SizeWidth() const {
    if (shape_ == ShapeMode::Polygon) {
        if (points_.empty()) return 0;
        // The polygon's size is the bounding box of its points together with the pointer vertex.
        // Example: points at x 10..50 and the vertex at 70 give 60.
        if (pv_.x == -1) return maxX_ - minX_;
        return std::max(maxX_, pv_.x) - std::min(minX_, pv_.x);
    }
    return HasFar() ? std::abs(far_.x - anchor_.x) : 0;
}

int SelectionModel::SizeHeight() const {
    if (shape_ == ShapeMode::Polygon) {
        if (points_.empty()) return 0;
        if (pv_.x == -1) return maxY_ - minY_;
        return std::max(maxY_, pv_.y) - std::min(minY_, pv_.y);
    }
    return HasFar() ? std::abs(far_.y - anchor_.y) : 0;
}

void SelectionModel::OnMouseDown(MouseButton button, gfx::Point p, bool /*shift*/) {
    if (shape_ == ShapeMode::Polygon)
        ClickPolygon(button, p);
    else if (shape_ == ShapeMode::Rectangle || shape_ == ShapeMode::Ellipse)
        ClickShape(button, p);
    Flush();
}

void SelectionModel::ClickShape(MouseButton button, gfx::Point p) {
    // The left and right buttons are the only ones this mode acts on.
    if (button != MouseButton::Left && button != MouseButton::Right) return;
    switch (state_) {
        case SelectState::Idle:
            // A right click before a selection starts closes the overlay.
            if (button == MouseButton::Right) {
                host_.Close();
                return;
            }
            host_.SetCursor(SelectionCursor::Shape);
            anchor_ = p;
            state_ = SelectState::Stretching;
            // The crosshair is the only figure drawn while idle.
            if (cross_.x != -1) gfx::InvertCrosshair(work_, cross_, &dirty_);
            cross_ = {-1, -1};
            break;
        case SelectState::Stretching:
            if (button == MouseButton::Left) {
                CaptureShape();
            } else {
                // The size is kept in dx_ and dy_ so that Moving can rebuild the anchor from the
                // pointer.
                state_ = SelectState::Moving;
                // Before any movement there is no far corner: move an empty selection.
                dx_ = HasFar() ? far_.x - anchor_.x : 0;
                dy_ = HasFar() ? far_.y - anchor_.y : 0;
            }
            break;
        case SelectState::Moving:
            // Either button returns to stretching; if the left click's capture is refused, the
            // selection stays in Stretching.
            state_ = SelectState::Stretching;
            if (button == MouseButton::Left) CaptureShape();
            break;
    }
}

void SelectionModel::CaptureShape() {
    // An empty selection (or one never stretched) delivers nothing; the click is ignored.
    if (!HasFar() || far_.x == anchor_.x || far_.y == anchor_.y) return;
    state_ = SelectState::Idle;
    panelVisible_ = false;
    host_.SetPanelVisible(false);
    const gfx::Rect box{std::min(anchor_.x, far_.x), std::min(anchor_.y, far_.y), std::max(anchor_.x, far_.x),
                        std::max(anchor_.y, far_.y)};
    // The cut is taken from frozen_, so the inverted outline on work_ never reaches the image.
    gfx::Bitmap24 image = shape_ == ShapeMode::Ellipse ? CutEllipse(frozen_, anchor_, far_) : frozen_.Crop(box);
    // An empty image is not delivered, but the overlay still closes.
    if (!image.IsEmpty()) host_.Deliver(image);
    host_.Close();
}

gfx::Rect SelectionModel::CloseZone() const {
    const gfx::Point p0 = points_.front();
    // The zone is not centred on the first point: for p0 (100,100) it spans (95,95) to (110,110).
    return {p0.x - 5, p0.y - 5, p0.x + 10, p0.y + 10};
}

void SelectionModel::InvertTail(gfx::Point last, gfx::Point vertex) {
    // The tail is the two lines that close the outline through the pointer vertex: last point to
    // vertex, then vertex to first point.
    gfx::InvertLine(work_, last, vertex, &dirty_);
    gfx::InvertLine(work_, vertex, points_.front(), &dirty_);
}

void SelectionModel::InvertOutline() {
    // This draws every edge between consecutive points, then the tail.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) gfx::InvertLine(work_, points_[i], points_[i + 1], &dirty_);
    InvertTail(points_.back(), pv_);
}

void SelectionModel::SetPointerVertex(gfx::Point v) {
    // The tail is erased at the old vertex and redrawn at the new one, but only once the outline
    // is on work_.
    if (v == pv_) return;
    if (outlineDrawn_) InvertTail(points_.back(), pv_);
    pv_ = v;
    if (outlineDrawn_) InvertTail(points_.back(), pv_);
}

void SelectionModel::AddPoint(gfx::Point p) {
    // Points beyond kMaxPoints are dropped without touching the bounding box.
    if (points_.size() >= kMaxPoints) return;
    if (points_.empty()) {
        minX_ = maxX_ = p.x;
        minY_ = maxY_ = p.y;
    } else {
        minX_ = std::min(minX_, p.x);
        maxX_ = std::max(maxX_, p.x);
        minY_ = std::min(minY_, p.y);
        maxY_ = std::max(maxY_, p.y);
    }
    if (outlineDrawn_) {
        // last→vertex becomes last→p→vertex.
        InvertTail(points_.back(), pv_);
        gfx::InvertLine(work_, points_.back(), p, &dirty_);
        points_.push_back(p);
        InvertTail(p, pv_);
        return;
    }
    points_.push_back(p);
    // A one-point outline would only retrace itself; the first line stands in for it.
    if (points_.size() == 2) {
        InvertOutline();
        outlineDrawn_ = true;
    }
}

// Right click closes. So does a left click, or any other button except Other, in the close zone
// once there are two points. When the capture is refused, a right click does nothing more, and a
// left click adds its point.
void SelectionModel::ClickPolygon(MouseButton button, gfx::Point p) {
    const std::size_t count = points_.size();
    const bool closing = button == MouseButton::Right ||
                         (button != MouseButton::Other && count >= 2 && CloseZone().Contains(p));
    if (closing && count > 0 && CapturePolygon()) return;
    if (button == MouseButton::Right && count == 0) {
        host_.Close();
        return;
    }
    if (button != MouseButton::Left) return;
    // Without this, pv_ would still be -1 and the tail would run to (-1,-1).
    if (pv_.x == -1) SetPointerVertex(p);  // clicked before any movement
    AddPoint(p);
}

bool SelectionModel::CapturePolygon() {
    // The points' bounding box must span at least 5 pixels each way; when it does not, false lets
    // the click go on as an ordinary one.
    if (maxX_ - minX_ < 5 || maxY_ - minY_ < 5) return false;
    state_ = SelectState::Idle;
    panelVisible_ = false;
    host_.SetPanelVisible(false);
    std::vector<gfx::Point> polygon = points_;
    // The pointer vertex closes the polygon, as on screen.
    polygon.push_back(pv_);
    gfx::Bitmap24 image = CutPolygon(frozen_, polygon, {minX_, minY_, maxX_, maxY_});
    if (!image.IsEmpty()) host_.Deliver(image);
    host_.Close();
    return true;
}

void SelectionModel::OnKey(int key, gfx::Point pointer, bool shift) {
    const bool shapes = shape_ == ShapeMode::Rectangle || shape_ == ShapeMode::Ellipse;
    switch (key) {
        case keys::k1:
        case keys::k2: {
            // The keys 1 and 2 switch between rectangle and ellipse only in those modes; the
            // polygon mode ignores them.
            if (!shapes) return;
            const bool rectangle = key == keys::k1;
            host_.SetShapeIsRectangle(rectangle);
            shape_ = rectangle ? ShapeMode::Rectangle : ShapeMode::Ellipse;
            if (!HasSelection()) {
                host_.SetCursor(rectangle ? SelectionCursor::Shape1 : SelectionCursor::Shape2);
            } else {
                // Rebuilding work_ from frozen_ removes the old figure whatever its shape, and the
                // selection is then drawn again in the new one.
                RestoreWork();
                if (HasFar()) ToggleFigure();
            }
            Flush();
            // The nudge and its reverse leave the pointer where it was.
            host_.NudgePointer(1, 1);
            host_.NudgePointer(-1, -1);
            return;
        }
        case keys::kEscape: {
            // Escape closes the overlay only when nothing is in progress; otherwise it drops the
            // selection. Rebuilding work_ removes every inverted figure at once, without erasing
            // each one.
            const bool cancel = (shapes && state_ == SelectState::Idle) ||
                                (shape_ == ShapeMode::Polygon && points_.empty());
            state_ = SelectState::Idle;
            far_ = cross_ = prev_ = {-1, -1};
            points_.clear();
            pv_ = lineEnd_ = {-1, -1};
            outlineDrawn_ = firstLine_ = marker_ = false;
            RestoreWork();
            Flush();
            if (cancel) host_.Close();
            return;
        }
        case keys::kSpace:
            panelVisible_ = !panelVisible_;
            host_.SetPanelVisible(panelVisible_);
            return;
        case keys::kEnter:
            OnMouseDown(MouseButton::Left, pointer, shift);
            return;
        case keys::kLeft: host_.NudgePointer(-1, 0); return;
        case keys::kUp: host_.NudgePointer(0, -1); return;
        case keys::kRight: host_.NudgePointer(1, 0); return;
        case keys::kDown: host_.NudgePointer(0, 1); return;
        default: return;
    }
}

void SelectionModel::OnWheel(int delta, gfx::Point p, bool shift) {
    // A zero delta zooms out. The move that follows resamples the magnifier at the new zoom.
    zoom_ = delta > 0 ? std::min(kMaxZoom, zoom_ + 1) : std::max(kMinZoom, zoom_ - 1);
    OnMouseMove(p, shift, false);
}

void SelectionModel::Reset() {
    // With timerTag_ back at 0, the crosshair waits for the next tick. Reset leaves work_ as it
    // is.
    timerTag_ = 0;
    panelVisible_ = false;
    host_.SetPanelVisible(false);
    shape_ = ShapeMode::None;
    state_ = SelectState::Idle;
    far_ = cross_ = prev_ = {-1, -1};
    points_.clear();
    pv_ = lineEnd_ = {-1, -1};
    outlineDrawn_ = firstLine_ = marker_ = false;
    dirty_.clear();
    host_.SetCursor(SelectionCursor::Default);
}

void SelectionModel::RestoreWork() {
    work_ = frozen_;
    // The whole bitmap is marked dirty because any part of it may have changed.
    dirty_.push_back(work_.Bounds());
}

void SelectionModel::Flush() {
    if (dirty_.empty()) return;
    host_.Repaint(dirty_);
    dirty_.clear();
}

void SelectionModel::SampleMagnifier(gfx::Point p) {
    const int cw = kMagnifierWidth / zoom_, ch = kMagnifierHeight / zoom_;
    // Each side is cw / 2 from the pointer, so an odd cw loses a column: a cw of 25 gives a width
    // of 24.
    const gfx::Rect src{p.x - cw / 2, p.y - ch / 2, p.x + cw / 2, p.y + ch / 2};
    // The temporary marks go on a small copy of the sampled area, not on the work copy.
    gfx::Bitmap24 sample(src.Width(), src.Height());
    sample.CopyFrom(work_, src, 0, 0);
    const auto local = [&](gfx::Point q) { return gfx::Point{q.x - src.left, q.y - src.top}; };
    if (shape_ == ShapeMode::Polygon) {
        // A 2 x 2 inverted block marks the pointer in the polygon mode.
        gfx::InvertBlock(sample, gfx::Rect::FromSize(p.x - src.left, p.y - src.top, 2, 2));
    } else if (shape_ == ShapeMode::Ellipse && HasSelection() && HasFar()) {
        gfx::InvertEllipseOutline(sample, local(anchor_), local(far_));
        gfx::InvertRectOutline(sample, local(anchor_), local(far_));
    }
    // Outside the screen the magnifier shows its black background.
    const gfx::Rect inside = src.Intersect(work_.Bounds());
    if (inside != src) {
        for (int y = 0; y < sample.Height(); ++y)
            for (int x = 0; x < sample.Width(); ++x)
                if (!inside.Contains({x + src.left, y + src.top})) sample.SetPixel(x, y, 0);
    }
    // The whole sample is stretched to fill the magnifier.
    StretchSample(sample, sample.Bounds(), magnifier_);
}

// Nearest-neighbour stretch: each target pixel takes the source pixel at the truncated
// proportional position. Source pixels outside `from` become black, and an empty source fills the
// target black.
void StretchSample(const gfx::Bitmap24& from, const gfx::Rect& src, gfx::Bitmap24& to) {
    const int w = to.Width(), h = to.Height();
    if (src.IsEmpty()) {
        to.Fill(0);
        return;
    }
    for (int y = 0; y < h; ++y) {
        // The product is taken in long long so that a large height times the row index cannot
        // overflow. Example: h 180 and src height 22 map rows 0..8 to source row 0.
        const int sy = src.top + static_cast<int>(static_cast<long long>(y) * src.Height() / h);
        std::uint8_t* out = to.Row(y);
        const bool rowInside = sy >= 0 && sy < from.Height();
        const std::uint8_t* in = rowInside ? from.Row(sy) : nullptr;
        for (int x = 0; x < w; ++x) {
            const int sx = src.left + static_cast<int>(static_cast<long long>(x) * src.Width() / w);
            if (in && sx >= 0 && sx < from.Width()) {
                // The three bytes are copied in the bitmaps' own order.
                out[x * 3] = in[sx * 3];
                out[x * 3 + 1] = in[sx * 3 + 1];
                out[x * 3 + 2] = in[sx * 3 + 2];
            } else {
                out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = 0;
            }
        }
    }
}

gfx::Bitmap24 CutEllipse(const gfx::Bitmap24& screen, gfx::Point a, gfx::Point b) {
    const gfx::Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    gfx::Bitmap24 out(box.Width(), box.Height());
    out.Fill(kWhite);
    std::vector<gfx::Point> outline = gfx::EllipseOutlinePoints(a, b);
    // The outline is convex: each row's inside runs from its leftmost to its rightmost pixel.
    std::vector<int> left(box.Height(), box.right), right(box.Height(), box.left - 1);
    for (gfx::Point q : outline) {
        const int row = q.y - box.top;
        left[row] = std::min(left[row], q.x);
        right[row] = std::max(right[row], q.x);
    }
    for (int row = 0; row < box.Height(); ++row)
        if (right[row] >= left[row])
            out.CopyFrom(screen, {left[row], box.top + row, right[row] + 1, box.top + row + 1}, left[row] - box.left, row);
    // The outline points are moved into the image's coordinates before the dashed outline is
    // drawn.
    for (gfx::Point& q : outline) q = {q.x - box.left, q.y - box.top};
    gfx::DrawDashedPath(out, outline, kWhite, SelectionModel::kDashOn, SelectionModel::kDashOff);
    return out;
}

gfx::Bitmap24 CutPolygon(const gfx::Bitmap24& screen, const std::vector<gfx::Point>& polygon, const gfx::Rect& box) {
    gfx::Bitmap24 out(box.Width(), box.Height());
    out.Fill(kWhite);
    // Each span is copied from the screen row into the same row of the white canvas, shifted by
    // the box's top-left.
    gfx::ForEachPolygonSpan(polygon, box, [&](int y, int x0, int x1) {
        out.CopyFrom(screen, {x0, y, x1, y + 1}, x0 - box.left, y - box.top);
    });
    // The closed path is drawn dashed in white over the edge of the cut.
    std::vector<gfx::Point> path = gfx::PolylinePoints(polygon.data(), polygon.size(), true);
    for (gfx::Point& q : path) q = {q.x - box.left, q.y - box.top};
    gfx::DrawDashedPath(out, path, kWhite, SelectionModel::kDashOn, SelectionModel::kDashOff);
    return out;
}

}  // namespace capture
