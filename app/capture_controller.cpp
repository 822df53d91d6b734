#include "app/main_form.h"

#include "app/capture_tools.h"
#include "capture/region_capture.h"
#include "output/ask_form.h"
#include "output/deliver.h"
#include "settings/core/app_settings.h"
#include "ui/application.h"

namespace {

// Hides a form that is showing and adds its rectangle to `hidden`.
void HideShowing(ui::Form* form, RECT& hidden) {
    if (!form || !form->Visible()) return;
    RECT r;
    GetWindowRect(form->Handle(), &r);
    UnionRect(&hidden, &hidden, &r);
    form->Hide();
}

// Ends a grabbing request however it leaves: the toolbar back if wanted, hotkeys on again.
// Also after a failed output (an unwritable image folder), so the program keeps answering.
class RequestEnd {
public:
    explicit RequestEnd(TMainForm& form) : form_(form) {}
    ~RequestEnd() {
        if (AppSettings.ShowToolsBar) form_.Show();
        form_.HotkeysEnabled = true;
    }
    RequestEnd(const RequestEnd&) = delete;
    RequestEnd& operator=(const RequestEnd&) = delete;

private:
    TMainForm& form_;
};

}  // namespace

void TMainForm::StartCapture(int mode) {
    LastCaptureMode = mode;
    RECT hidden{};
    HideShowing(AskForm, hidden);
    if (mode < 8) HotkeysEnabled = false;
    if (mode < 10) HideShowing(this, hidden);
    if (mode < 0 || mode > 7) return;

    switch (mode) {
        case 0:    // Full
        case 1: {  // Active
            RequestEnd end(*this);
            if (AppSettings.PlaySound) PlayShutterSound();
            ui::Application::Get().ProcessMessages();
            WaitProcessing(static_cast<DWORD>(AppSettings.CaptureDelay));
            // The windows just hidden must not be in the picture.
            WaitForRepaintBeneath(hidden);
            gfx::Bitmap24 bitmap;
            int originX = 0, originY = 0;
            if (mode == 0) {
                bitmap = GrabScreen();
            } else {
                RECT r;
                bitmap = GrabWindow(GetForegroundWindow(), r);
                originX = r.left;
                originY = r.top;
            }
            if (AppSettings.CaptureMouse) DrawCursor(bitmap, originX, originY);
            DeliverCapture(bitmap);
            break;
        }
        case 2:  // Window
        case 6:  // Scroll
            ArmWindowPick(mode);
            break;
        case 5: {  // Fixed Region
            RequestEnd end(*this);
            WaitForRepaintBeneath(hidden);
            RunRegionCapture(Handle(), [](gfx::Bitmap24& bitmap) { DeliverCapture(bitmap); });
            break;
        }
        case 7: {  // Picker
            RequestEnd end(*this);
            WaitForRepaintBeneath(hidden);
            RunPickerCapture();
            break;
        }
        default:
            // Shape and Polygon run their own front-end.
            break;
    }
}
