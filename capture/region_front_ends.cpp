/*
 * Runs the fixed region overlay and the colour picker as capture front-ends, and each one ends its
 * session itself. Both wait for the owner's area to repaint and for the capture delay before they
 * copy the screen.
 */
#include "capture/region_front_ends.h"

#include "capture/capture_tools.h"
#include "capture/picker_form.h"
#include "capture/region_form.h"
#include "settings/core/app_settings.h"

namespace {

// The program's windows were just hidden: the screen copy must not show them.
void WaitForOwnerToVanish(HWND owner) {
    RECT r{};
    // With no owner, or no rectangle for it, there is nothing to wait for.
    if (owner && GetWindowRect(owner, &r)) WaitForRepaintBeneath(r);
}

}  // namespace

void TRegionFrontEnd::Begin(int /*mode*/, ICaptureSession& session) {
    // Only the deliver callback sets this, so an overlay that closes without a capture leads to
    // Cancel below.
    bool delivered = false;
    {
        WaitForOwnerToVanish(session.Owner());
        WaitProcessing(static_cast<DWORD>(AppSettings.CaptureDelay));
        const RECT screen = ScreenRect();
        TRegionForm form(session.Owner(), screen.right - screen.left, screen.bottom - screen.top,
                         [&](gfx::Bitmap24& bitmap) {
                             delivered = true;
                             session.Deliver(bitmap);
                         });
        form.SetRegionSize(AppSettings.FixedRegionWidth, AppSettings.FixedRegionHeight);
        WaitProcessing(100);
        form.Image1() = GrabScreen();
        form.ShowModal();
    }
    if (!delivered) session.Cancel();
}

TPickerFrontEnd::TPickerFrontEnd() : picker_(std::make_unique<TPickerForm>()) {}
TPickerFrontEnd::~TPickerFrontEnd() = default;

void TPickerFrontEnd::Begin(int /*mode*/, ICaptureSession& session) {
    // Its destructor cancels the session on every exit from Begin, whether Run returns or throws.
    struct EndRequest {
        ICaptureSession& session;
        ~EndRequest() { session.Cancel(); }
    } end{session};
    WaitForOwnerToVanish(session.Owner());
    WaitProcessing(static_cast<DWORD>(AppSettings.CaptureDelay));
    picker_->Image() = GrabScreen();
    picker_->Run();
}
