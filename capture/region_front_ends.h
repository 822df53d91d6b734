#pragma once
// The fixed region capture (mode 5) and the colour picker (mode 7) as the capture
// controller's front-ends.
#include <memory>

#include "capture/front_end.h"

class TPickerForm;

// The delay, then an overlay made for this capture over a fresh copy of the screen with the
// configured size; the capture is delivered, or the request cancelled, when it closes.
class TRegionFrontEnd : public ICaptureFrontEnd {
public:
    void Begin(int mode, ICaptureSession& session) override;
};

// The delay, then the picker over a fresh copy of the screen, and its colour dialog. Nothing
// is delivered: the request ends when the picker closes. The picker, its zoom and its
// dialog's original colour live as long as this front-end (the program's run).
class TPickerFrontEnd : public ICaptureFrontEnd {
public:
    TPickerFrontEnd();
    ~TPickerFrontEnd() override;
    void Begin(int mode, ICaptureSession& session) override;

private:
    std::unique_ptr<TPickerForm> picker_;
};
