#include "app/main_form.h"

void TMainForm::LoadHotkeys() {}
void TMainForm::RemoveHotkeys() {}
void TMainForm::OnHookKey(WPARAM, LPARAM) {}
void TMainForm::OnHookPaint() { WaitingForPaint = false; }
