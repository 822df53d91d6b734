#pragma once
// The settings' view of the main window: forwards to MainForm, and does nothing while there
// is no main window.
#include "settings/core/main_window_view.h"

class TMainFormView : public IMainWindowView {
public:
    void ShowOutputMode(int mode) override;
    void ShowOutputFlags(bool captureMouse, bool autoBorder, bool autoWatermark) override;
    void ApplyToolbarLayout(const TToolbarLayout& bars) override;
    TToolbarLayout CurrentToolbarLayout() const override;
    void SetToolHint(int tag, const std::string& hint) override;
};
