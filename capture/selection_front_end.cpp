/*
 * Runs shape and polygon capture on one reused selection form. After the delay it waits for the
 * owner's area to repaint, copies the screen, and passes the copy to the form with a callback that
 * delivers the cut-out.
 */
#include "capture/selection_front_end.h"

#include "capture/capture_tools.h"
#include "settings/core/app_settings.h"

TSelectionFrontEnd::TSelectionFrontEnd() : form_(std::make_unique<TCaptureForm>()) {}

void TSelectionFrontEnd::Begin(int mode, ICaptureSession& session) {
    WaitProcessing(static_cast<DWORD>(AppSettings.CaptureDelay));
    // The toolbar was just hidden: the windows beneath must have repainted before the copy.
    RECT owner{};
    if (session.Owner()) GetWindowRect(session.Owner(), &owner);
    WaitForRepaintBeneath(owner);
    // Mode 4 always gives a polygon; any other mode takes rectangle or ellipse from the form's
    // flag.
    const capture::ShapeMode shape = mode == 4                 ? capture::ShapeMode::Polygon
                                     : form_->ShapeIsRectangle ? capture::ShapeMode::Rectangle
                                                               : capture::ShapeMode::Ellipse;
    const bool delivered = form_->Run(shape, GrabScreen(), [&session](gfx::Bitmap24& image) { session.Deliver(image); });
    if (!delivered) session.Cancel();
}
