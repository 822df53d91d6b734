#include "app/main_form.h"

void TMainForm::StartCapture(int mode) {
    LastCaptureMode = mode;
    if (mode < 8) HotkeysEnabled = false;
    if (mode < 10 && Visible()) Hide();
    if (mode < 0 || mode > 7) return;
}
