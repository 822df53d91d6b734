#include "app/main_form.h"

void TMainForm::Timer1Timer() {}
void TMainForm::HighlightWindow(HWND w) { HighlightedWindow = w; }
void TMainForm::UnhighlightWindow(HWND) {}
void TMainForm::OnHookMouse(WPARAM) {}
void TMainForm::ArmWindowPick(int) {}
