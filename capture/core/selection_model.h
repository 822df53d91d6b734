#pragma once
// The selection overlay's whole behaviour: the frozen screen, the work copy the rubber bands are
// inverted onto, the rectangle/ellipse/polygon selection state, the info panel's place, the
// magnifier and the capture. The window only forwards input and carries out the host calls.
#include <cstddef>
#include <vector>

#include "capture/core/panel_dodge.h"
#include "gfx/bitmap24.h"
#include "gfx/invert_draw.h"

namespace capture {

enum class ShapeMode { None = 0, Rectangle = 1, Ellipse = 2, Polygon = 3 };
enum class SelectState { Idle = 0, Stretching = 1, Moving = 3 };
enum class MouseButton { Left, Right, Middle, Other };
enum class SelectionCursor { Default, Shape1, Shape2, Shape, Polygon };

// Virtual-key codes the overlay answers.
namespace keys {
constexpr int kEnter = 0x0D, kEscape = 0x1B, kSpace = 0x20;
constexpr int kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr int k1 = 0x31, k2 = 0x32;
}  // namespace keys

class SelectionHost {
public:
    virtual ~SelectionHost() = default;
    virtual void SetCursor(SelectionCursor cursor) = 0;
    virtual void SetPanelVisible(bool visible) = 0;
    // The panel goes to a new top-left corner (hidden while it moves, then shown).
    virtual void MovePanel(gfx::Point topLeft) = 0;
    // Moves the system pointer by (dx, dy); the resulting pointer movement updates the rest.
    virtual void NudgePointer(int dx, int dy) = 0;
    // These areas of the work copy changed and must reach the window.
    virtual void Repaint(const gfx::Pieces& areas) = 0;
    // Zoom, pointer, size or magnifier changed.
    virtual void ReadoutsChanged() = 0;
    virtual void SetShapeIsRectangle(bool rectangle) = 0;
    // The finished image: sound, overlay hidden, handed to the output stage. Never empty.
    virtual void Deliver(gfx::Bitmap24& image) = 0;
    virtual void Close() = 0;
};

class SelectionModel {
public:
    static constexpr int kPanelWidth = 201;
    static constexpr int kPanelHeightShape = 353;
    static constexpr int kPanelHeightPolygon = 313;
    static constexpr int kPanelMargin = capture::kPanelMargin;
    static constexpr int kPanelApproach = capture::kPanelApproach;
    static constexpr int kMagnifierWidth = 178;
    static constexpr int kMagnifierHeight = 159;
    static constexpr int kMinZoom = 2, kMaxZoom = 10, kStartZoom = 4;
    // Freehand dragging adds a vertex per movement; past this many further points are ignored.
    static constexpr std::size_t kMaxPoints = 1000000;
    // White dashed outline of ellipse and polygon captures.
    static constexpr int kDashOn = 18, kDashOff = 6;

    explicit SelectionModel(SelectionHost& host);

    // The screen picture; the controller sizes and fills it before Open.
    gfx::Bitmap24& FrozenScreen() { return frozen_; }
    const gfx::Bitmap24& FrozenScreen() const { return frozen_; }
    const gfx::Bitmap24& WorkCopy() const { return work_; }
    const gfx::Bitmap24& Magnifier() const { return magnifier_; }

    // Makes the work copy a copy of the frozen screen and sets the shape mode (1, 2 or 3).
    void Open(ShapeMode mode);
    // On show: panel height and the mode's cursor.
    void OnShow();
    // Timer tick; returns false once the timer has nothing more to do (stop it).
    bool OnTimerTick();
    void OnMouseMove(gfx::Point p, bool shift, bool leftHeld);
    void OnMouseDown(MouseButton button, gfx::Point p, bool shift);
    // `pointer` is where the pointer is now (Enter clicks there).
    void OnKey(int key, gfx::Point pointer, bool shift);
    void OnWheel(int delta, gfx::Point p, bool shift);
    // Every selection state back to its start; called when the overlay closes.
    void Reset();

    ShapeMode Shape() const { return shape_; }
    SelectState State() const { return state_; }
    gfx::Point Anchor() const { return anchor_; }
    gfx::Point FarCorner() const { return far_; }
    gfx::Point Crosshair() const { return cross_; }
    const std::vector<gfx::Point>& PlacedPoints() const { return points_; }
    gfx::Point PointerVertex() const { return pv_; }
    bool FirstLineShown() const { return firstLine_; }
    bool CloseMarkerShown() const { return marker_; }
    int Zoom() const { return zoom_; }
    int TimerTag() const { return timerTag_; }
    gfx::Rect Panel() const { return panel_; }
    bool PanelVisible() const { return panelVisible_; }
    gfx::Point Pointer() const { return pointer_; }
    // Width and height shown in the "Size:" read-out.
    int SizeWidth() const;
    int SizeHeight() const;

private:
    bool HasFar() const { return far_.x != -1; }
    bool HasSelection() const { return state_ != SelectState::Idle; }
    void KeepPanelAway(gfx::Point p);
    void ToggleFigure();  // inverts the rectangle or ellipse between anchor and far corner
    void MakeSquare(gfx::Point p);
    void ClickShape(MouseButton button, gfx::Point p);
    void CaptureShape();
    void ClickPolygon(MouseButton button, gfx::Point p);
    bool CapturePolygon();
    gfx::Rect CloseZone() const;
    // Polygon outline as segments p0→p1…→last→pointer vertex→p0, each inverted on its own, so
    // moving the pointer vertex only redraws the last two.
    void InvertTail(gfx::Point last, gfx::Point vertex);
    void InvertOutline();
    void SetPointerVertex(gfx::Point v);
    void AddPoint(gfx::Point p);
    void SampleMagnifier(gfx::Point p);
    void RestoreWork();  // work copy := frozen screen, all of it repainted
    void Flush();

    SelectionHost& host_;
    gfx::Bitmap24 frozen_;
    gfx::Bitmap24 work_;
    gfx::Bitmap24 magnifier_;
    gfx::Pieces dirty_;

    ShapeMode shape_ = ShapeMode::None;
    SelectState state_ = SelectState::Idle;
    gfx::Point anchor_{0, 0};
    gfx::Point far_{-1, -1};
    int dx_ = 0, dy_ = 0;
    gfx::Point cross_{-1, -1};
    std::vector<gfx::Point> points_;
    gfx::Point pv_{-1, -1};
    bool outlineDrawn_ = false;
    int minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;  // bounds of the placed points
    gfx::Point prev_{-1, -1};
    gfx::Point lineEnd_{-1, -1};
    bool firstLine_ = false;
    bool marker_ = false;
    int zoom_ = kStartZoom;
    int timerTag_ = 0;
    gfx::Rect panel_ = gfx::Rect::FromSize(kPanelMargin, kPanelMargin, kPanelWidth, kPanelHeightShape);
    bool panelVisible_ = false;
    gfx::Point pointer_{0, 0};
};

// Cut-outs of the frozen screen, white outside the figure with a white dashed outline.
// Both expect a non-empty box inside the screen.
gfx::Bitmap24 CutEllipse(const gfx::Bitmap24& screen, gfx::Point a, gfx::Point b);
gfx::Bitmap24 CutPolygon(const gfx::Bitmap24& screen, const std::vector<gfx::Point>& polygon, const gfx::Rect& box);

// Stretches the src rectangle of `from` over all of `to` (nearest pixel); black outside `from`.
void StretchSample(const gfx::Bitmap24& from, const gfx::Rect& src, gfx::Bitmap24& to);

}  // namespace capture
