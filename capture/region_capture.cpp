/*
 * Runs the fixed region overlay and the colour picker without a session. Each one waits the
 * configured capture delay, copies the screen into its form, then shows that form.
 */
#include "capture/region_capture.h"

#include <memory>

#include "app/capture_tools.h"
#include "capture/picker_form.h"
#include "capture/region_form.h"
#include "settings/core/app_settings.h"

void RunRegionCapture(HWND owner, const std::function<void(gfx::Bitmap24&)>& deliver) {
    WaitProcessing(static_cast<DWORD>(AppSettings.CaptureDelay));
    const RECT screen = ScreenRect();
    TRegionForm form(owner, screen.right - screen.left, screen.bottom - screen.top, deliver);
    form.SetRegionSize(AppSettings.FixedRegionWidth, AppSettings.FixedRegionHeight);
    WaitProcessing(100);
    form.Image1() = GrabScreen();
    form.ShowModal();
}

void RunPickerCapture() {
    // The picker is created on the first call only, and later calls reuse it, so its state carries
    // over from one capture to the next.
    static std::unique_ptr<TPickerForm> picker;
    if (!picker) picker = std::make_unique<TPickerForm>();
    WaitProcessing(static_cast<DWORD>(AppSettings.CaptureDelay));
    picker->Image() = GrabScreen();
    picker->Run();
}
