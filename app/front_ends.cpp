// The capture front-ends by mode: the one place where they are given to the controller.
// Modes 3 and 4 (shape, polygon), 5 (fixed region), 7 (colour picker), and 6 for the scroll
// capture that runs on the window the pick chose. A mode without a front-end here ends its
// request at once with the toolbar left hidden.
#include "app/capture_controller.h"
#include "capture/region_front_ends.h"
#include "capture/scroll_capture.h"
#include "capture/selection_front_end.h"

void RegisterFrontEnds(CaptureController& controller) {
    auto selection = std::make_shared<TSelectionFrontEnd>();
    controller.SetFrontEnd(3, selection);
    controller.SetFrontEnd(4, selection);
    controller.SetFrontEnd(5, std::make_shared<TRegionFrontEnd>());
    controller.SetFrontEnd(6, std::make_shared<TScrollCapture>());
    controller.SetFrontEnd(7, std::make_shared<TPickerFrontEnd>());
}
