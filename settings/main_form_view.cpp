/*
 * Implements IMainWindowView by forwarding each call to the global MainForm when one exists.
 * Otherwise the call is skipped.
 */
#include "settings/main_form_view.h"

#include "app/main_form.h"

void TMainFormView::ShowOutputMode(int mode) {
    if (MainForm) MainForm->ShowOutputMode(mode);
}

void TMainFormView::ShowOutputFlags(bool captureMouse, bool autoBorder, bool autoWatermark) {
    if (MainForm) MainForm->ShowOutputFlags(captureMouse, autoBorder, autoWatermark);
}

void TMainFormView::ApplyToolbarLayout(const TToolbarLayout& bars) {
    if (MainForm) MainForm->ApplyToolbarLayout(bars);
}

TToolbarLayout TMainFormView::CurrentToolbarLayout() const {
    // Without a main window the answer is an empty layout, with neither shown nor hidden buttons.
    return MainForm ? MainForm->CurrentToolbarLayout() : TToolbarLayout{};
}

void TMainFormView::SetToolHint(int tag, const std::string& hint) {
    if (MainForm) MainForm->SetToolHint(tag, hint);
}
