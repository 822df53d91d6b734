#pragma once
// AppSettings: the program-wide values loaded from Config.ini, HotKey.ini, frame.ini and
// Mark.ini. Until the first load they hold the built-in initial values.
#include <string>

inline constexpr int kMaxHotkeys = 99;

struct THotkeyTable {
    int Count = 0;
    int KeyCodes[kMaxHotkeys] = {};
    int Masks[kMaxHotkeys] = {};  // 1 Ctrl + 2 Alt + 4 Shift; -1 for a cleared entry
    // Count stays within 0-kMaxHotkeys, so the arrays are never indexed beyond their end.
};

struct TAppSettings {
    bool NotCloseAsk = false;
    bool MinitoTray = true;
    bool CheckUpdateOnStart = true;
    bool TIFirst = false;
    int OutputMode = 0;
    bool CaptureMouse = false;
    bool AutoBorder = false;
    bool AutoWatermark = false;
    std::string DefaultExtension = ".bmp";  // a usable extension even before the first load
    int ScrollTime = 0;
    bool ShowToolsBar = true;
    bool PlaySound = true;
    int FixedRegionWidth = 0;
    int FixedRegionHeight = 0;
    int CaptureDelay = 0;
    THotkeyTable Hotkeys;
};

extern TAppSettings AppSettings;
