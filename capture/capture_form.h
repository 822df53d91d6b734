#pragma once
// TCaptureForm: the full-screen selection overlay of Shape and Polygon capture. One long-lived
// borderless top-most window showing the work copy of capture::SelectionModel; it forwards
// input to the model and carries out what the model asks (cursor, panel, pointer, blits).
#include <windows.h>

#include <functional>
#include <memory>

#include "capture/capture_panel.h"
#include "capture/core/selection_model.h"
#include "ui/form.h"
#include "ui/timer.h"

class TCaptureForm : public ui::Form, private capture::SelectionHost {
public:
    using DeliverFn = std::function<void(gfx::Bitmap24&)>;

    TCaptureForm();
    ~TCaptureForm() override;

    // One selection over `screen` (the frozen picture, moved in): shows the overlay modally
    // and returns when it has closed. `deliver` gets the cut-out before the overlay closes;
    // returns whether it was called (false: cancelled).
    bool Run(capture::ShapeMode mode, gfx::Bitmap24 screen, DeliverFn deliver);

    // Rectangle (true) or ellipse for the next Shape capture; keys 1 and 2 change it.
    bool ShapeIsRectangle = true;
    ui::Timer Timer1{100};

    const capture::SelectionModel& Model() const { return model_; }

private:
    // SelectionHost
    void SetCursor(capture::SelectionCursor cursor) override;
    void SetPanelVisible(bool visible) override;
    void MovePanel(gfx::Point topLeft) override;
    void NudgePointer(int dx, int dy) override;
    void Repaint(const gfx::Pieces& areas) override;
    void ReadoutsChanged() override;
    void SetShapeIsRectangle(bool rectangle) override;
    void Deliver(gfx::Bitmap24& image) override;
    void Close() override;

    void FormKeyDown(WORD& key) override;
    void Timer1Timer();
    void BlitWork(HDC dc, const gfx::Rect& area) const;
    gfx::Point PointerInClient() const;
    // Hands a pointer movement to the model once: a position already handled with the same
    // buttons and Shift is not handled again.
    void PointerMoved(gfx::Point p, bool shift, bool leftHeld);

    capture::SelectionModel model_{*this};
    std::unique_ptr<TCapturePanel> panel_;
    HCURSOR cursor_ = nullptr;
    DeliverFn deliver_;
    bool delivered_ = false;
    gfx::Point lastMove_{-1, -1};
    bool lastShift_ = false, lastLeft_ = false;
};
