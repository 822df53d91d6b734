#pragma once
// What the settings show on the main window: the output menu, the toolbar layout and the
// tool hints. The Win32 side forwards to the main window; tests record the calls.
#include <string>

#include "settings/core/toolbar_layout.h"

class IMainWindowView {
public:
    virtual ~IMainWindowView() = default;
    // Checks the output menu's radio item whose tag equals `mode` (none for a mode outside 0-8).
    virtual void ShowOutputMode(int mode) = 0;
    virtual void ShowOutputFlags(bool captureMouse, bool autoBorder, bool autoWatermark) = 0;
    // Orders and shows the main toolbar's buttons after the dialog's two bars.
    virtual void ApplyToolbarLayout(const TToolbarLayout& bars) = 0;
    virtual TToolbarLayout CurrentToolbarLayout() const = 0;
    virtual void SetToolHint(int tag, const std::string& hint) = 0;
};
