#pragma once
// Shape (3) and Polygon (4) capture: after the delay the screen is frozen and the selection
// overlay runs on it; its cut-out goes to the output stage, or the request is cancelled.
#include <memory>

#include "capture/capture_form.h"
#include "capture/front_end.h"

class TSelectionFrontEnd : public ICaptureFrontEnd {
public:
    TSelectionFrontEnd();
    void Begin(int mode, ICaptureSession& session) override;

private:
    std::unique_ptr<TCaptureForm> form_;  // created once, reused for every capture
};
