#pragma once
// TPickerForm: the colour picker overlay over the frozen screen. The pointer's colour shows
// in the panel with a magnifier; a left click or Enter hands it to TPickAskForm, a right
// click or Esc closes. One window for the program's run: the zoom and the panel's place stay.
#include <memory>

#include "capture/core/picker_model.h"
#include "capture/pick_ask_form.h"
#include "capture/picker_panel.h"
#include "ui/form.h"

class TPickerForm : public ui::Form {
public:
    TPickerForm();

    // The frozen screen: resized and filled before each use.
    gfx::Bitmap24& Image() { return model_.Screen(); }
    // Covers the screen and runs until the user closes the picker or copies a colour.
    void Run();

    TPickAskForm& PickAsk() { return *pickAsk_; }

private:
    void FormMouseMove(int x, int y);
    void FormKeyDown(WORD& key) override;
    void Pick();
    void OnPaint(HDC dc, const RECT& client) override;

    capture::PickerModel model_;
    HCURSOR cursor_ = nullptr;
    bool cursorInstalled_ = false;
    std::unique_ptr<TPickerPanel> Panel1;
    std::unique_ptr<TPickAskForm> pickAsk_;
};
