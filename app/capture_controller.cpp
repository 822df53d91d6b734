#include "app/main_form.h"

#include "app/capture_tools.h"
#include "capture/capture_form.h"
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
        case 3:
        case 4: {
            RequestEnd end(*this);
            WaitProcessing(static_cast<DWORD>(AppSettings.CaptureDelay));
            WaitForRepaintBeneath(hidden);
            static TCaptureForm* form = new TCaptureForm();
            const capture::ShapeMode shape = mode == 4 ? capture::ShapeMode::Polygon
                                             : form->ShapeIsRectangle ? capture::ShapeMode::Rectangle
                                                                      : capture::ShapeMode::Ellipse;
            form->Run(shape, GrabScreen(), [](gfx::Bitmap24& image) { DeliverCapture(image); });
            break;
        }
        default:
            // Shape, Polygon, Fixed Region and Picker run their own front-ends.
            break;
    }
}
