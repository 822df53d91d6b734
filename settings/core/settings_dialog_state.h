#pragma once
// What the options dialog's controls hold. LoadSettings writes it, SaveSettings reads it; the
// dialog binds its controls to these fields (writing them from here with its change handlers
// suspended, and back before OK). It outlives the dialog's windows: it exists from start-up.
#include <string>

#include "settings/core/hotkey_text.h"
#include "settings/core/toolbar_layout.h"

struct TSettingsDialogState {
    // "Interface" page.
    TToolbarLayout Bars = TToolbarLayout::AllTools();  // the shown bar and the hidden bar
    bool AutoStartBox = false;           // "Auto Start when windows startup"
    bool ShowToolsBarBox = false;        // "Show the Tools Bar after capture"
    bool PlaySoundBox = false;           // "Play Sound after capture"
    bool CheckUpdateBox = false;         // "Check new update at startup"
    int DelayIndex = 0;                  // delay list, 0-9
    bool MinimizeToTrayRadio = true;     // "Minimize to Tray"; "Exit" is the other of the pair
    bool ExitRadio = false;
    bool NotCloseAskBox = false;         // "Don't show it again"
    int FixedWidth = 0;                  // "New Size:" fields
    int FixedHeight = 0;

    // "Hot Keys" page: the texts of the fields of entries 0-7 ("" when the entry is absent).
    std::string HotkeyFields[kToolCount];

    // "Output" page.
    int OutputButton = 0;                // tag of the pressed output button; -1: none pressed
    std::string ImageFolderField;
    bool CaptureMouseBox = false;
    bool AutoBorderBox = false;
    bool AutoWatermarkBox = false;
    int FormatIndex = 0;                 // 0 BMP, 1 JPG, 2 PNG, 3 GIF; another value shows no item
    int JpgSlider = 80;                  // 0-100
    int RefreshTime = 200;               // 50-2000 ms
};
